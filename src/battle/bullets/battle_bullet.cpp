/*
 * Runs a bullet through its frame: the begin step starts its lifetime and places it, the step
 * tests it against the soul and then against shots, and the draw turns, colours and shows it. A
 * touch is reported as a soul event, while OnHit holds what a hit does. In follow mode its own
 * place lives in _x and _y, and the position is computed from them and the target.
 */
#include "battle/bullets/battle_bullet.h"

#include <utility>

#include "battle/boards/battle_board.h"
#include "battle/souls/battle_soul.h"
#include "battle/souls/battle_soul_yellow.h"
#include "core/asset_names.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/utilities.h"
#include "runtime/collision.h"
#include "runtime/draw/draw_scope.h"

namespace mossgloom {
namespace {

constexpr Color kBulletBlue = Rgb(20, 196, 255);

}  // namespace

void battle_bullet::OnCreate() {
  depth = kDepthInside;
  _x = x;
  _y = y;
}

void battle_bullet::OnBeginStep() {
  BeginLife();
  Follow();
}

bool battle_bullet::BeginLife() {
  // Waiting for the first begin step lets whoever made the bullet set `duration` after OnCreate
  // has run.
  if (std::exchange(_begun, true)) return false;
  _lifetime.Start(ToInt(duration));
  return true;
}

void battle_bullet::Follow() {
  if (!follow) {
    // Refreshed in every step without following, so that the latest place and speed are at hand
    // when it begins.
    _x = x;
    _y = y;
    _drift = {hspeed, vspeed};
    return;
  }
  ReadFollowTarget();
  if (!std::exchange(processed, true)) {
    // The speed lives on in _drift, which moves _x and _y; left in place, it would move the bullet
    // a second time.
    hspeed = vspeed = 0;
    center_x = follow_x;
    center_y = follow_y;
  }
  _x += _drift.x;
  _y += _drift.y;
  // If the target has moved by (0, -20) without turning and the drift is (2, 0), the bullet ends
  // up 2 to the right and 20 higher after the first such step.
  SetPosition(RotateAround({center_x, center_y}, {_x, _y}, {follow_x, follow_y}, follow_angle));
}

void battle_bullet::ReadFollowTarget() {
  if (follow_board) follow_target = Instance_First<battle_board>();
  // Without a target the last values stay, so the bullet goes on around the point last followed.
  if (!follow_target) return;
  follow_x = follow_target->x;
  follow_y = follow_target->y;
  follow_angle = FollowedAngle(*follow_target);
}

void battle_bullet::OnStep() {
  TouchSoul();
  TouchShot();
}

void battle_bullet::TouchSoul() {
  if (Collision_With<battle_soul>(*this)) Battle_CallSoulEventBulletCollision(*this);
}

void battle_bullet::TouchShot() {
  // TouchSoul may just have destroyed a yellow bullet through OnHit, and a bullet that is gone
  // must not use up a shot.
  if (type != BulletType::Yellow || !Exists()) return;
  if (Instance* shot = Collision_With<battle_soul_yellow_bullet>(*this)) {
    shot->Destroy();
    Destroy();
  }
}

void battle_bullet::OnHit(battle_soul& /*soul*/) {
  Battle_CallSoulEventHurt();
  if (type == BulletType::Yellow) Destroy();
}

void battle_bullet::ApplyKarma() const {
  const bool moving = Global().moving != 0;
  switch (type) {
    case BulletType::White:
    case BulletType::Yellow: Player_HurtKr(); break;
    case BulletType::Blue:
    case BulletType::HiddenBlue:
      if (moving) Player_HurtKr();
      break;
    case BulletType::Orange:
    case BulletType::HiddenOrange:
      if (!moving) Player_HurtKr();
      break;
    case BulletType::Green: Player_Heal(1); break;
    case BulletType::Fatal:
      if (moving) break;
      Player_SetHpMax(0);
      Player_SetHp(0);
      Player_SetKr(0);
      break;
  }
}

void battle_bullet::OnOutsideRoom() {
  if (Near(auto_destroy, 1)) Destroy();
}

void battle_bullet::OnDraw() {
  // A bullet that has not moved has no direction to take, so it keeps its angle. Moving right,
  // with the default offset, gives 180.
  if (point_at && Position() != previous_position) {
    angle = Direction(previous_position, Position()) + angle_offset;
  }
  if (follow) {
    // The bullet's own turn adds up apart from the target's, and their sum replaces any angle set
    // above: _angle 10, rotate 5 and follow_angle 90 give 105.
    _angle += rotate;
    angle = _angle + follow_angle;
  } else {
    angle += rotate;
  }
  image.angle = angle;
  Tint();
  // Brings the depth in line when `out` was written directly instead of through SetOut.
  SetOut(out);

  if (out) {
    DrawSelf();
  } else {
    const DrawScope clipped(Battle_GetBoardSurface());
    DrawSelf();
  }
}

void battle_bullet::Tint() {
  switch (type) {
    case BulletType::White: image.color = kWhite; break;
    case BulletType::Blue: image.color = kBulletBlue; break;
    case BulletType::Orange:
    case BulletType::Fatal: image.color = kBulletOrange; break;
    case BulletType::Green: image.color = kGreen; break;
    case BulletType::Yellow: image.color = kYellow; break;
    case BulletType::HiddenBlue:
    case BulletType::HiddenOrange: break;
  }
}

void battle_bullet_test::OnCreate() {
  Base::OnCreate();
  image.sprite = spr_default;
  image.scale_x = image.scale_y = 20;
}

bool Battle_IsBulletValid(const ObjectRef& object) {
  // Compares one base type for equality and does not search further up from there.
  return GetObjectBase(object.GetType()) == &battle_bullet::Type();
}

double FollowedAngle(Instance& target) {
  // The lookup goes by name, so targets of unrelated types work if they register such a field.
  // Renaming it in a type's field list would silently switch to the drawn rotation.
  const Field* field = target.GetType().FindField("angle");
  return field ? field->get(target) : target.image.angle;
}

}  // namespace mossgloom
