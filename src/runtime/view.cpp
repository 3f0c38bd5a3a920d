/*
 * Keeps the view on its target within the room and maps room positions to the screen.
 */
#include "runtime/view.h"

#include <algorithm>

#include "runtime/room.h"
#include "runtime/service.h"

namespace mossgloom {

void View::Follow() {
  const Instance* followed = target.First();
  if (!followed) return;
  const Size room = Room_Size();
  // The limit of 0 is applied last, so a room narrower than the view starts at its left edge: 200
  // less 320 gives -120, then 0.
  x = std::max(0.0, std::min(followed->x - width / 2, room.width - width));
  y = std::max(0.0, std::min(followed->y - height / 2, room.height - height));
}

Transform View::RoomToScreen() const {
  const Vec2 screen{kScreenSize.width, kScreenSize.height};
  return Transform::Place(screen * 0.5, 0, {screen.x / width, screen.y / height}) *
         Transform::Place({}, angle) * Transform::Place({-x - width / 2, -y - height / 2});
}

View& CurrentView() { return Service<View>(); }

}  // namespace mossgloom
