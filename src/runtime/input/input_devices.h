// Keyboard, mouse, touches and gamepads: written by the window, read by the game.
#pragma once

#include <array>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/input/button.h"
#include "runtime/input/keys.h"

namespace mossgloom {

/// Positions are in the window's real pixels. Codes out of range are ignored and read as up.
class InputDevices {
 public:
  void BeginFrame();

  void SetKey(int key, bool down);
  void SetSyntheticKey(int key, bool down);
  /// The left button is also touch point 0.
  void SetMouseButton(int button, bool down);
  void MoveMouse(Vec2 position);
  void SetTouch(int point, bool down, Vec2 position);
  void SetGamepadButton(int gamepad, int button, bool down);
  /// Whether the system has a touch screen at the moment; it may come and go.
  void SetTouchScreen(bool present) { _touch_screen = present; }
  /// For when the window loses the focus, and will not hear of the releases.
  void ReleasePhysical();
  void ReleaseSynthetic();

  Button Key(int key) const;
  Button MouseButton(int button) const;
  Button GamepadButton(int gamepad, int button) const;
  Button Touch(int point) const;
  Vec2 TouchPosition(int point) const;
  Vec2 MousePosition() const { return _mouse_position; }
  /// Whether the screen has been touched, or the left button pressed, since the program started,
  /// or the system has a touch screen now.
  bool TouchInUse() const { return _touch_seen || _touch_screen; }
  /// Where touches that were short and still were lifted in this frame.
  const std::vector<Vec2>& Taps() const { return _taps; }

 private:
  struct TouchPoint {
    Button button;
    Vec2 position, start;
    int frames = 0;
    bool down = false;
  };

  template <class Action>
  void ForEachButton(Action action);

  std::array<Button, kKeyCount> _keys;
  std::array<Button, kMouseButtonCount> _mouse_buttons;
  std::array<std::array<Button, kGamepadButtonCount>, kGamepadCount> _gamepads;
  std::array<TouchPoint, kTouchCount> _touches;
  std::vector<Vec2> _taps;
  Vec2 _mouse_position;
  bool _touch_seen = false;
  bool _touch_screen = false;
};

}  // namespace mossgloom
