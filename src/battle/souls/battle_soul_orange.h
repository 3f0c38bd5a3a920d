// The orange soul: it never stops, and the arrow keys only choose its heading.
#pragma once

#include "battle/souls/battle_soul.h"

namespace mossgloom {

class battle_soul_orange : public battle_soul {
  OBJECT_TYPE(battle_soul_orange, battle_soul);

 public:
  void OnCreate() override;
  void OnStep() override;

 private:
  void Advance();
  void LeaveAfterimage() const;

  Timer _afterimages{*this, [this] { LeaveAfterimage(); }};
};

}  // namespace mossgloom
