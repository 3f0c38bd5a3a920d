/*
 * Gives the green soul a shield, a separate object that is created and removed with it and copies
 * its position in each step. Depending on its type, the shield either starts a tween on a press or
 * turns a little in each frame while an arrow is held. Angles grow counterclockwise, with right at
 * 0 and up at 90.
 */
#include "battle/souls/battle_soul_green.h"

#include "battle/boards/battle_board.h"
#include "battle/bullets/battle_bullet_arrow.h"
#include "battle/souls/movement.h"
#include "battle/souls/soul_ring.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "runtime/collision.h"
#include "runtime/draw/draw.h"

namespace mossgloom {
namespace {

constexpr double kFacingUp = 90;
// In degrees per frame.
constexpr double kSnapSpeed = 20, kTurnSpeed = 4;

/// The turn that a press of this frame asks for. Between up and left it takes the short way.
std::optional<double> SnapFrom(double angle) {
  // The result is a change, not a target. From -180, up gives -90 and ends at -270, which faces
  // the same way as 90; the plain formula would give 270, the long way round.
  if (Input_IsPressed(INPUT_UP)) return Near(angle, -180) ? -90 : 90 - angle;
  if (Input_IsPressed(INPUT_LEFT)) return Near(angle, 90) ? 90 : -180 - angle;
  if (Input_IsPressed(INPUT_DOWN)) return -90 - angle;
  if (Input_IsPressed(INPUT_RIGHT)) return -angle;
  return std::nullopt;
}

struct Swing {
  double target;
  int sense;  ///< 1 counterclockwise, -1 clockwise, 0 when it cannot make up its mind
};

/// What the held arrows ask of a shield at an angle from -180 to 180.
std::optional<Swing> SwingFrom(double angle) {
  // The sign of the product picks the shorter way. At 45 it is positive, so the shield turns
  // counterclockwise; at -45 it is negative, so clockwise; at 0 it is zero, and the shield stays
  // put.
  if (Input_IsHeld(INPUT_LEFT)) return Swing{180, Sign((180 - angle) * angle)};
  if (Input_IsHeld(INPUT_UP)) return Swing{90, Sign((90 - angle) * (angle + 90))};
  if (Input_IsHeld(INPUT_RIGHT)) return Swing{0, Sign(-angle)};
  if (Input_IsHeld(INPUT_DOWN)) return Swing{-90, Sign((angle - 90) * (angle + 90))};
  return std::nullopt;
}

void MarkNextArrow() {
  auto* next = Instance_Find<battle_bullet_arrow>(
      [](const battle_bullet_arrow& arrow) { return arrow.type == BulletType::White; });
  if (next) next->image.frame = 1;
}

}  // namespace

void battle_soul_green::OnCreate() {
  Base::OnCreate();
  image.color = kGreen;
  Instance_Create<soul_block>(x, y, kSoulRingDepth).type = type;
}

void battle_soul_green::OnDestroy() { Instance_DestroyAll<soul_block>(); }

void soul_block::OnCreate() {
  image.sprite = spr_battle_soul_shield;
  image.speed = 0;
  image.angle = kFacingUp;
}

void soul_block::OnStep() {
  const auto& soul = The<battle_soul>();
  SetPosition(soul.Position());
  if (soul.moveable) {
    const double slowness = Input_IsHeld(INPUT_CANCEL) ? 2 : 1;
    if (type == ShieldTurning::Snap) {
      TurnBySnap(slowness);
    } else {
      TurnContinuously(slowness);
    }
    MarkNextArrow();
  }
  visible = IsSoulInArena();
  // A hidden shield is set upright, so it faces up when it next appears.
  if (!visible) image.angle = kFacingUp;
}

void soul_block::TurnBySnap(double slowness) {
  // A snap can end at -270 or 180. Both are renamed to the equal angles that SnapFrom tests for.
  if (Near(image.angle, -270)) image.angle = 90;
  if (Near(image.angle, 180)) image.angle = -180;
  const std::optional<double> change = SnapFrom(image.angle);
  // A press while `moving` has not run down to zero is dropped, not queued.
  if (!change || !Near(moving, 0)) return;

  // A tween reaches its end only over whole frames: short of it, the shield would stay busy.
  const double frames = std::abs(*change) / kSnapSpeed;
  // A quarter turn takes 90 / 20 = 4.5 frames, rounded up to 5, or 9 with cancel held.
  Anim_Create(*this, "image.angle",
              {.tween_type = ANIM_TWEEN_SINE,
               .ease_type = ANIM_EASE_INOUT,
               .start = image.angle,
               .change = *change,
               .duration = std::ceil(frames * slowness)});
  Anim_Create(*this, "soul_block::moving",
              {.start = 1, .change = -1, .duration = std::ceil(frames)});
}

void soul_block::TurnContinuously(double slowness) {
  double& angle = image.angle;
  // Brings the angle into the range that SwingFrom expects.
  if (angle > 180) angle -= 360;
  if (angle < -180) angle += 360;
  const std::optional<Swing> swing = SwingFrom(angle);
  if (!swing) return;
  const double step = kTurnSpeed / slowness;
  // Within one step it lands on the target: at 87, with a step of 4, it goes to 90 rather than
  // past it to 91.
  angle = std::abs(angle - swing->target) <= step ? swing->target : angle + step * swing->sense;
}

void soul_block::OnDraw() {
  const DrawScope scope(Battle_GetBoardSurface());
  DrawSelf();
  Draw_CircleOutline(Position(), kSoulRingRadius, The<battle_soul>().image.color);
}

}  // namespace mossgloom
