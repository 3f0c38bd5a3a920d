/*
 * Feeds made-up SDL events to an offscreen window and checks the state that its Poll leaves in
 * InputDevices. Send queues one event and polls once, so each call is one frame, and presses and
 * releases are read straight after it. SendKey builds on Send, while the gamepad test attaches a
 * virtual SDL device and polls by itself.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backends.h"
#include "runtime/input/input_devices.h"

namespace mossgloom {
namespace {

class WindowTest : public testing::Test {
 protected:
  /// Runs a frame's input in which this event arrives.
  template <class Event>
  bool Send(Event SDL_Event::*member, Uint32 type, auto fill) {
    SDL_Event event{};
    (event.*member).type = type;
    fill(event.*member);
    SDL_PushEvent(&event);
    return Poll();
  }

  bool Poll() {
    input.BeginFrame();
    return window->Poll(input);
  }

  void SendKey(Uint8 state, SDL_Scancode place, SDL_Keycode symbol, bool repeat = false) {
    Send(&SDL_Event::key, state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP, [&](auto& key) {
      key.state = state;
      key.repeat = repeat;
      key.keysym.scancode = place;
      key.keysym.sym = symbol;
    });
  }

  const std::unique_ptr<Window> window = MakeOffscreenWindow({200, 100});
  InputDevices input;
};

TEST_F(WindowTest, KeysGetTheirCodesOnAnyLayout) {
  // The symbol decides where it is a Latin letter, so the German key at Y gives Z. Where the
  // symbol is Cyrillic or an ampersand, the place of the key decides.
  const std::tuple<SDL_Scancode, SDL_Keycode, int> cases[] = {
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, kKeyEnter},
      {SDL_SCANCODE_F4, SDLK_F4, kKeyF4},
      {SDL_SCANCODE_Y, SDLK_z, 'Z'},          // German
      {SDL_SCANCODE_X, U'ч', 'X'},            // Russian
      {SDL_SCANCODE_1, SDLK_AMPERSAND, '1'},  // French
  };
  for (const auto& [place, symbol, code] : cases) {
    SendKey(SDL_PRESSED, place, symbol);
    EXPECT_TRUE(input.Key(code).IsPressed()) << code;
    SendKey(SDL_RELEASED, place, symbol);
    EXPECT_TRUE(input.Key(code).IsReleased()) << code;
  }
}

TEST_F(WindowTest, ShiftIsHeldUntilBothKeysAreUpOrTheFocusGoes) {
  SendKey(SDL_PRESSED, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
  SendKey(SDL_PRESSED, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT);
  SendKey(SDL_RELEASED, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
  EXPECT_TRUE(input.Key(kKeyShift).IsHeld());

  // Without the focus, key releases no longer arrive, so what is held is let go. The repeat that
  // follows comes from a key still down and must not count as a press.
  Send(&SDL_Event::window, SDL_WINDOWEVENT, [](auto& e) { e.event = SDL_WINDOWEVENT_FOCUS_LOST; });
  EXPECT_TRUE(input.Key(kKeyShift).IsReleased());
  SendKey(SDL_PRESSED, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, true);
  EXPECT_FALSE(input.Key(kKeyShift).IsHeld());

  // A right key still counted as down would keep shift held after this.
  SendKey(SDL_PRESSED, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
  SendKey(SDL_RELEASED, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT);
  EXPECT_FALSE(input.Key(kKeyShift).IsHeld());
}

TEST_F(WindowTest, FingersKeepTheirPointsAndAreNotAlsoAMouse) {
  const auto finger = [&](Uint32 type, SDL_FingerID id) {
    Send(&SDL_Event::tfinger, type, [&](auto& touch) {
      touch.fingerId = id;
      touch.x = touch.y = 0.25;
    });
  };
  finger(SDL_FINGERDOWN, 70);
  finger(SDL_FINGERDOWN, 71);
  finger(SDL_FINGERUP, 70);
  // The first finger's lifting leaves the second at its own index. Its position is scaled to the
  // window: 0.25 of 200 by 100 is (50, 25).
  EXPECT_TRUE(input.Touch(0).IsReleased());
  EXPECT_TRUE(input.Touch(1).IsHeld());
  EXPECT_EQ(input.TouchPosition(1), (Vec2{50, 25}));

  // SDL makes mouse events out of touches under this id; counting them would report one finger
  // twice. A true mouse does act as touch 0.
  for (const Uint32 mouse : {SDL_TOUCH_MOUSEID, Uint32{0}}) {
    Send(&SDL_Event::button, SDL_MOUSEBUTTONDOWN, [&](auto& click) {
      click.which = mouse;
      click.button = SDL_BUTTON_LEFT;
      click.state = SDL_PRESSED;
    });
    EXPECT_EQ(input.Touch(0).IsHeld(), mouse != SDL_TOUCH_MOUSEID);
  }
}

TEST_F(WindowTest, AGamepadCanComeRumbleAndGo) {
  // The offscreen window has no focus, and without this hint SDL drops gamepad input in that
  // state.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Poll();
  if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real gamepad would be shaken";

  std::pair<int, int> motors;
  SDL_VirtualJoystickDesc description{};
  description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  description.userdata = &motors;
  description.Rumble = [](void* seen, Uint16 left, Uint16 right) {
    *static_cast<std::pair<int, int>*>(seen) = {left, right};
    return 0;
  };
  const int device = SDL_JoystickAttachVirtualEx(&description);
  // Takes in the arrival; SDL_JoystickFromInstanceID finds only joysticks that have been opened.
  Poll();
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  Poll();
  EXPECT_TRUE(input.GamepadButton(0, SDL_CONTROLLER_BUTTON_B).IsPressed());

  // A strength of 2 is held to 1, which gives 0xffff; 0.5 * 65535 is 32767.5, cut to 0x7fff.
  window->Rumble(0, 2, 0.5);
  EXPECT_EQ(motors, std::pair(0xffff, 0x7fff));

  SDL_JoystickDetachVirtual(device);
  Poll();
  EXPECT_FALSE(input.GamepadButton(0, SDL_CONTROLLER_BUTTON_B).IsHeld());
}

}  // namespace
}  // namespace mossgloom
