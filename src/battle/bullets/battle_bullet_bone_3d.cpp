/*
 * Draws a solid as ordinary bones, one for each edge of a wireframe. The model in `vert_list`
 * stays as it was loaded; each step adds to the angles, derives `vert_list_draw` from the model
 * and lays every remaining bone along its projected edge. The solid itself draws nothing, and it
 * destroys its bones when it is destroyed.
 */
#include "battle/bullets/battle_bullet_bone_3d.h"

#include <algorithm>
#include <utility>

#include "battle/boards/battle_board.h"
#include "battle/bullets/bone_makers.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

/// Turns the plane of two coordinates, from the first toward the second.
void Turn(double& first, double& second, double degrees) {
  const double cosine = CosDeg(degrees), sine = SinDeg(degrees);
  // Held apart because the next line still needs the old `first`.
  const double turned_first = first * cosine - second * sine;
  second = first * sine + second * cosine;
  first = turned_first;
}

}  // namespace

void battle_bullet_bone_3d::OnCreate() {
  Base::OnCreate();
  depth = kDepthOut;
}

void battle_bullet_bone_3d::OnBeginStep() {
  if (!BeginLife()) return;
  Wireframe model = WireframeOf(shape);
  vert_list = std::move(model.vertices);
  for (const auto [from, to] : model.edges) {
    // The bones wait at 900, 900 until OnStep puts them on their edges.
    edge_list.push_back(
        {from, to, Battle_MakeBone({.x = 900, .y = 900, .color = type, .out = out})});
  }
  TurnVertices();
  enable = true;
}

void battle_bullet_bone_3d::OnStep() {
  if (!enable) return;
  anglex += angxs;
  angley += angys;
  anglez += angzs;
  TurnVertices();
  for (const Edge& edge : edge_list) {
    if (edge.bone) PlaceBone(edge);
  }
}

void battle_bullet_bone_3d::OnDestroy() {
  for (const Edge& edge : edge_list) edge.bone.Destroy();
}

// Starts again from the model each time, so rounding errors don't pile up and a changed scale or
// angle takes effect at once.
void battle_bullet_bone_3d::TurnVertices() {
  vert_list_draw = vert_list;
  for (Vector3& vertex : vert_list_draw) {
    vertex = vertex.MulScalar({scalex, scaley, scalez});
    Turn(vertex.y, vertex.z, anglex);
    Turn(vertex.z, vertex.x, angley);
    Turn(vertex.x, vertex.y, anglez);
  }
}

void battle_bullet_bone_3d::PlaceBone(const Edge& edge) const {
  const Vector3 &from = vert_list_draw[edge.from], &to = vert_list_draw[edge.to];
  const Vec2 start{from.x, from.y}, end{to.x, to.y};
  // Edges that run into the depth are trimmed less for their length. With a gap of 40, a flat edge
  // of 100 loses 40 + 100 / 5 = 60 and gets length 50; one pointing straight along z loses about
  // 54, and its length is held at 0.
  const double trim = gap + from.Distance(to) / (std::abs(from.z - to.z) / 50 + 5);
  const double z = (from.z + to.z) / 2;

  battle_bullet_bone& bone = *edge.bone;
  bone.SetPosition(Position() + (start + end) * 0.5);
  bone.angle = Direction(start, end);
  bone.length = std::max(0.0, Distance(start, end) + 10 - trim);
  bone.type = type;
  bone.out = out;
  // On the wrong side of the arena's depth, a bone would hurt without being seen.
  bone.depth =
      out ? std::min(depth + z, kArenaDepth - 1) : std::max(kDepthInside + z, kArenaDepth + 1);
}

// The fields are set after OnCreate has run. `shape` has to be in place before the first begin
// step, which builds the bones from it.
battle_bullet_bone_3d& Battle_MakeBone3D(const Bone3DArgs& args) {
  auto& solid = Instance_Create<battle_bullet_bone_3d>(args._x, args._y);
  solid.anglex = args.angle_x;
  solid.angley = args.angle_y;
  solid.anglez = args.angle_z;
  solid.angxs = args.rotate_x;
  solid.angys = args.rotate_y;
  solid.angzs = args.rotate_z;
  solid.scalex = args.scale_x;
  solid.scaley = args.scale_y;
  solid.scalez = args.scale_z;
  solid.vspeed = args.vspeed;
  solid.hspeed = args.hspeed;
  solid.shape = args.shape;
  solid.type = args.type;
  solid.out = args.out;
  solid.duration = args.duration;
  solid.gap = args.gap;
  return solid;
}

}  // namespace mossgloom
