/*
 * Evaluates the curve by interpolating between neighbouring points until one is left, and removes
 * control points but neither end.
 */
#include "core/anim/bezier.h"

namespace mossgloom {

Vec2 Bezier_Struct::GetValue(double t) const {
  std::vector<Vec2> points = _points;
  for (; points.size() > 1; points.pop_back()) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      points[i] = points[i] + (points[i + 1] - points[i]) * t;
    }
  }
  return points.front();
}

int Bezier_Struct::DeletePoint(int index) {
  // With four points, the valid indices are 0 and 1.
  if (index < 0 || index >= GetPointNumber() - 2) return -1;
  _points.erase(_points.begin() + 1 + index);
  return 0;
}

}  // namespace mossgloom
