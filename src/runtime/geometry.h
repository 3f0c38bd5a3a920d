// Points, boxes and transforms. y grows downward; angles are degrees, counterclockwise on screen.
#pragma once

#include <array>
#include <span>

#include "runtime/numbers.h"

namespace mossgloom {

struct Vec2 {
  double x = 0, y = 0;

  friend bool operator==(Vec2, Vec2) = default;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline double Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline double Distance(Vec2 a, Vec2 b) { return std::sqrt(Dot(b - a, b - a)); }

/// The direction from one point to another, from 0 up to 360; 0 when they are the same.
double Direction(Vec2 from, Vec2 to);

/// The vector of a length in a direction.
inline Vec2 Polar(double length, double direction) {
  return {length * CosDeg(direction), -length * SinDeg(direction)};
}

/// A size in whole pixels.
struct Size {
  int width = 0, height = 0;

  friend bool operator==(Size, Size) = default;
};

/// The picture that the game draws, before it is scaled into the window.
inline constexpr Size kScreenSize{640, 480};

/// An upright box. Its right and bottom edges lie just outside it.
struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;

  static Rect At(double x, double y, double width, double height) {
    return {x, y, x + width, y + height};
  }
  static Rect Of(Size size) { return At(0, 0, size.width, size.height); }
  /// The smallest box that holds the points.
  static Rect Around(std::span<const Vec2> points);

  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  bool IsEmpty() const { return !(right > left && bottom > top); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  /// Clockwise from the top left.
  std::array<Vec2, 4> Corners() const {
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// Maps points of one frame into another: where its two unit vectors and its origin land.
struct Transform {
  Vec2 x_axis{1, 0}, y_axis{0, 1}, origin{};

  /// Scales, then turns, then moves to a position.
  static Transform Place(Vec2 position, double angle = 0, Vec2 scale = {1, 1});

  Vec2 operator()(Vec2 point) const { return origin + Turn(point); }
  Vec2 Turn(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
  /// The transform that applies `inner` first and this one after it.
  Transform operator*(const Transform& inner) const {
    return {Turn(inner.x_axis), Turn(inner.y_axis), (*this)(inner.origin)};
  }
  /// The way back; the identity for a transform that flattens the plane.
  Transform Inverse() const;
  /// Whether it only moves things.
  bool IsShift() const { return x_axis == Vec2{1, 0} && y_axis == Vec2{0, 1}; }
  /// Whether upright boxes stay upright.
  bool IsUpright() const {
    return (x_axis.y == 0 && y_axis.x == 0) || (x_axis.x == 0 && y_axis.y == 0);
  }
};

}  // namespace mossgloom
