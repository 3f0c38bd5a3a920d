/*
 * Splits the aqua soul's movement between the soul and a companion that is created and destroyed
 * with it. In proximity mode the companion lets the soul move while a bullet meets the ring, and
 * follows it in the end step. In cursor mode the roles are reversed: the arrows move the
 * companion, and the soul jumps to it when they are released.
 */
#include "battle/souls/battle_soul_aqua.h"

#include "battle/boards/battle_board.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/souls/movement.h"
#include "battle/souls/soul_ring.h"
#include "core/asset_names.h"
#include "runtime/collision.h"
#include "runtime/draw/draw.h"

namespace mossgloom {
namespace {

bool IsBulletInRing(Vec2 centre) {
  return Instance_Find<battle_bullet>([=](const battle_bullet& bullet) {
    return Collision_BoundsMeetCircle(bullet, centre, kSoulRingRadius);
  });
}

}  // namespace

void battle_soul_aqua::OnCreate() {
  Base::OnCreate();
  image.color = kCyan;
  Instance_Create<soul_auxiliary>(x, y, kSoulRingDepth);
}

void battle_soul_aqua::OnStep() {
  Base::OnStep();
  if (type == AquaMode::Proximity && IsSteered()) MoveFreely(*this);
}

// The companion looks up the aqua soul in its step, so it must not outlive it.
void battle_soul_aqua::OnDestroy() { Instance_DestroyAll<soul_auxiliary>(); }

void soul_auxiliary::OnCreate() {
  image.sprite = spr_battle_soul;  // never drawn: it gives the cursor its probes
}

void soul_auxiliary::OnStep() {
  auto& soul = The<battle_soul_aqua>();
  if (soul.type == AquaMode::Proximity) {
    // Written anew in each step, so in this mode a value of `moveable` set elsewhere does not
    // last.
    soul.moveable = IsBulletInRing(Position());
  } else {
    StepCursor(soul);
  }
}

void soul_auxiliary::StepCursor(battle_soul_aqua& soul) {
  if (IsSoulInArena()) PushOutOfWalls(*this);
  if (!soul.IsSteered()) return;
  MoveFreely(*this);
  if (!IsAnyArrowHeld()) soul.SetPosition(Position());
}

void soul_auxiliary::OnEndStep() {
  const auto& soul = The<battle_soul_aqua>();
  if (soul.type == AquaMode::Proximity) {
    SetPosition(soul.Position());
  } else if (IsSoulInArena()) {
    ConfineStaged(*this, ProbesOf(soul));
  }
}

void soul_auxiliary::OnDraw() {
  if (The<battle_soul_aqua>().type != AquaMode::Proximity) return;
  const DrawScope scope(Battle_GetBoardSurface());
  Draw_CircleOutline(Position(), kSoulRingRadius, kCyan);
}

}  // namespace mossgloom
