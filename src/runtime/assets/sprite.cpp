#include "runtime/assets/sprite.h"

#include <algorithm>

namespace mossgloom {

Rect Sprite::Stretch(const Rect& part, Vec2 scale) const {
  const auto across = [&](double column) {
    if (slice == 0) return (column - origin.x) * scale.x;
    const double length = size.width * std::abs(scale.x);
    const double end = std::min(slice, length / 2);  // the ends shrink once the middle is gone
    const double middle = size.width - 2 * slice;
    const double along = std::min(column, slice) / slice * end +
                         std::clamp(column - slice, 0.0, middle) / middle * (length - 2 * end) +
                         std::max(column - slice - middle, 0.0) / slice * end;
    return along * Sign(scale.x) - origin.x * scale.x;
  };
  return {across(part.left), (part.top - origin.y) * scale.y, across(part.right),
          (part.bottom - origin.y) * scale.y};
}

int Sprite::FrameAt(double position) const {
  // The small extra keeps a sum such as 1/3 + 1/3 + 1/3 from falling just short of its frame.
  return (ToInt(std::floor(position + 1e-6)) % frames + frames) % frames;
}

}  // namespace mossgloom
