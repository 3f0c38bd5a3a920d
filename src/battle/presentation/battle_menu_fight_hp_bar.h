// The HP bar beside an enemy's name in the FIGHT target list. It goes when that list closes.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_menu_fight_hp_bar : public Instance {
  OBJECT_TYPE(battle_menu_fight_hp_bar, Instance);

 public:
  void OnCreate() override { depth = -700; }
  void OnStep() override;
  void OnDraw() override;

  int enemy_slot = -1;
  double width = 101;
  double hp_max = 0, hp = 0;
};

}  // namespace mossgloom
