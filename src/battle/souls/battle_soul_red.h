// The red soul, with which every battle starts: it moves freely.
#pragma once

#include "battle/souls/battle_soul.h"

namespace mossgloom {

class battle_soul_red : public battle_soul {
  OBJECT_TYPE(battle_soul_red, battle_soul);

 public:
  void OnCreate() override;
  void OnStep() override;

 private:
  void LeaveAfterimage() const;

  Timer _afterimages{*this, [this] { LeaveAfterimage(); }};
};

}  // namespace mossgloom
