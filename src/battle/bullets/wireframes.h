// The solids that can be built of bones.
#pragma once

#include <array>
#include <vector>

#include "core/vector3.h"

namespace mossgloom {

enum class SolidShape { Cube, Tetrahedron, DoublePyramid, Dodecahedron, Icosahedron };

struct Wireframe {
  std::vector<Vector3> vertices;
  std::vector<std::array<int, 2>> edges;  ///< indices of vertices
};

Wireframe WireframeOf(SolidShape shape);

}  // namespace mossgloom
