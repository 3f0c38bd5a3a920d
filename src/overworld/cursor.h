// Moving the cursors of the overworld's windows and of the shop.
#pragma once

#include "core/input.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

/// Lets those inputs move a choice within 0 to `count` - 1, with a sound. False when it stays.
bool MoveChoice(int& choice, int count, InputId back, InputId forth);

/// Tweens a field from its present value to another, in place of any earlier tween of it.
void Glide(Instance& owner, const std::string& field, double target, double frames = 1);

}  // namespace mossgloom
