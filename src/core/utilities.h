// Two small helpers that much of the game uses.
#pragma once

#include "runtime/geometry.h"
#include "runtime/objects/object_type.h"

namespace mossgloom {

/// The root of an object type's ancestry; null for no type.
inline const ObjectType* GetObjectBase(const ObjectType* type) {
  while (type && type->parent) type = type->parent;
  return type;
}

/// The point's offset from the centre, turned, plus `offset`. To turn a point in place, pass the
/// centre as the offset too.
inline Vec2 RotateAround(Vec2 centre, Vec2 point, Vec2 offset, double angle) {
  return Transform::Place(offset, angle)(point - centre);
}

}  // namespace mossgloom
