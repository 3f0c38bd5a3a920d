// The uneven soul of the chase: free like the red one, but slow to the left and fast to the right.
#pragma once

#include "battle/souls/battle_soul.h"

namespace mossgloom {

class battle_soul_chang : public battle_soul {
  OBJECT_TYPE(battle_soul_chang, battle_soul);

 public:
  void OnCreate() override;
  void OnStep() override;
};

}  // namespace mossgloom
