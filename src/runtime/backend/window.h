// What the runtime needs of the window and of the devices that come with it.
#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace mossgloom {

class InputDevices;

class Window {
 public:
  virtual ~Window() = default;

  /// Reports to `input` what has happened since the last call; false once the window was closed.
  virtual bool Poll(InputDevices& input) = 0;
  /// Shows what was drawn.
  virtual void Present() = 0;

  /// The size to draw at, in real pixels: the display's in full screen.
  virtual Size PixelSize() const = 0;
  virtual void Resize(Size size) = 0;
  virtual bool IsFullscreen() const = 0;
  virtual void SetFullscreen(bool fullscreen) = 0;

  /// Pictures a second that the display shows; 0 when that is not known.
  virtual double RefreshRate() const = 0;
  /// Makes Present wait for every n-th refresh, or for none with 0; false when it cannot.
  virtual bool SetSwapInterval(int refreshes) = 0;

  /// Strengths from 0 to 1, kept up until they are set again.
  virtual void Rumble(int gamepad, double left, double right) = 0;
  /// Shows a message and waits until it is dismissed.
  virtual void ShowMessage(std::string_view text) = 0;
};

}  // namespace mossgloom
