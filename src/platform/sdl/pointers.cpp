/*
 * Brings mouse and finger positions to drawable pixels before the input devices get them. A finger
 * holds one touch point from down to up, found again by its id, and the first point also moves the
 * mouse.
 */
#include "platform/sdl/pointers.h"

#include <algorithm>

#include "runtime/input/input_devices.h"

namespace mossgloom {
namespace {

// Handle passes SDL's button numbers on unchanged, which is right only while these agree.
static_assert(kMouseLeft == SDL_BUTTON_LEFT && kMouseMiddle == SDL_BUTTON_MIDDLE &&
              kMouseRight == SDL_BUTTON_RIGHT);

/// The mouse is reported in the desktop's units, which are several pixels on a dense display.
Vec2 ToPixels(SDL_Window* window, int x, int y) {
  Size units, pixels;
  SDL_GetWindowSize(window, &units.width, &units.height);
  SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
  // On a window 800 units and 1600 pixels wide, x = 100 becomes 200. The leading 1.0 keeps
  // fractions from being cut off.
  return {1.0 * x * pixels.width / units.width, 1.0 * y * pixels.height / units.height};
}

}  // namespace

// SDL repeats a finger as a mouse, and can repeat the mouse as a finger; the repeats are dropped.
void Pointers::Handle(const SDL_Event& event, SDL_Window* window, InputDevices& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.MoveMouse(ToPixels(window, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // The mouse moves before the button changes, so that a click counts at its own position.
      input.MoveMouse(ToPixels(window, event.button.x, event.button.y));
      input.SetMouseButton(event.button.button, event.button.state == SDL_PRESSED);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) HandleFinger(event.tfinger, window, input);
      break;
  }
}

bool Pointers::HasTouchScreen() {
  for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
    const SDL_TouchID device = SDL_GetTouchDevice(index);
    if (device != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT) {
      return true;
    }
  }
  return false;
}

void Pointers::HandleFinger(const SDL_TouchFingerEvent& event, SDL_Window* window,
                            InputDevices& input) {
  auto finger = std::ranges::find(_fingers, std::optional(event.fingerId));
  // Only a finger going down may take a free point, the lowest one. Movement or release of a
  // finger without a point is dropped, as is a new finger when all points are taken.
  if (finger == _fingers.end() && event.type == SDL_FINGERDOWN) {
    finger = std::ranges::find(_fingers, std::optional<SDL_FingerID>());
  }
  if (finger == _fingers.end()) return;

  const bool down = event.type != SDL_FINGERUP;
  *finger = down ? std::optional(event.fingerId) : std::nullopt;
  Size pixels;
  SDL_GL_GetDrawableSize(window, &pixels.width, &pixels.height);
  // SDL gives fingers as fractions of the window: 0.25 across 800 pixels is 200.
  const Vec2 position{event.x * pixels.width, event.y * pixels.height};
  // The place in the array is the touch point's number, and a later finger may reuse it.
  const int point = finger - _fingers.begin();
  input.SetTouch(point, down, position);
  // What follows the mouse follows the first finger too.
  if (point == 0) input.MoveMouse(position);
}

}  // namespace mossgloom
