/*
 * Translates a key when it goes down and remembers the code by the key's place on the board, so
 * that its release lifts the same code even if the layout has changed since. Letters follow the
 * layout first, digits the place.
 */
#include "platform/sdl/keyboard.h"

#include <algorithm>
#include <optional>

#include "runtime/input/input_devices.h"

namespace mossgloom {
namespace {

std::optional<int> CodeOf(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE: return kKeyBackspace;
    case SDLK_TAB: return kKeyTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return kKeyEnter;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kKeyShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return kKeyControl;
    case SDLK_LALT:
    case SDLK_RALT: return kKeyAlt;
    case SDLK_ESCAPE: return kKeyEscape;
    case SDLK_SPACE: return kKeySpace;
    case SDLK_LEFT: return kKeyLeft;
    case SDLK_UP: return kKeyUp;
    case SDLK_RIGHT: return kKeyRight;
    case SDLK_DOWN: return kKeyDown;
    default: break;
  }
  // SDL numbers F1 to F12 in a row, so F3 becomes kKeyF1 + 2.
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return kKeyF1 + (key.sym - SDLK_F1);
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);

  // By place: some layouts have their digits behind Shift, and some have no Latin letters.
  const int place = key.scancode;
  // SDL's place codes put 0 after 9, so it cannot join the range below.
  if (place == SDL_SCANCODE_0) return '0';
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return '1' + (place - SDL_SCANCODE_1);
  const bool ascii = key.sym > 0 && key.sym < 128;
  // On a Cyrillic layout the key at the place of A gives no ASCII symbol, and becomes 'A' here.
  if (!ascii && place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    return 'A' + (place - SDL_SCANCODE_A);
  }
  return std::nullopt;
}

}  // namespace

void Keyboard::Handle(const SDL_KeyboardEvent& event, InputDevices& input) {
  if (event.repeat) return;
  if (event.state == SDL_PRESSED) {
    if (const auto code = CodeOf(event.keysym)) {
      _held[event.keysym.scancode] = *code;
      input.SetKey(*code, true);
    }
  } else if (const auto key = _held.extract(event.keysym.scancode)) {
    // The released key has already left the map, so only a different key, such as the other Shift,
    // can keep the code down.
    const auto shares_code = [&](const auto& other) { return other.second == key.mapped(); };
    if (std::ranges::none_of(_held, shares_code)) input.SetKey(key.mapped(), false);
  }
}

}  // namespace mossgloom
