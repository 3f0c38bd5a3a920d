// Turns SDL's key events into the game's key codes.
#pragma once

#include <SDL.h>

#include <map>

namespace mossgloom {

class InputDevices;

/// Two keys may share a code, as the Shift keys do; it is down while either of them is.
class Keyboard {
 public:
  void Handle(const SDL_KeyboardEvent& event, InputDevices& input);
  /// For when the game has been told that every key is up.
  void Forget() { _held.clear(); }

 private:
  std::map<SDL_Scancode, int> _held;  ///< the code that each key went down with
};

}  // namespace mossgloom
