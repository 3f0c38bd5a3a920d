// Virtual inputs: "confirm" instead of Enter or Z. Screens read these, not raw keys.
#pragma once

namespace mossgloom {

/// Any other number can be bound as well.
enum InputId : int {
  INPUT_UP,
  INPUT_DOWN,
  INPUT_LEFT,
  INPUT_RIGHT,
  INPUT_CONFIRM,
  INPUT_CANCEL,
  INPUT_MENU,
};

enum class InputState { None, Held, Pressed, Released };
enum class InputType { Keyboard, Gamepad, Mouse };

bool Input_Init();
bool Input_Uninit();

/// `device` is the gamepad's slot. False for an unknown type.
bool Input_Bind(InputId input, InputType type, int device, int button);
/// False when it had no bindings.
bool Input_Unbind(InputId input);
/// Forces a state, in every frame, until it is removed.
bool Input_SetStateOverride(InputId input, InputState state);
bool Input_RemoveStateOverride(InputId input);

/// The last binding that reports anything decides.
InputState Input_GetState(InputId input);
bool Input_IsPressed(InputId input);
/// Also in the frame of the press.
bool Input_IsHeld(InputId input);
bool Input_IsReleased(InputId input);
/// -1 or 1 in the frame in which one of two opposite inputs is pressed, else 0. `back` wins.
int Input_PressedWay(InputId back, InputId forth);

}  // namespace mossgloom
