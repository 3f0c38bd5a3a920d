/*
 * Moves the soul freely and gives it two ways to shoot: upward on confirm, or toward a tapped
 * point. In aim mode, the soul turns each step toward a mark that is made on first need, follows
 * the mouse and is destroyed with the soul. A sprite angle of 0 means up for a shot, so directions
 * and angles differ by 90 degrees.
 */
#include "battle/souls/battle_soul_yellow.h"

#include "battle/souls/movement.h"
#include "core/asset_names.h"
#include "core/screen/border.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr double kShotDepth = kSoulDepth + 1;
constexpr double kShotSpeed = 8;
constexpr double kTargetSpin = 5;  ///< degrees per frame

// From the mouse's place to the game's picture within the framed layout.
constexpr Vec2 kFramedOrigin{100.0 / 3, 25};
// A mouse 80 pixels right of the framed origin and 40 below it gives (90, 45).
constexpr double kFramedScale = 9.0 / 8;

const Instance& FindOrMakeTarget() {
  if (const auto* target = Instance_First<battle_soul_yellow_target>()) return *target;
  return Instance_Create<battle_soul_yellow_target>(0, 0, kShotDepth);
}

}  // namespace

void battle_soul_yellow::OnCreate() {
  Base::OnCreate();
  image.color = kYellow;
  image.angle = 90;
}

void battle_soul_yellow::OnTap(Vec2 room_position) {
  if (!IsSteered()) return;
  // The shot adds the 90 degrees back, and so flies straight at the tapped point.
  image.angle = Direction(Position(), room_position) - 90;
  Shoot(image.angle);
}

void battle_soul_yellow::OnStep() {
  Base::OnStep();
  if (IsSteered()) MoveFreely(*this);
  // It aims with its tip.
  if (type == YellowMode::Aim) {
    // This comes after the movement, so the angle fits the soul's new place. With the target
    // straight above, at 90, it is 180, the same as when shooting up.
    image.angle = Direction(Position(), FindOrMakeTarget().Position()) + 90;
    return;
  }
  image.angle = 180;
  // 180 + 180 is a full turn, which leaves the shot unturned.
  if (IsSteered() && Input_IsPressed(INPUT_CONFIRM)) Shoot(image.angle + 180);
}

void battle_soul_yellow::OnDestroy() { Instance_DestroyAll<battle_soul_yellow_target>(); }

void battle_soul_yellow::Shoot(double shot_angle) const {
  Instance_Create<battle_soul_yellow_bullet>(x, y, kShotDepth).image.angle = shot_angle;
}

void battle_soul_yellow_bullet::OnCreate() {
  image.sprite = spr_battle_soul_shot;
  Sound_Play(snd_shoot);
  Sound_SetGain(snd_shoot, 0.5);
}

// Shoot sets the angle on the finished instance, so the motion is derived from it here and not in
// OnCreate.
void battle_soul_yellow_bullet::OnStep() { SetMotion(kShotSpeed, image.angle + 90); }

void battle_soul_yellow_target::OnCreate() {
  image.sprite = spr_battle_soul_target;
  // The target is made at (0, 0); this moves it to the mouse before its first end step.
  FollowMouse();
}

void battle_soul_yellow_target::OnEndStep() {
  FollowMouse();
  image.angle += kTargetSpin;
}

void battle_soul_yellow_target::FollowMouse() {
  const Vec2 mouse = Mouse_RoomPosition();
  SetPosition(Border_IsEnabled() ? (mouse - kFramedOrigin) * kFramedScale : mouse);
}

}  // namespace mossgloom
