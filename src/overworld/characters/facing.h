// The four ways in which a character can face and walk.
#pragma once

#include <array>
#include <optional>

#include "runtime/geometry.h"

namespace mossgloom {

/// In degrees.
enum class Facing { Right = 0, Up = 90, Left = 180, Down = 270 };

inline constexpr std::array kFacings{Facing::Right, Facing::Up, Facing::Left, Facing::Down};

/// Nothing for a number that is not one of the four.
inline std::optional<Facing> ToFacing(double degrees) {
  for (const Facing facing : kFacings) {
    if (Near(degrees, static_cast<int>(facing))) return facing;
  }
  return std::nullopt;
}

inline Facing Opposite(Facing facing) { return Facing{(static_cast<int>(facing) + 180) % 360}; }

/// One pixel that way.
inline Vec2 Ahead(Facing facing) { return Polar(1, static_cast<int>(facing)); }

template <class T>
class PerFacing {
 public:
  explicit PerFacing(const T& all = {}) { _values.fill(all); }

  T& operator[](Facing facing) { return _values.at(static_cast<int>(facing) / 90); }

 private:
  std::array<T, kFacings.size()> _values;
};

}  // namespace mossgloom
