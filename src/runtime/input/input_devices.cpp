/*
 * Turns raw device changes into buttons, touch points and taps. BeginFrame clears what lasted one
 * frame, then the setters record new changes, and the getters hand out copies. The left mouse
 * button goes through SetTouch as well, so a click makes taps just as a finger does.
 */
#include "runtime/input/input_devices.h"

#include <utility>

namespace mossgloom {
namespace {

constexpr int kTapFrames = 20;
constexpr double kTapDistance = 24;

// Plain < would turn the signed index into an unsigned one; cmp_less compares the true values.
bool Has(const auto& array, int index) { return index >= 0 && std::cmp_less(index, array.size()); }

}  // namespace

template <class Action>
void InputDevices::ForEachButton(Action action) {
  for (Button& button : _keys) action(button);
  for (Button& button : _mouse_buttons) action(button);
  for (auto& gamepad : _gamepads) {
    for (Button& button : gamepad) action(button);
  }
  for (TouchPoint& touch : _touches) action(touch.button);
}

void InputDevices::BeginFrame() {
  ForEachButton([](Button& button) { button.BeginFrame(); });
  for (TouchPoint& touch : _touches) touch.frames += touch.down ? 1 : 0;
  _taps.clear();
}

void InputDevices::SetKey(int key, bool down) {
  if (Has(_keys, key)) _keys[key].SetPhysical(down);
}

void InputDevices::SetSyntheticKey(int key, bool down) {
  if (Has(_keys, key)) _keys[key].SetSynthetic(down);
}

void InputDevices::SetMouseButton(int button, bool down) {
  if (Has(_mouse_buttons, button)) _mouse_buttons[button].SetPhysical(down);
  // The touch starts at the last position given to MoveMouse, so a move must be reported before
  // the press that follows it.
  if (button == kMouseLeft) SetTouch(0, down, _mouse_position);
}

void InputDevices::MoveMouse(Vec2 position) {
  _mouse_position = position;
  if (_mouse_buttons[kMouseLeft].IsHeld()) _touches[0].position = position;
}

void InputDevices::SetTouch(int point, bool down, Vec2 position) {
  if (!Has(_touches, point)) return;
  TouchPoint& touch = _touches[point];
  // A repeated down while the point is already down keeps the first start and frame count.
  if (down && !touch.down) {
    touch.start = position;
    touch.frames = 0;
    _touch_seen = true;
  }
  const bool lifted = touch.down && !down;
  // Both limits are inclusive: a touch from (10, 10) to (34, 10) lifted after 20 frames is a tap,
  // after 21 it is not.
  if (lifted && touch.frames <= kTapFrames && Distance(touch.start, position) <= kTapDistance) {
    _taps.push_back(position);
  }
  touch.down = down;
  touch.position = position;
  touch.button.SetPhysical(down);
}

void InputDevices::SetGamepadButton(int gamepad, int button, bool down) {
  if (Has(_gamepads, gamepad) && Has(_gamepads[gamepad], button)) {
    _gamepads[gamepad][button].SetPhysical(down);
  }
}

void InputDevices::ReleasePhysical() {
  ForEachButton([](Button& button) { button.SetPhysical(false); });
  // Clearing the flag here, not through SetTouch, means that no tap is recorded, and a late
  // release finds nothing to lift.
  for (TouchPoint& touch : _touches) touch.down = false;
}

void InputDevices::ReleaseSynthetic() {
  for (Button& key : _keys) key.SetSynthetic(false);
}

Button InputDevices::Key(int key) const { return Has(_keys, key) ? _keys[key] : Button{}; }

Button InputDevices::MouseButton(int button) const {
  return Has(_mouse_buttons, button) ? _mouse_buttons[button] : Button{};
}

Button InputDevices::GamepadButton(int gamepad, int button) const {
  const bool known = Has(_gamepads, gamepad) && Has(_gamepads[gamepad], button);
  return known ? _gamepads[gamepad][button] : Button{};
}

Button InputDevices::Touch(int point) const {
  return Has(_touches, point) ? _touches[point].button : Button{};
}

Vec2 InputDevices::TouchPosition(int point) const {
  return Has(_touches, point) ? _touches[point].position : Vec2{};
}

}  // namespace mossgloom
