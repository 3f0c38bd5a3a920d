// The geometry of polygons, given as their vertices in clockwise order on screen.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "runtime/geometry.h"

namespace mossgloom {

using Polygon = std::span<const Vec2>;
using Triangle = std::array<int, 3>;  ///< indexes of vertices

/// An index wrapped round the vertices; a negative one counts from the end. 0 when there are none.
int Polygon_Wrap(Polygon polygon, int index);
/// Of a rectangle, the left, top and bottom sides are inside and the right side is not.
bool Polygon_Contains(Polygon polygon, Vec2 point);
/// The nearest point of the boundary; the point itself when there are no vertices.
Vec2 Polygon_Nearest(Polygon polygon, Vec2 point);
/// The boundary moved outward, with mitred corners: one vertex for each of the polygon's.
std::vector<Vec2> Polygon_Outline(Polygon polygon, double width);
/// Empty when it cannot be cut into triangles.
std::vector<Triangle> Polygon_Triangulate(Polygon polygon);

}  // namespace mossgloom
