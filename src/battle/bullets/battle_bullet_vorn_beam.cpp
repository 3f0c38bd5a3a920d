/*
 * Tests the soul only while the blaster's AimBeam has left `hurtable` set, but tests shots in
 * every step. Types beyond yellow are neither tinted nor cost karma.
 */
#include "battle/bullets/battle_bullet_vorn_beam.h"

#include "core/asset_names.h"

namespace mossgloom {
namespace {

/// The kinds after yellow mean nothing to a beam.
bool IsBeamType(BulletType type) { return type <= BulletType::Yellow; }

}  // namespace

void battle_bullet_vorn_beam::OnCreate() {
  Base::OnCreate();
  image.sprite = spr_battle_vorn_beam;
  depth = -1000;
  out = true;
}

void battle_bullet_vorn_beam::OnStep() {
  if (hurtable) TouchSoul();
  TouchShot();
}

void battle_bullet_vorn_beam::OnDraw() {
  if (IsBeamType(type)) Tint();
  depth = -999;
  DrawSelf();
}

void battle_bullet_vorn_beam::OnHit(battle_soul& /*soul*/) {
  if (IsBeamType(type)) ApplyKarma();
  // The blaster checks its handle before aiming, so the beam may end early.
  if (type == BulletType::Yellow) Destroy();
}

}  // namespace mossgloom
