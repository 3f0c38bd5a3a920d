// The blue soul: it falls toward `dir`, stands on sides, walls and platforms, and jumps.
#pragma once

#include "battle/souls/battle_soul.h"

namespace mossgloom {

class battle_platform;

enum class JumpState {
  Standing,
  Rising,  ///< with the jump input still held
  InAir,
};

class battle_soul_blue : public battle_soul {
  OBJECT_TYPE(battle_soul_blue, battle_soul, FIELD(move), FIELD(gravity_jump), FIELD(gravity_fall),
              FIELD(jump_speed), FIELD(max_speed));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  bool IsBorneBy(const Instance& platform) const override;

  double move = 0;  ///< pixels per frame along gravity
  JumpState jump_state = JumpState::Standing;
  bool impact = false;  ///< the next landing thumps
  bool on_block = false, on_board = false, on_platform = false;
  Handle<battle_platform> inst_plat;

  double gravity_jump = 0.15, gravity_fall = 0.15;  ///< added to `move` in each frame
  double jump_speed = 4.8, max_speed = 20;
  bool CD = false;  ///< "cooldown": the extra jump that `canying` allows is used up until it lands

 private:
  struct Gravity;

  Gravity GetGravity() const;

  void Steer(const Gravity& pull);
  void HoldJump();

  /// Decides whether it stands, rises or falls, and keeps it in the open area.
  void Settle(const Gravity& pull);
  void CheckSupport(const Gravity& pull, bool open_below);
  void CheckRise(const Gravity& pull, bool open_above);
  void Fall(const Gravity& pull, bool open_below);
  void Land(bool& support, double resting_move);
  bool CanLandOnPlatform() const;
  void ClimbOutOfPlatform(Vec2 down);

  void RidePlatform();
  bool CountsAsMoving() const;
  void JumpInAir();
  void LeaveAfterimage() const;

  Timer _afterimages{*this, [this] { LeaveAfterimage(); }};
};

/// Makes the soul blue and slams it toward `dir`, starting at `move` pixels per frame.
void BlueSoulControl(double dir, double move = 10);

}  // namespace mossgloom
