#include "battle/block.h"

#include "battle/souls/battle_soul.h"
#include "battle/souls/movement.h"
#include "runtime/collision.h"

namespace mossgloom {
namespace {

constexpr double kPush = 0.1;
constexpr int kMostPushes = 10000;  ///< in one frame

}  // namespace

void block::OnStep() {
  // Outside a battle there is no soul, and no battle state to ask for.
  if (!pushSoulEnabled || !Instance_Exists<battle_soul>() || !IsSoulInArena()) return;
  const Vec2 push = Polar(kPush, pushSoulDirection + image.angle);
  for (int i = 0; i < kMostPushes && Collision_With<battle_soul>(*this); ++i) {
    for (battle_soul& soul : Instance_All<battle_soul>()) MoveBy(soul, push);
  }
}

}  // namespace mossgloom
