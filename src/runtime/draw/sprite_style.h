// How a sprite is drawn.
#pragma once

#include "runtime/color.h"

namespace mossgloom {

struct SpriteStyle {
  double frame = 0;                 ///< its whole part counts, wrapped round the sprite's frames
  double scale_x = 1, scale_y = 1;  ///< a negative scale mirrors
  double angle = 0;
  Color color = kWhite;  ///< multiplies the sprite's own colours
  double alpha = 1;
};

}  // namespace mossgloom
