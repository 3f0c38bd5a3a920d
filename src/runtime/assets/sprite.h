// What is known of a sprite without looking at its pixels.
#pragma once

#include <string>

#include "runtime/geometry.h"

namespace mossgloom {

struct Sprite {
  std::string path;  ///< a PNG with the frames side by side
  Size size;         ///< of one frame
  int frames = 1;
  Vec2 origin;
  Rect hit;
  double slice = 0;  ///< pixels at the left and right end that keep their size when it is stretched

  /// Where a part of the frame lies, from the origin, at a scale. Mirroring swaps its edges.
  Rect Stretch(const Rect& part, Vec2 scale) const;
  /// The frame that an animation position shows.
  int FrameAt(double position) const;
};

}  // namespace mossgloom
