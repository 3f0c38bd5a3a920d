#include "battle/souls/battle_soul_blue.h"

#include "battle/bullets/battle_platform.h"
#include "battle/souls/afterimages.h"
#include "battle/souls/movement.h"
#include "core/asset_names.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "runtime/collision.h"
#include "runtime/input/input.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

/// On a side of the open area it keeps pressing this far past it, and is pulled back: that is how
/// it knows that the side is still there.
constexpr double kPressOnBoard = 1;
constexpr double kCutJumpSpeed = 1;  ///< what is left of a jump when its input is let go
constexpr double kAirJumpSpeed = 3, kAirJumpBoost = 2;
constexpr int kMostClimbs = 1000;  ///< pixels out of a platform, in one frame

bool IsWallBeyond(const Instance& soul, std::optional<Side> side) {
  return side && IsWalledIn(soul, *side, 1);
}

}  // namespace

/// Toward anything but the four directions there is no pull, and neither feet nor head.
struct battle_soul_blue::Gravity {
  Vec2 down{};
  std::optional<Side> feet{}, head{};
  double sprite_angle = 0;
};

battle_soul_blue::Gravity battle_soul_blue::GetGravity() const {
  if (Near(dir, 270)) return {{0, 1}, kBottomSide, kTopSide, 0};
  if (Near(dir, 90)) return {{0, -1}, kTopSide, kBottomSide, 180};
  if (Near(dir, 0)) return {{1, 0}, kRightSide, kLeftSide, 90};
  if (Near(dir, 180)) return {{-1, 0}, kLeftSide, kRightSide, -90};
  return {};
}

void battle_soul_blue::OnCreate() {
  Base::OnCreate();
  image.color = kBlue;
  dir = 270;
  _afterimages.Start({.after = 3, .every = 10});
}

void battle_soul_blue::OnStep() {
  Base::OnStep();
  const Gravity pull = GetGravity();
  if (!pull.feet) return;
  image.angle = pull.sprite_angle;
  if (!IsSteered()) return;
  MoveBy(*this, pull.down * move);
  Steer(pull);
}

void battle_soul_blue::Steer(const Gravity& pull) {
  for (const Side side : kAllSides) {
    if (side == pull.feet || !Input_IsHeld(kSideInputs[side])) continue;
    if (side == pull.head) {
      HoldJump();
      continue;
    }
    const Vec2 stride = kSideNormals[side] * (Player_GetSpdTotal() * kSubStep);
    for (int steps = CountSubSteps(5); steps > 0; --steps) {
      if (!IsWalledIn(*this, side)) {
        MoveBy(*this, stride);
      } else if (pull.down.x == 0) {
        x = previous_position.x;
      } else {
        y = previous_position.y;
      }
    }
  }
}

void battle_soul_blue::HoldJump() {
  if (move < 0) move += gravity_jump;
  if (jump_state != JumpState::Standing) return;
  move = -jump_speed;
  jump_state = JumpState::Rising;
}

void battle_soul_blue::OnEndStep() {
  CatchDeath();
  if (IsSoulInArena()) Settle(GetGravity());
  if (IsSteered()) {
    RidePlatform();
    Global().moving = CountsAsMoving();
  }
  if (jump_state == JumpState::Standing) CD = false;
  if (canying && jump_state == JumpState::InAir && !CD && Key('Z').IsPressed()) JumpInAir();
}

void battle_soul_blue::Settle(const Gravity& pull) {
  const Confinement confinement(Position(), ProbesOf(*this));
  const bool open_below = pull.feet && confinement.IsOpen(*pull.feet);
  const bool open_above = pull.head && confinement.IsOpen(*pull.head);

  CheckSupport(pull, open_below);
  if (jump_state != JumpState::Standing) CheckRise(pull, open_above);
  if (jump_state == JumpState::InAir) Fall(pull, open_below);
  if (on_platform) ClimbOutOfPlatform(pull.down);
  // Its feet are always put back, or it would sink and jitter while it is pushed into a corner.
  SetPosition(confinement.CorrectInTurn(Position(), pull.feet));
}

void battle_soul_blue::CheckSupport(const Gravity& pull, bool open_below) {
  if (!IsWallBeyond(*this, pull.feet)) on_block = false;
  if (open_below) on_board = false;
  // Looked up anew, because a turn may replace the platform under it in every frame.
  inst_plat = on_platform ? Collision_With<battle_platform>(*this, pull.down) : nullptr;
  if (!inst_plat) on_platform = false;

  if (jump_state == JumpState::Standing && !on_block && !on_board && !on_platform) {
    jump_state = JumpState::InAir;
    move = 0;
  }
}

void battle_soul_blue::CheckRise(const Gravity& pull, bool open_above) {
  if (!open_above || IsWallBeyond(*this, pull.head)) {
    jump_state = JumpState::InAir;
    if (!impact) move = 0;
  }
  if (jump_state != JumpState::Rising) return;
  if (Input_IsReleased(kSideInputs[*pull.head])) {
    jump_state = JumpState::InAir;
    move = -kCutJumpSpeed;
  }
  if (move > 0 || Near(move, 0)) jump_state = JumpState::InAir;
}

void battle_soul_blue::Fall(const Gravity& pull, bool open_below) {
  move = move <= max_speed ? move + gravity_fall : max_speed;
  if (IsWallBeyond(*this, pull.feet)) Land(on_block, 0);
  if (!open_below) Land(on_board, kPressOnBoard);
  inst_plat = Collision_With<battle_platform>(*this, pull.down);
  if (inst_plat && CanLandOnPlatform()) Land(on_platform, 0);
}

void battle_soul_blue::Land(bool& support, double resting_move) {
  support = true;
  jump_state = JumpState::Standing;
  move = resting_move;
  if (!impact) return;
  impact = false;
  Sound_Play(snd_dong);
  Camera_Shake({.x = 8, .y = 8, .speed_x = 1, .speed_y = 1, .random_x = true, .random_y = true});
}

bool battle_soul_blue::CanLandOnPlatform() const {
  // The oldest platform's opacity decides for all of them.
  return move > 0 && Near(The<battle_platform>().alpha, 1);
}

void battle_soul_blue::ClimbOutOfPlatform(Vec2 down) {
  // Under upright gravity it ends up touching the platform; under sideways gravity, a pixel off.
  const Vec2 clearance{down.x, down.x};
  for (int i = 0; i < kMostClimbs && Collision_Overlap(*this, *inst_plat, clearance); ++i) {
    MoveBy(*this, down * -1);
  }
}

bool battle_soul_blue::IsBorneBy(const Instance& platform) const {
  if (on_platform && inst_plat) return &platform == inst_plat.Get();
  // When the one that it stood on is gone, or while it lands, it is the one that its end step is
  // going to find under it.
  if (!on_platform && !(jump_state == JumpState::InAir && CanLandOnPlatform())) return false;
  return &platform == Collision_With<battle_platform>(*this, GetGravity().down);
}

void battle_soul_blue::RidePlatform() {
  if (jump_state != JumpState::Standing || !on_platform || !inst_plat || !inst_plat->sticky) return;
  MoveBy(*this, inst_plat->Position() - inst_plat->previous_position);
}

bool battle_soul_blue::CountsAsMoving() const {
  if (jump_state == JumpState::Standing) return HasMoved();
  // A plain fall is not the player's doing.
  return jump_state == JumpState::Rising ||
         (!Near(x, previous_position.x) && !Near(y, previous_position.y));
}

void battle_soul_blue::JumpInAir() {
  Sound_Play(snd_ding);
  CD = true;
  move = move > -kAirJumpSpeed ? -kAirJumpSpeed : move - kAirJumpBoost;
}

void battle_soul_blue::LeaveAfterimage() const {
  if (canying) Instance_Create<battle_soul_moving_1>(x, y);
}

void BlueSoulControl(double dir, double move) {
  Battle_SetSoul<battle_soul_blue>();
  auto& soul = The<battle_soul_blue>();
  soul.impact = true;
  soul.dir = dir;
  soul.move = move;
  soul.jump_state = JumpState::InAir;
}

}  // namespace mossgloom
