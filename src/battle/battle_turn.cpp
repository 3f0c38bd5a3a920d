/*
 * Counts a turn's frames and switches off the battle's own countdown at its start.
 */
#include "battle/battle_turn.h"

#include "battle/battle_flow.h"

namespace mossgloom {

void battle_turn::OnStep() {
  if (start) OnFrame(++time);
}

void battle_turn::OnBegin() {
  start = true;
  Battle_SetTurnTime(kEndlessTurn);
}

}  // namespace mossgloom
