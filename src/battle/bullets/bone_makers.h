// Making plain bones: anywhere, standing on an edge of the board, or in pairs with a gap.
#pragma once

#include <array>
#include <optional>

#include "battle/bullets/battle_bullet_bone.h"
#include "battle/bullets/number.h"

namespace mossgloom {

struct BoneArgs {
  Number x = 0, y = 0;
  Number length = 0;
  Number hspeed = 0, vspeed = 0;
  BulletType color = BulletType::White;
  bool out = false;      ///< drawn over the arena, not clipped to it
  Number angle = 0;      ///< 0 lies, 90 stands
  Number rot = 0;        ///< degrees of turn in each frame
  Number destroy = 0;    ///< 1: destroyed when it leaves the room
  Number duration = -1;  ///< frames of life; 0 or less: no limit
  /// Follow mode. (x, y) is then a point of the unturned frame of the last of these that is given:
  /// the arena (by any `follow_board`), the target, or the point (follow_x, follow_y).
  bool obj = false;
  std::optional<bool> follow_board{};
  Handle<Instance> follow_target{};
  std::optional<double> follow_angle{};
  bool point = false, point_at = false;
  std::optional<double> follow_x{}, follow_y{};  ///< both or neither
};

battle_bullet_bone& Battle_MakeBone(const BoneArgs& args);

// Edge bones reach from a side of the board into it, and slide along that side. The arguments that
// they share with BoneArgs mean the same, and `follow` is its `obj`.

struct UprightBoneArgs {
  Number x = 0, length = 0, hspeed = 0;
  BulletType color = BulletType::White;
  bool out = false;
  Number rot = 0, destroy = 0, duration = -1;
  bool follow = false, follow_board = false;
  Handle<Instance> follow_target{};
  std::optional<double> follow_angle{};
  bool point = false, point_at = false;
  std::optional<double> follow_x{}, follow_y{};
};

battle_bullet_bone& Battle_MakeBoneTop(const UprightBoneArgs& args);
battle_bullet_bone& Battle_MakeBoneBottom(const UprightBoneArgs& args);

struct LyingBoneArgs {
  Number y = 0, length = 0, vspeed = 0;
  BulletType color = BulletType::White;
  bool out = false;
  Number rot = 0, destroy = 0, duration = -1;
  bool follow = false, follow_board = false;
  Handle<Instance> follow_target{};
  std::optional<double> follow_angle{};
  bool point = false, point_at = false;
  std::optional<double> follow_x{}, follow_y{};
};

battle_bullet_bone& Battle_MakeBoneLeft(const LyingBoneArgs& args);
battle_bullet_bone& Battle_MakeBoneRight(const LyingBoneArgs& args);

// Pairs: two edge bones from opposite sides, each `gap` shorter than its way to (x, y).
using BonePair = std::array<Handle<battle_bullet_bone>, 2>;

struct BoneRowArgs {
  Number x = 0, y = 0, vspeed = 0;
  BulletType type = BulletType::White;
  bool out = false;
  Number rotate = 0, gap = 0, destroy = 0, duration = -1;
  bool follow = false, follow_board = false;
  Handle<Instance> follow_target{};
  std::optional<double> follow_angle{};
  bool point = false, point_at = false;
  std::optional<double> follow_x{}, follow_y{};
};

/// The left bone, then the right one.
BonePair Battle_MakeBoneTwoH(const BoneRowArgs& args);

struct BoneColumnArgs {
  Number x = 0, y = 0, hspeed = 0;
  BulletType type = BulletType::White;
  bool out = false;
  Number rotate = 0, gap = 0, destroy = 0, duration = -1;
  bool follow = false, follow_board = false;
  Handle<Instance> follow_target{};
  std::optional<double> follow_angle{};
  bool point = false, point_at = false;
  std::optional<double> follow_x{}, follow_y{};
};

/// The top bone, then the bottom one.
BonePair Battle_MakeBoneTwoV(const BoneColumnArgs& args);

}  // namespace mossgloom
