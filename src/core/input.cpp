/*
 * Turns keys, gamepad buttons and mouse buttons into the states of virtual inputs. Bindings and
 * overrides sit in one shared object; Input_GetState asks the overrides first and the bindings
 * second, and the pressed, held and released queries all go through it. Input_Init empties both
 * maps, so bindings have to be made after it.
 */
#include "core/input.h"

#include <map>
#include <vector>

#include "runtime/input/input.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

struct Binding {
  InputType type;
  int device, button;

  Button Read() const {
    switch (type) {
      case InputType::Keyboard: return Key(button);
      case InputType::Gamepad: return GamepadButton(device, button);
      case InputType::Mouse: return MouseButton(button);
    }
    return {};
  }
};

struct InputTables {
  std::map<InputId, std::vector<Binding>> bindings;
  std::map<InputId, InputState> overrides;
};

}  // namespace

bool Input_Init() {
  Service<InputTables>() = {};
  return true;
}

bool Input_Uninit() {
  ResetService<InputTables>();
  return true;
}

bool Input_Bind(InputId input, InputType type, int device, int button) {
  // An enum can carry a number that none of its names has, and Binding::Read would give an empty
  // button for it.
  if (type < InputType::Keyboard || type > InputType::Mouse) return false;
  // Bindings add up: a second call for the same input keeps the first, and duplicates are not
  // filtered.
  Service<InputTables>().bindings[input].push_back({type, device, button});
  return true;
}

bool Input_Unbind(InputId input) { return Service<InputTables>().bindings.erase(input) > 0; }

bool Input_SetStateOverride(InputId input, InputState state) {
  Service<InputTables>().overrides[input] = state;
  return true;
}

bool Input_RemoveStateOverride(InputId input) {
  return Service<InputTables>().overrides.erase(input) > 0;
}

InputState Input_GetState(InputId input) {
  const auto& [bindings, overrides] = Service<InputTables>();
  if (overrides.contains(input)) return overrides.at(input);
  InputState state = InputState::None;
  if (!bindings.contains(input)) return state;
  for (const Binding& binding : bindings.at(input)) {
    const Button button = binding.Read();
    // The later tests win, so a button that is both held and pressed gives Pressed. An idle
    // binding changes nothing, which lets Held from the first key survive an untouched second one.
    if (button.IsHeld()) state = InputState::Held;
    if (button.IsPressed()) state = InputState::Pressed;
    if (button.IsReleased()) state = InputState::Released;
  }
  return state;
}

bool Input_IsPressed(InputId input) { return Input_GetState(input) == InputState::Pressed; }

bool Input_IsHeld(InputId input) {
  const InputState state = Input_GetState(input);
  return state == InputState::Held || state == InputState::Pressed;
}

bool Input_IsReleased(InputId input) { return Input_GetState(input) == InputState::Released; }

int Input_PressedWay(InputId back, InputId forth) {
  if (Input_IsPressed(back)) return -1;
  return Input_IsPressed(forth) ? 1 : 0;
}

}  // namespace mossgloom
