// The part of the room that the screen shows.
#pragma once

#include "runtime/objects/handle.h"

namespace mossgloom {

struct View {
  double x = 0, y = 0;  ///< the top left corner, in room pixels
  double width = kScreenSize.width, height = kScreenSize.height;
  double angle = 0;
  ObjectRef target;

  /// Centres on the target, as far as the room reaches. The runtime also does so before drawing.
  void Follow();
  Transform RoomToScreen() const;
};

View& CurrentView();

}  // namespace mossgloom
