// The root of the panels on which an attack is aimed. It fills the board and is clipped to it.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_menu_fight : public Instance {
  OBJECT_TYPE(battle_menu_fight, Instance);

 public:
  void OnCreate() override;
  void OnDraw() override;

  // The menus run these as the attack goes through its stages.
  virtual void OnAttackAnim() {}
  virtual void OnDamageShow() {}
  virtual void OnFightEnd() {}
};

}  // namespace mossgloom
