/*
 * Supplies the corner points and edges of five solids around the origin. Three of them list
 * vertices and let Regular find the edges by distance; the other two list their edges by hand. The
 * sizes differ, with corners 1 from the centre for the tetrahedron and about 1.73 for the cube.
 */
#include "battle/bullets/wireframes.h"

#include <numbers>
#include <utility>

#include "runtime/numbers.h"

namespace mossgloom {
namespace {

constexpr double kPhi = std::numbers::phi, kInvPhi = 1 / kPhi;

/// A regular solid: its edges join all pairs of vertices that are `edge_length` apart.
Wireframe Regular(double edge_length, std::vector<Vector3> vertices) {
  Wireframe solid{std::move(vertices), {}};
  const int count = static_cast<int>(solid.vertices.size());
  for (int from = 0; from < count; ++from) {
    for (int to = from + 1; to < count; ++to) {
      // Starting `to` after `from` tests each pair once. In the cube neighbours are 2 apart and
      // face diagonals about 2.83, so 12 of the 28 pairs match. Scaling the vertices without
      // `edge_length` would lose the edges.
      if (Near(solid.vertices[from].Distance(solid.vertices[to]), edge_length)) {
        solid.edges.push_back({from, to});
      }
    }
  }
  return solid;
}

}  // namespace

// clang-format off
Wireframe WireframeOf(SolidShape shape) {
  switch (shape) {
    case SolidShape::Cube:
      return Regular(2, {{ 1, 1, 1}, { 1, 1, -1}, { 1, -1, 1}, { 1, -1, -1},
                         {-1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}, {-1, -1, -1}});
    case SolidShape::Tetrahedron: {
      const double x = std::sqrt(2.0) / 3, y = std::sqrt(6.0) / 3, z = -1.0 / 3;
      return {{{-2 * x, 0, z}, {x, y, z}, {x, -y, z}, {0, 0, 1}},
              {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {3, 2}}};
    }
    case SolidShape::DoublePyramid:
      // Vertices 0 and 5 are the tips. The eight edges run from them to the middle four, which are
      // not joined to each other; Regular would add those four edges.
      return {{{0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}},
              {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}}};
    case SolidShape::Dodecahedron:
      // The length follows from pairs such as (±kInvPhi, kPhi, 0), which lie 2 * kInvPhi apart,
      // about 1.236.
      return Regular(2 * kInvPhi, {
          {1, 1, 1}, {1, 1, -1}, {-1, 1, 1}, {-1, 1, -1},
          {kInvPhi, kPhi, 0}, {-kInvPhi, kPhi, 0}, {0, kInvPhi, kPhi}, {0, kInvPhi, -kPhi},
          {kPhi, 0, kInvPhi}, {-kPhi, 0, kInvPhi}, {kPhi, 0, -kInvPhi}, {-kPhi, 0, -kInvPhi},
          {1, -1, 1}, {1, -1, -1}, {-1, -1, 1}, {-1, -1, -1},
          {0, -kInvPhi, kPhi}, {0, -kInvPhi, -kPhi}, {kInvPhi, -kPhi, 0}, {-kInvPhi, -kPhi, 0}});
    case SolidShape::Icosahedron:
      return Regular(2, {{0, 1, kPhi}, {0, -1, kPhi}, {0, 1, -kPhi}, {0, -1, -kPhi},
                         {1, kPhi, 0}, {-1, kPhi, 0}, {1, -kPhi, 0}, {-1, -kPhi, 0},
                         {kPhi, 0, 1}, {-kPhi, 0, 1}, {kPhi, 0, -1}, {-kPhi, 0, -1}});
  }
  // Reached by a value outside the enumeration, which gives an empty wireframe.
  return {};
}
// clang-format on

}  // namespace mossgloom
