// The soul running off to the left after a successful flight. The battle ends once it is gone.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_result_flee : public Instance {
  OBJECT_TYPE(battle_result_flee, Instance);

 public:
  void OnCreate() override;
  void OnOutsideRoom() override;

 private:
  void Finish();

  bool _ended = false;
  Timer _finish{*this, [this] { Finish(); }};
};

}  // namespace mossgloom
