#include "battle/battle_turn.h"

namespace mossgloom {

void battle_turn::OnStep() {
  if (start) OnFrame(++time);
}

void battle_turn::OnBegin() { start = true; }

}  // namespace mossgloom
