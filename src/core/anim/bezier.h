// A Bezier curve of any degree, which can serve as an easing curve.
#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace mossgloom {

class Bezier_Struct {
 public:
  Bezier_Struct(double x0, double y0, double x1, double y1) : _points{{x0, y0}, {x1, y1}} {}

  Vec2 GetValue(double t) const;
  /// The control points and the two ends.
  int GetPointNumber() const { return static_cast<int>(_points.size()); }
  /// Adds a control point before the last point.
  void AddPoint(double x, double y) { _points.insert(_points.end() - 1, {x, y}); }
  /// Removes a control point and returns 0; -1 when there is none of that index.
  int DeletePoint(int index);

 private:
  std::vector<Vec2> _points;
};

}  // namespace mossgloom
