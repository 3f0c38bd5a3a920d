// An arrow of three pointed bones that meet at its tip.
#pragma once

#include <array>
#include <optional>

#include "battle/bullets/battle_bullet_bone.h"
#include "battle/bullets/number.h"

namespace mossgloom {

/// Its position is the tip, and its `angle` the direction from there along the shaft: an arrow that
/// points left has angle 0.
class bone_arrow : public battle_bullet {
  OBJECT_TYPE(bone_arrow, battle_bullet, FIELD(length), FIELD(scale), FIELD(extra_angle));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override {}
  void OnDestroy() override;

  void PlaceBones();

  double length = 50;       ///< of the shaft
  double scale = 0.4;       ///< a head's length as a part of the shaft's
  double extra_angle = 30;  ///< between the shaft and each head
  bool point = false;       ///< its bones are pointed whatever this says

 private:
  std::array<Handle<battle_bullet_bone>, 3> _bones;  ///< the shaft, then the heads
};

/// See BoneArgs and bone_arrow.
struct BoneArrowArgs {
  Number x = 0, y = 0, length = 0, hspeed = 0, vspeed = 0;
  BulletType color = BulletType::White;
  bool out = false;
  Number angle = 0;
  Number rot = 0;  ///< turns nothing, as the arrow itself is not drawn
  Number destroy = 0, duration = -1;
  Number scale = 0.5, extra_angle = 30;
  bool obj = false, follow_board = false;
  Number follow_angle = 0;
  bool point = false, point_at = false;
  std::optional<double> follow_x{}, follow_y{};
};

bone_arrow& Battle_MakeBoneArrow(const BoneArrowArgs& args);

}  // namespace mossgloom
