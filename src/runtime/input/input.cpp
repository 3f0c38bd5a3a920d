/*
 * Answers the game's input queries from the devices of the current game's host, which stay when a
 * game restarts. Buttons come back as copies, so one that is kept does not follow later frames.
 * Window positions are converted on each call: the mouse to the room, touches to the GUI.
 */
#include "runtime/input/input.h"

#include "runtime/draw/screen.h"
#include "runtime/game.h"

namespace mossgloom {
namespace {

InputDevices& Devices() { return CurrentGame().host.input; }

}  // namespace

Button Key(int key) { return Devices().Key(key); }
void Key_Press(int key) { Devices().SetSyntheticKey(key, true); }
void Key_Release(int key) { Devices().SetSyntheticKey(key, false); }

Button MouseButton(int button) { return Devices().MouseButton(button); }
Vec2 Mouse_RoomPosition() { return Screen_WindowToRoom(Devices().MousePosition()); }

Button Touch(int point) { return Devices().Touch(point); }
Vec2 Touch_GuiPosition(int point) { return Screen_WindowToGui(Devices().TouchPosition(point)); }
bool Touch_InUse() { return Devices().TouchInUse(); }

Button GamepadButton(int gamepad, int button) { return Devices().GamepadButton(gamepad, button); }

void Gamepad_Rumble(int gamepad, double left, double right) {
  CurrentGame().host.platform.window.Rumble(gamepad, left, right);
}

}  // namespace mossgloom
