// The number that hops over an enemy who was struck, and the HP bar that shrinks beneath it.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

/// Its creator sets the fields; it shows from the next frame on.
class battle_damage : public Instance {
  OBJECT_TYPE(battle_damage, Instance, FIELD(yscale), FIELD(alpha), FIELD(_bar_hp));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;

  double damage = 0;  ///< 0 or less shows as a miss
  Color color = kRed;
  int display_time = 60;
  double yscale = 1, alpha = 1;

  bool bar_visible = true;
  double bar_width = 100;
  double bar_hp_max = 0, bar_hp_original = 0, bar_hp_target = 0;
  double bar_duration = 45;
  double _bar_hp = 0;  ///< what the bar shows now

 private:
  void Show();
  void DrawDigits() const;

  Timer _show{*this, [this] { Show(); }};
  Timer _remove{*this, [this] { Destroy(); }};
};

}  // namespace mossgloom
