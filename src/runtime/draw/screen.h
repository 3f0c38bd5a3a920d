// The way from the room to the window: the game image, and the place of the GUI layer.
#pragma once

#include "runtime/draw/surface.h"

namespace mossgloom {

struct Screen {
  Surface game_image;            ///< the room, as the view shows it
  bool shows_game_image = true;  ///< off when the game puts that image into the window itself
  Transform gui_to_window;

  void ShowGameImage();
  /// Lays the 640 × 480 GUI layer over a box of the window.
  void MapGui(const Rect& box);
};

Screen& CurrentScreen();

/// The largest box of a picture's shape that fits the window, centred in it.
Rect Screen_Letterbox(Size picture);
Vec2 Screen_WindowToGui(Vec2 position);
Vec2 Screen_WindowToRoom(Vec2 position);

}  // namespace mossgloom
