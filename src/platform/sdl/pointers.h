// Turns SDL's mouse and finger events into buttons and touch points, in the window's real pixels.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "runtime/input/keys.h"

namespace mossgloom {

class InputDevices;

class Pointers {
 public:
  /// Passes over events that are not about the mouse or a finger.
  void Handle(const SDL_Event& event, SDL_Window* window, InputDevices& input);
  /// For when the game has been told that every finger is up.
  void Forget() { _fingers = {}; }
  /// Trackpads report fingers too, but only a screen wants keys drawn on it.
  static bool HasTouchScreen();

 private:
  void HandleFinger(const SDL_TouchFingerEvent& event, SDL_Window* window, InputDevices& input);

  std::array<std::optional<SDL_FingerID>, kTouchCount> _fingers;  ///< by touch point
};

}  // namespace mossgloom
