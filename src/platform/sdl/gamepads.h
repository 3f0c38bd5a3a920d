// The gamepads that are plugged in, each in the first slot that was free when it came.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/owned.h"
#include "platform/sdl/subsystem.h"
#include "runtime/input/keys.h"

namespace mossgloom {

class InputDevices;

/// Buttons keep SDL's numbers: 0 to 3 are the face buttons, 11 to 14 the direction pad.
class Gamepads {
 public:
  /// Passes over events that are not about gamepads.
  void Handle(const SDL_Event& event, InputDevices& input);
  void Rumble(int gamepad, double left, double right);

 private:
  void Connect(int device);
  void Disconnect(int slot, InputDevices& input);
  /// -1 for a gamepad that has none.
  int SlotOf(SDL_JoystickID id) const;

  Subsystem _subsystem{SDL_INIT_GAMECONTROLLER};
  std::array<Owned<SDL_GameController, SDL_GameControllerClose>, kGamepadCount> _slots;
};

}  // namespace mossgloom
