// Raw keys, buttons and touches in the current frame: `Key(kKeyF2).IsPressed()`.
#pragma once

#include "runtime/geometry.h"
#include "runtime/input/button.h"
#include "runtime/input/keys.h"

namespace mossgloom {

Button Key(int key);
/// Synthetic presses and releases, which every keyboard query sees. They never release a key that
/// is held on the keyboard.
void Key_Press(int key);
void Key_Release(int key);

Button MouseButton(int button);
Vec2 Mouse_RoomPosition();

/// Touch points 0 to 3.
Button Touch(int point);
Vec2 Touch_GuiPosition(int point);
/// Whether the screen has been touched, or the left mouse button pressed, since the program
/// started, or the system has a touch screen now. Keyboard players never see the touch keys.
bool Touch_InUse();

Button GamepadButton(int gamepad, int button);
void Gamepad_Rumble(int gamepad, double left, double right);

}  // namespace mossgloom
