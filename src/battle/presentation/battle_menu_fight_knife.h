// The usual FIGHT panel: a mark sweeps across it, and strikes harder the nearer to the middle it
// stops.
#pragma once

#include "battle/presentation/battle_menu_fight.h"

namespace mossgloom {

class battle_menu_fight_knife : public battle_menu_fight {
  OBJECT_TYPE(battle_menu_fight_knife, battle_menu_fight, FIELD(_aim_x));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;
  void OnAttackAnim() override;
  void OnFightEnd() override;

  double _dir = 0;  ///< the mark's way: 0 to the right, 180 to the left
  bool _input_acceptable = true;
  double _aim_x = 0;
  int _aim_image = 0;

 private:
  void Strike();
  void Decide(double damage);

  Timer _blink{*this, [this] { _aim_image = 1 - _aim_image; }};
  Timer _remove{*this, [this] { Destroy(); }};
};

}  // namespace mossgloom
