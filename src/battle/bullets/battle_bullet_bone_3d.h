// A solid that tumbles in space, with a bone for each of its edges.
#pragma once

#include <vector>

#include "battle/bullets/battle_bullet_bone.h"
#include "battle/bullets/number.h"
#include "battle/bullets/wireframes.h"

namespace mossgloom {

class battle_bullet_bone_3d : public battle_bullet {
  OBJECT_TYPE(battle_bullet_bone_3d, battle_bullet, FIELD(anglex), FIELD(angley), FIELD(anglez),
              FIELD(angxs), FIELD(angys), FIELD(angzs), FIELD(scalex), FIELD(scaley), FIELD(scalez),
              FIELD(gap));

 public:
  struct Edge {
    int from = 0, to = 0;
    Handle<battle_bullet_bone> bone;
  };

  void OnCreate() override;
  void OnBeginStep() override;
  void OnStep() override;
  void OnDraw() override {}
  void OnDestroy() override;

  SolidShape shape = SolidShape::Cube;
  double anglex = 0, angley = 0, anglez = 0;  ///< turns about the axes, made in this order
  double angxs = 0, angys = 0, angzs = 0;     ///< added to those in every step
  double scalex = 0, scaley = 0, scalez = 0;  ///< pixels for each unit of the model
  double gap = 40;                            ///< taken off every bone's length
  bool enable = false;                        ///< the bones have been made

  std::vector<Vector3> vert_list;       ///< the model
  std::vector<Vector3> vert_list_draw;  ///< scaled and turned: pixels from the position
  std::vector<Edge> edge_list;

 private:
  void TurnVertices();
  void PlaceBone(const Edge& edge) const;
};

struct Bone3DArgs {
  Number _x = 0, _y = 0;
  Number angle_x = 0, angle_y = 0, angle_z = 0;
  Number rotate_x = 0, rotate_y = 0, rotate_z = 0;  ///< degrees in each step
  Number scale_x = 0, scale_y = 0, scale_z = 0;
  Number vspeed = 0, hspeed = 0;
  SolidShape shape = SolidShape::Cube;
  BulletType type = BulletType::White;
  bool out = false;
  Number duration = -1;
  Number gap = 40;
};

battle_bullet_bone_3d& Battle_MakeBone3D(const Bone3DArgs& args);

}  // namespace mossgloom
