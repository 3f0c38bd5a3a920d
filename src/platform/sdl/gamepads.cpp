/*
 * Keeps a slot number for each open gamepad and passes its buttons on under that number. SDL
 * announces a new pad by device index but later events name it by instance id, so SlotOf
 * translates the id each time.
 */
#include "platform/sdl/gamepads.h"

#include <algorithm>

#include "runtime/input/input_devices.h"

namespace mossgloom {

void Gamepads::Handle(const SDL_Event& event, InputDevices& input) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Connect(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Disconnect(SlotOf(event.cdevice.which), input); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      input.SetGamepadButton(SlotOf(event.cbutton.which), event.cbutton.button,
                             event.cbutton.state == SDL_PRESSED);
      break;
  }
}

void Gamepads::Rumble(int gamepad, double left, double right) {
  if (gamepad < 0 || gamepad >= kGamepadCount || !_slots[gamepad]) return;
  const auto motor = [](double strength) {
    // Full strength, 1, becomes 0xffff, and anything outside 0 to 1 is clamped.
    return std::clamp(ToInt(strength * 0xffff), 0, 0xffff);
  };
  constexpr Uint32 kUntilSetAgain = 0;
  SDL_GameControllerRumble(_slots[gamepad].get(), motor(left), motor(right), kUntilSetAgain);
}

void Gamepads::Connect(int device) {
  // A pad that already has a slot is not opened again.
  if (SlotOf(SDL_JoystickGetDeviceInstanceID(device)) >= 0) return;
  const auto free = std::ranges::find_if(_slots, [](const auto& slot) { return !slot; });
  // With no slot free the pad is ignored. One that fails to open leaves its slot empty.
  if (free != _slots.end()) free->reset(SDL_GameControllerOpen(device));
}

void Gamepads::Disconnect(int slot, InputDevices& input) {
  if (slot < 0) return;
  _slots[slot].reset();
  // A button held while the pad is pulled out would otherwise stay down.
  for (int button = 0; button < kGamepadButtonCount; ++button) {
    input.SetGamepadButton(slot, button, false);
  }
}

int Gamepads::SlotOf(SDL_JoystickID id) const {
  for (int slot = 0; slot < kGamepadCount; ++slot) {
    SDL_GameController* pad = _slots[slot].get();
    if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return slot;
  }
  return -1;
}

}  // namespace mossgloom
