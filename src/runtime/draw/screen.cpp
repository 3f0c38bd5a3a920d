/*
 * Fits the 640 × 480 picture into the window, and turns window positions back into GUI and room
 * positions. Showing the game image also sets the GUI mapping, and the conversions invert
 * whichever mapping was set last.
 */
#include "runtime/draw/screen.h"

#include <algorithm>

#include "runtime/control.h"
#include "runtime/draw/draw.h"
#include "runtime/service.h"
#include "runtime/view.h"

namespace mossgloom {

void Screen::ShowGameImage() {
  const Rect box = Screen_Letterbox(kScreenSize);
  MapGui(box);
  Draw_SurfaceStretched(game_image.Id(), box);
}

void Screen::MapGui(const Rect& box) {
  gui_to_window = Transform::Place(
      {box.left, box.top}, 0, {box.Width() / kScreenSize.width, box.Height() / kScreenSize.height});
}

Screen& CurrentScreen() { return Service<Screen>(); }

Rect Screen_Letterbox(Size picture) {
  const Rect window = Rect::Of(Window_Size());
  // The tighter side decides: a 1920 × 1080 window gives min(3, 2.25) = 2.25, so the picture is
  // 1440 × 1080 with 240 free on either side.
  const double scale = std::min(window.Width() / picture.width, window.Height() / picture.height);
  const double width = picture.width * scale, height = picture.height * scale;
  return Rect::At((window.Width() - width) / 2, (window.Height() - height) / 2, width, height);
}

Vec2 Screen_WindowToGui(Vec2 position) { return CurrentScreen().gui_to_window.Inverse()(position); }

Vec2 Screen_WindowToRoom(Vec2 position) {
  return CurrentView().RoomToScreen().Inverse()(Screen_WindowToGui(position));
}

}  // namespace mossgloom
