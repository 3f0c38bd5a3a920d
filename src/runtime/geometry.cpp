/*
 * Works out directions, boxes and transforms, with care for the cases that have no proper answer:
 * no points, empty boxes and flattened planes.
 */
#include "runtime/geometry.h"

#include <algorithm>

namespace mossgloom {

double Direction(Vec2 from, Vec2 to) {
  // The y difference is reversed because y grows downward: from (0, 0) to (0, 10) gives -90,
  // returned as 270.
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / kPi;
  return degrees < 0 ? degrees + 360 : degrees;
}

Rect Rect::Around(std::span<const Vec2> points) {
  if (points.empty()) return {};
  Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Vec2 point : points) {
    box = {std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x),
           std::max(box.bottom, point.y)};
  }
  return box;
}

Rect Rect::Intersection(const Rect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Rect Rect::Union(const Rect& other) const {
  // An empty box is left out, or its corners would stretch the result.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Transform Transform::Place(Vec2 position, double angle, Vec2 scale) {
  const Vec2 forward = angle == 0 ? Vec2{1, 0} : Polar(1, angle);
  return {forward * scale.x, Vec2{-forward.y, forward.x} * scale.y, position};
}

Transform Transform::Inverse() const {
  // For scale 2 at (10, 20) the area is 4, the axes become 0.5 long, and the origin becomes (-5,
  // -10).
  const double area = Cross(x_axis, y_axis);
  if (area == 0) return {};
  Transform back{Vec2{y_axis.y, -x_axis.y} * (1 / area), Vec2{-y_axis.x, x_axis.x} * (1 / area)};
  back.origin = back.Turn(origin) * -1;
  return back;
}

}  // namespace mossgloom
