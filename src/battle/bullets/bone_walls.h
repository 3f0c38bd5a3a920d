// Walls of bones that flash a warning, rise into the board, stay a while and go back.
#pragma once

#include <optional>
#include <vector>

#include "battle/bullets/bone_circle.h"

namespace mossgloom {

/// As a wall's `stay`: it never goes back.
inline constexpr double kStayForever = -1;

struct BoneWallArgs {
  Number delay = 0;   ///< frames of warning
  Number height = 0;  ///< how far it rises
  Number stay = 0;    ///< roughly the frames for which it stays up
  BulletType type = BulletType::White;
  bool follow = false;  ///< it moves and turns with the arena
};

/// The bones are numbered from 1: the first handle is empty.
using BoneWall = std::vector<Handle<battle_bullet_bone>>;

BoneWall Battle_MakeBoneWallBottom(const BoneWallArgs& args);
BoneWall Battle_MakeBoneWallTop(const BoneWallArgs& args);
BoneWall Battle_MakeBoneWallLeft(const BoneWallArgs& args);
BoneWall Battle_MakeBoneWallRight(const BoneWallArgs& args);

struct RoundWallArgs {
  Number rotation = 0;  ///< degrees in each step
  Number gap = 0;       ///< radius of the circle that stays free
  BulletType type = BulletType::White;
  Number delay = 0;  ///< a negative one waits as long, but without the warning
  Number stay = kStayForever;
  std::optional<double> count{};  ///< of bones; left out, it suits the board's size
};

/// A ring around the whole board whose bones grow toward its centre.
bone_circle& Battle_MakeBoneWallRound(const RoundWallArgs& args);

}  // namespace mossgloom
