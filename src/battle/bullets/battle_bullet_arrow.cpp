/*
 * Tracks the arrow by distance and direction from the soul, not by x and y. Each step shortens the
 * distance and rebuilds the place from the soul's present position, so the arrow keeps closing in
 * on a soul that moves. It ends by hitting the soul or the shield, or by getting beyond `range`.
 */
#include "battle/bullets/battle_bullet_arrow.h"

#include "battle/souls/battle_soul_green.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/player/player.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr double kSwingDistance = 220;

}  // namespace

void battle_bullet_arrow::OnCreate() {
  Base::OnCreate();
  image.speed = 0;
  depth = -1000;
  collides_with = &soul_block::Type();
}

void battle_bullet_arrow::OnBeginStep() {
  if (BeginLife()) {
    image.frame = type == BulletType::White ? 0 : 2;
    _dir = _direction;
    if (follow) {
      _angle = _direction;
      _drift.x = hspeed;
    }
  }
  Follow();
}

void battle_bullet_arrow::OnStep() {
  Base::OnStep();
  const auto* soul = Instance_First<battle_soul>();
  if (!soul) return;

  _distance -= _speed;
  const Vec2 place = soul->Position() + Polar(_distance, _direction);
  (follow ? _x : x) = place.x;
  (follow ? _y : y) = place.y;
  image.sprite = spr_battle_arrow;  // not before, or it would show and hurt where it was made

  // The tween moves `_direction` away from `_dir`, which keeps the swing from being started again.
  // At the default speed, 500 falls to 220 after 140 steps.
  if (type != BulletType::White && _distance <= kSwingDistance && Near(_direction, _dir)) {
    Anim_Create(*this, "_direction", {ANIM_TWEEN_SINE, ANIM_EASE_INOUT, _direction, 180, 30});
  }
  // `_distance` goes negative once the arrow has passed the soul, hence the absolute value.
  if (std::abs(_distance) > range) Destroy();
}

void battle_bullet_arrow::OnCollision(Instance& shield) {
  Sound_Play(snd_ding);
  shield.image.frame = 1;
  Anim_Create(shield, "image.frame", {.start = 1, .change = -1, .duration = 1, .delay = 4});
  Destroy();
}

void battle_bullet_arrow::OnHit(battle_soul& /*soul*/) {
  Battle_CallSoulEventHurt();
  Player_Hurt(1);
  Destroy();
}

}  // namespace mossgloom
