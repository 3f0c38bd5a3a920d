// The slash that an attack draws across its target.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_menu_fight_anim_knife : public Instance {
  OBJECT_TYPE(battle_menu_fight_anim_knife, Instance);

 public:
  void OnCreate() override;
  void OnAnimationEnd() override { Destroy(); }
};

}  // namespace mossgloom
