// Collision queries. Shapes that only share an edge do not overlap; no sprite, no shape.
#pragma once

#include "runtime/objects/instances.h"

namespace mossgloom {

/// Whether the hit shapes overlap, with the first moved by `offset`.
bool Collision_Overlap(const Instance& a, const Instance& b, Vec2 offset = {});
/// The shape's own left and top edges count as inside, its right and bottom ones do not.
bool Collision_Contains(const Instance& instance, Vec2 point);
/// The upright box around the hit shape; empty when there is none.
Rect Collision_Bounds(const Instance& instance);
/// Whether that box meets a circle.
bool Collision_BoundsMeetCircle(const Instance& instance, Vec2 centre, double radius);
/// Whether all of the drawn sprite, or the position without one, lies outside an area.
bool Collision_IsOutside(const Instance& instance, const Rect& area);

/// The first other T that `instance` would overlap if it were moved by `offset`, or null.
template <class T>
T* Collision_With(const Instance& instance, Vec2 offset = {}) {
  return Instance_Find<T>([&](const T& other) {
    return &other != &instance && Collision_Overlap(instance, other, offset);
  });
}

/// The first T that covers a point, or null.
template <class T>
T* Collision_At(Vec2 point) {
  return Instance_Find<T>([=](const T& other) { return Collision_Contains(other, point); });
}

}  // namespace mossgloom
