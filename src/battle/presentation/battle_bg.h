// A glowing band across the whole screen, which sinks to the bottom and pulses there.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_bg : public Instance {
  OBJECT_TYPE(battle_bg, Instance);

 public:
  void OnCreate() override;
  void OnStep() override;

 private:
  double _phase = 0;
};

}  // namespace mossgloom
