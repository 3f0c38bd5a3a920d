/*
 * Calls the five wiring functions in turn, from core up to the overworld.
 */
#include "app/set_up.h"

namespace mossgloom {

void SetUpGame() {
  WireCore();
  WireText();
  WireBattle();
  WireFight();
  WireOverworld();
}

}  // namespace mossgloom
