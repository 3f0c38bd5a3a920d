// The fading copies that the red, the blue and the orange soul leave behind.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

/// Gone after 20 frames, or as soon as there is no turn.
class soul_afterimage : public Instance {
  OBJECT_TYPE(soul_afterimage, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;
};

class battle_soul_moving_1 : public soul_afterimage {
  OBJECT_TYPE(battle_soul_moving_1, soul_afterimage);

 public:
  battle_soul_moving_1() { image.color = kBlue; }
};

class battle_soul_moving_2 : public soul_afterimage {
  OBJECT_TYPE(battle_soul_moving_2, soul_afterimage);

 public:
  battle_soul_moving_2() { image.color = kRed; }
};

/// The orange soul's: it shrinks as it fades.
class battle_soul_moving_effect : public soul_afterimage {
  OBJECT_TYPE(battle_soul_moving_effect, soul_afterimage);

 public:
  battle_soul_moving_effect() { image.color = Rgb(255, 160, 64); }

  void OnStep() override;
};

}  // namespace mossgloom
