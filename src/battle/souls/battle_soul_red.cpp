/*
 * Moves with the held arrows while the soul is steered; meanwhile a repeating timer leaves
 * afterimages, but only at those ticks that find `canying` set.
 */
#include "battle/souls/battle_soul_red.h"

#include "battle/souls/afterimages.h"
#include "battle/souls/movement.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

void battle_soul_red::OnCreate() {
  Base::OnCreate();
  image.color = kRed;
  _afterimages.Start({.after = 3, .every = 3});
}

void battle_soul_red::OnStep() {
  Base::OnStep();
  if (IsSteered()) MoveFreely(*this);
}

void battle_soul_red::LeaveAfterimage() const {
  if (canying) Instance_Create<battle_soul_moving_2>(x, y);
}

}  // namespace mossgloom
