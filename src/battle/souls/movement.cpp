/*
 * Moves things by many tiny offsets and tests the walls before each, so that nothing jumps through
 * a wall or stops far from it. The tests use four probes, one at the middle of each sprite side,
 * and the order of Side indexes probes, normals, inputs and strides alike.
 */
#include "battle/souls/movement.h"

#include <algorithm>

#include "battle/battle_flow.h"
#include "battle/block.h"
#include "core/player/player.h"
#include "runtime/collision.h"

namespace mossgloom {
namespace {

constexpr double kPushOut = 0.01;
constexpr int kMostPushesOut = 100'000;  ///< for each probe, in one frame

}  // namespace

bool IsSoulInArena() {
  const BattleState state = Battle_GetState();
  return state == BattleState::TurnPreparation || state == BattleState::Turn;
}

Probes ProbesOf(const Instance& mover) {
  const double half_width = mover.SpriteWidth() / 2, half_height = mover.SpriteHeight() / 2;
  return {{{-half_width, 0}, {half_width, 0}, {0, -half_height}, {0, half_height}}};
}

bool IsWalledIn(const Instance& mover, Side side, double beyond) {
  return Instance_Exists<block>() && Collision_At<block>(mover.Position() + ProbesOf(mover)[side] +
                                                         kSideNormals[side] * beyond);
}

void PushOutOfWalls(Instance& mover) {
  // Each probe in a wall is backed out by 0.01 pixels at a time. The limit allows 1000 pixels, and
  // keeps a mover that finds no way out from looping forever.
  for (const Side side : {kRightSide, kLeftSide, kBottomSide, kTopSide}) {
    for (int i = 0; i < kMostPushesOut && IsWalledIn(mover, side); ++i) {
      MoveBy(mover, kSideNormals[side] * -kPushOut);
    }
  }
}

int CountSubSteps(double per_speed) {
  // With the default of 10, a speed total of 2 gives 20 sub-steps, or 10 with cancel held.
  return ToInt(per_speed * Player_GetSpdTotal() / (Input_IsHeld(INPUT_CANCEL) ? 2 : 1));
}

void MoveFreely(Instance& mover, const Strides& strides) {
  std::array<bool, 4> held{};
  std::ranges::transform(kSideInputs, held.begin(), Input_IsHeld);
  if (held == std::array<bool, 4>{}) return;

  const bool walls = Instance_Exists<block>();
  for (int steps = CountSubSteps(); steps > 0; --steps) {
    for (const Side side : {kTopSide, kBottomSide, kLeftSide, kRightSide}) {
      // Each side is tested on its own, so a wall on one side still lets the soul slide along it.
      if (!held[side] || (walls && IsWalledIn(mover, side))) continue;
      MoveBy(mover, kSideNormals[side] * strides[side]);
    }
  }
}

bool IsAnyArrowHeld() { return std::ranges::any_of(kSideInputs, Input_IsHeld); }

}  // namespace mossgloom
