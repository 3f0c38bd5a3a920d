/*
 * Adds free movement to the shared soul, at half pace to the left and one and a half to the right.
 */
#include "battle/souls/battle_soul_chang.h"

#include "battle/souls/movement.h"

namespace mossgloom {

void battle_soul_chang::OnCreate() {
  Base::OnCreate();
  image.color = kRed;
}

void battle_soul_chang::OnStep() {
  Base::OnStep();
  if (IsSteered()) MoveFreely(*this, {0.5 * kSubStep, 1.5 * kSubStep, kSubStep, kSubStep});
}

}  // namespace mossgloom
