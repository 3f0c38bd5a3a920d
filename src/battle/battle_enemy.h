// The root of all enemies. The battle controller drives them through these hooks.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_enemy : public Instance {
  OBJECT_TYPE(battle_enemy, Instance);

 public:
  void OnCreate() override { depth = -200; }

  /// Just placed in a slot: the time to set that slot's name, ACT entries and so on.
  virtual void OnSlotAssign() {}
  virtual void OnBattleStart() {}

  virtual void OnMenuStart() {}
  virtual void OnMenuChange() {}
  virtual void OnChoiceChange() {}
  /// Every enemy gets it; the chosen one answers the choice and queues its lines.
  virtual void OnMenuEnd() {}

  virtual void OnDialogStart() {}
  virtual void OnDialogEnd() {}

  /// The time to make the turn object for the current turn number.
  virtual void OnPrepareStart() {}
  virtual void OnPrepareEnd() {}

  virtual void OnTurnStart() {}
  virtual void OnTurnEnd() {}

  virtual void OnBoardResetStart() {}
  virtual void OnBoardResetEnd() {}

  int _enemy_slot = -1;  ///< written by the controller; -1 while it has none
};

/// One of the hooks: `&battle_enemy::OnMenuStart`.
using EnemyHook = void (battle_enemy::*)();

}  // namespace mossgloom
