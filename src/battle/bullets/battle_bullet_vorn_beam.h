// A blaster's beam. The blaster aims and sizes it in every drawn frame.
#pragma once

#include "battle/bullets/battle_bullet.h"

namespace mossgloom {

class battle_bullet_vorn_beam : public battle_bullet {
  OBJECT_TYPE(battle_bullet_vorn_beam, battle_bullet);

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;
  void OnHit(battle_soul& soul) override;

  bool hurtable = false;  ///< it is thick and bright enough to hurt
};

}  // namespace mossgloom
