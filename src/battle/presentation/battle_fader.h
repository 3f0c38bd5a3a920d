// The battle's own sheet of colour: over the enemy and the buttons, under the arena.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_fader : public Instance {
  OBJECT_TYPE(battle_fader, Instance, FIELD(color), FIELD(alpha));

 public:
  void OnCreate() override { depth = -400; }
  void OnDraw() override;

  Color color = kBlack;
  double alpha = 0;
};

/// From wherever it is now.
bool Battle_FadeFader(double alpha, double frames);

}  // namespace mossgloom
