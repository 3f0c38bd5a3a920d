/*
 * Fades each copy step by step, turns it with the present soul, and destroys it once it is
 * transparent or no turn exists.
 */
#include "battle/souls/afterimages.h"

#include "battle/battle_flow.h"
#include "battle/battle_turn.h"
#include "battle/souls/battle_soul.h"
#include "core/asset_names.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

constexpr double kFade = 0.05;  ///< in each frame

}  // namespace

void soul_afterimage::OnCreate() {
  image.sprite = spr_battle_soul;
  if (Battle_GetState() != BattleState::Turn) return;
  depth = kSoulDepth + 1;
  image.speed = 0;
}

void soul_afterimage::OnStep() {
  if (const battle_soul* soul = Instance_First<battle_soul>()) image.angle = soul->image.angle;
  image.alpha -= kFade;
  // Repeated subtraction of 0.05 may miss zero by a rounding error, hence the tolerant test.
  if (image.alpha < 0 || Near(image.alpha, 0) || !Instance_Exists<battle_turn>()) Destroy();
}

void battle_soul_moving_effect::OnStep() {
  // Shrinks at the rate of the fade, before the base step may destroy it.
  image.scale_x -= kFade;
  image.scale_y -= kFade;
  Base::OnStep();
}

}  // namespace mossgloom
