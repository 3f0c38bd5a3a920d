/*
 * Answers point queries on polygons and prepares them for drawing. Most of the work goes edge by
 * edge through EdgeInto, which closes the boundary, so no caller has to repeat the first vertex.
 * Triangulation cuts ears until the rest is convex and relies on the containment test to tell
 * inside from outside. The outline depends on clockwise order: the other way round it would move
 * inward.
 */
#include "battle/boards/polygon.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace mossgloom {
namespace {

struct Edge {
  Vec2 from, to;

  bool IsLevel() const { return from.y == to.y; }
  bool Descends() const { return to.y > from.y; }
  bool Spans(double y) const { return y >= std::min(from.y, to.y) && y <= std::max(from.y, to.y); }
  // Divides by the edge's height, so level edges must be ruled out first.
  double CrossingAt(double y) const {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
  }
  int SideOf(Vec2 point) const { return Sign(Cross(to - from, point - from)); }
  /// Touching counts; lying on the same line does not.
  bool Meets(const Edge& other) const {
    return SideOf(other.from) != SideOf(other.to) && other.SideOf(from) != other.SideOf(to);
  }
  // Projects the point on the edge and clamps it to the ends. From (0, 0) to (10, 0), the point
  // (4, 3) gives along 40 of 100, hence (4, 0). An edge of no length returns `from` before the
  // division.
  Vec2 NearestTo(Vec2 point) const {
    const Vec2 way = to - from;
    const double along = Dot(point - from, way);
    if (along <= 0) return from;
    return along >= Dot(way, way) ? to : from + way * (along / Dot(way, way));
  }
};

int Count(Polygon polygon) { return static_cast<int>(polygon.size()); }
Vec2 At(Polygon polygon, int index) { return polygon[Polygon_Wrap(polygon, index)]; }

/// Edge 0 is the one that closes the polygon.
Edge EdgeInto(Polygon polygon, int vertex) {
  return {vertex == 0 ? polygon.back() : polygon[vertex - 1], polygon[vertex]};
}

// Looks for corners that turn both ways; straight ones count for neither.
bool IsConvex(Polygon polygon) {
  bool turns_right = false, turns_left = false;
  for (int i = 0; i < Count(polygon); ++i) {
    const int side = EdgeInto(polygon, i).SideOf(At(polygon, i + 1));
    turns_right |= side > 0;
    turns_left |= side < 0;
  }
  return !(turns_right && turns_left);
}

/// Whether the line between a vertex's two neighbours runs inside, so that it can be cut off.
bool IsEar(Polygon polygon, int vertex) {
  const Edge diagonal{At(polygon, vertex - 1), At(polygon, vertex + 1)};
  if (!Polygon_Contains(polygon, (diagonal.from + diagonal.to) * 0.5)) return false;
  // The edges that touch the ends of the diagonal are left out, since touching counts as meeting.
  // Of five vertices one edge remains to be tested, of four none.
  for (int i = vertex + 2; i < vertex + Count(polygon) - 2; ++i) {
    if (diagonal.Meets({At(polygon, i), At(polygon, i + 1)})) return false;
  }
  return true;
}

}  // namespace

int Polygon_Wrap(Polygon polygon, int index) {
  const int count = Count(polygon);
  return count == 0 ? 0 : (index % count + count) % count;
}

bool Polygon_Contains(Polygon polygon, Vec2 point) {
  // Finds the last edge that is not level, because edge 0 needs a predecessor to compare its
  // direction with. If there is none, the polygon has no height and holds nothing.
  int last = Count(polygon) - 1;
  while (last > 0 && EdgeInto(polygon, last).IsLevel()) --last;
  if (last <= 0) return false;

  // A line through a vertex crosses once where the boundary goes on, and twice where it turns back.
  bool descended = EdgeInto(polygon, last).Descends();
  bool crossed = EdgeInto(polygon, last).Spans(point.y);
  bool odd_on_left = false, any_on_right = false;
  for (int i = 0; i < Count(polygon); ++i) {
    const Edge edge = EdgeInto(polygon, i);
    if (edge.IsLevel()) continue;
    // When the line passes through a vertex both edges span it. The second is dropped if it runs
    // on in the same direction and counted if it turns back.
    crossed = (edge.Descends() != descended || !crossed) && edge.Spans(point.y);
    descended = edge.Descends();
    if (!crossed) continue;
    // In a square from 0 to 10, x = 0 has one crossing on its left and one on its right and is
    // inside. At x = 10 both count as left, so it is outside.
    if (edge.CrossingAt(point.y) > point.x) {
      any_on_right = true;
    } else {
      odd_on_left = !odd_on_left;
    }
  }
  return odd_on_left && any_on_right;
}

Vec2 Polygon_Nearest(Polygon polygon, Vec2 point) {
  Vec2 nearest = point;
  double least = std::numeric_limits<double>::infinity();
  for (int i = 0; i < Count(polygon); ++i) {
    const Vec2 candidate = EdgeInto(polygon, i).NearestTo(point);
    const double distance = Distance(point, candidate);
    // Edge 0 is taken unconditionally, and later edges must be clearly nearer. From the middle of
    // a square the edge that closes the polygon wins.
    if (i > 0 && (distance > least || Near(distance, least))) continue;
    nearest = candidate;
    least = distance;
  }
  return nearest;
}

std::vector<Vec2> Polygon_Outline(Polygon polygon, double width) {
  std::vector<Vec2> outline;
  outline.reserve(polygon.size());
  for (int i = 0; i < Count(polygon); ++i) {
    const double onward = Direction(polygon[i], At(polygon, i + 1));
    // Half the angle between the two edges at this vertex. A full turn more or less in the
    // difference shifts it by 180 degrees, which does not change the cotangent below.
    const double half_corner = (onward - Direction(polygon[i], At(polygon, i - 1))) / 2;
    // Where the boundary folds back on itself the mitre would be endless.
    const double sine = SinDeg(half_corner);
    const double mitre = Near(sine, 0) ? 0 : width * CosDeg(half_corner) / sine;
    // Moves the vertex out by the width, then back along the next edge. The upper left corner (0,
    // 0) of a square with width 5 has a mitre of 5 and lands on (-5, -5); on a straight run the
    // mitre is 0.
    outline.push_back(polygon[i] + Polar(width, onward + 90) - Polar(mitre, onward));
  }
  return outline;
}

std::vector<Triangle> Polygon_Triangulate(Polygon polygon) {
  std::vector<Triangle> triangles;
  std::vector<Vec2> rest(polygon.begin(), polygon.end());
  std::vector<int> indexes(polygon.size());
  std::iota(indexes.begin(), indexes.end(), 0);

  while (!IsConvex(rest)) {
    int ear = 0;
    while (ear < Count(rest) && !IsEar(rest, ear)) ++ear;
    // Triangles already cut are dropped too, so a polygon that fails is not drawn in part.
    if (ear == Count(rest)) return {};
    triangles.push_back(
        {indexes[ear], indexes[Polygon_Wrap(rest, ear - 1)], indexes[Polygon_Wrap(rest, ear + 1)]});
    // Both lists lose the same place, so that indexes[i] still names the original vertex of
    // rest[i].
    rest.erase(rest.begin() + ear);
    indexes.erase(indexes.begin() + ear);
  }
  // The convex rest becomes a fan around its last vertex: four vertices give {0, 1, 3} and {1, 2,
  // 3}.
  for (int i = 0; i + 2 < Count(rest); ++i) {
    triangles.push_back({indexes[i], indexes[i + 1], indexes.back()});
  }
  return triangles;
}

}  // namespace mossgloom
