// A vector in space.
#pragma once

#include <algorithm>
#include <cmath>

namespace mossgloom {

struct Vector3 {
  double x = 0, y = 0, z = 0;

  double Magnitude() const { return std::sqrt(Dot(*this)); }
  /// A zero vector stays as it is.
  void Normalize() {
    const double length = Magnitude();
    if (length > 0) *this = DivideScalar({length, length, length});
  }
  double Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
  Vector3 Cross(const Vector3& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  /// In radians; 0 when either vector is zero.
  double Angle(const Vector3& v) const {
    const double lengths = Magnitude() * v.Magnitude();
    return lengths > 0 ? std::acos(std::clamp(Dot(v) / lengths, -1.0, 1.0)) : 0;
  }
  Vector3 Add(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
  Vector3 Sub(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
  /// These two work member by member.
  Vector3 MulScalar(const Vector3& v) const { return {x * v.x, y * v.y, z * v.z}; }
  Vector3 DivideScalar(const Vector3& v) const { return {x / v.x, y / v.y, z / v.z}; }
  double Distance(const Vector3& v) const { return Sub(v).Magnitude(); }
};

}  // namespace mossgloom
