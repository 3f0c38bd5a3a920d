// The status line under the board: name, level, and the bars of HP and karma.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_ui : public Instance {
  OBJECT_TYPE(battle_ui, Instance);

 public:
  void OnCreate() override;
  void OnDraw() override;
};

}  // namespace mossgloom
