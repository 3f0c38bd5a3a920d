// The yellow soul, its shots, which destroy yellow bullets, and the mark that it aims at.
#pragma once

#include "battle/souls/battle_soul.h"

namespace mossgloom {

enum class YellowMode {
  ShootUp,  ///< confirm shoots straight up
  Aim,      ///< it faces the target, and only taps shoot
};

class battle_soul_yellow : public battle_soul {
  OBJECT_TYPE(battle_soul_yellow, battle_soul, FIELD(type));

 public:
  void OnCreate() override;
  void OnTap(Vec2 room_position) override;
  void OnStep() override;
  void OnDestroy() override;

  YellowMode type = YellowMode::ShootUp;

 private:
  void Shoot(double shot_angle) const;
};

/// The shot. Unturned, it flies up.
class battle_soul_yellow_bullet : public Instance {
  OBJECT_TYPE(battle_soul_yellow_bullet, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnOutsideRoom() override { Destroy(); }
};

/// Follows the mouse.
class battle_soul_yellow_target : public Instance {
  OBJECT_TYPE(battle_soul_yellow_target, Instance);

 public:
  void OnCreate() override;
  void OnEndStep() override;

 private:
  void FollowMouse();
};

}  // namespace mossgloom
