// The root of all enemy turns: one attack, scripted by the frames since it began.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_turn : public Instance {
  OBJECT_TYPE(battle_turn, Instance);

 public:
  void OnStep() override;

  /// Right after the enemy made it: the time to set the board, the soul and the speech.
  virtual void OnSetup() {}
  virtual void OnSetupEnd() {}
  /// Starts the clock, with no time limit: the turn ends itself with Battle_EndTurn.
  virtual void OnBegin();
  /// The attack's timeline: runs in each step once the turn has begun, from frame 1.
  virtual void OnFrame(int /*frame*/) {}
  virtual void OnFinish() { Destroy(); }

  bool start = false;  ///< the turn has begun
  int time = 0;        ///< frames since then
};

}  // namespace mossgloom
