// The green soul, which cannot move, and the shield that it turns against arrows.
#pragma once

#include "battle/souls/battle_soul.h"

namespace mossgloom {

enum class ShieldTurning {
  Snap,        ///< a press swings it all the way
  Continuous,  ///< it turns while an arrow input is held
};

class battle_soul_green : public battle_soul {
  OBJECT_TYPE(battle_soul_green, battle_soul, FIELD(type));

 public:
  void OnCreate() override;
  void OnDestroy() override;

  ShieldTurning type = ShieldTurning::Continuous;  ///< handed to the shield when that is made
};

/// The shield. It faces `image.angle`; frame 1 of its sprite is the flash of a hit.
class soul_block : public Instance {
  // A tween of plain "moving" would reach the global of that name.
  OBJECT_TYPE(soul_block, Instance, FIELD(type), FIELD(soul_block::moving));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;

  ShieldTurning type = ShieldTurning::Continuous;
  double moving = 0;  ///< runs from 1 to 0 during a snap turn

 private:
  void TurnBySnap(double slowness);
  void TurnContinuously(double slowness);
};

}  // namespace mossgloom
