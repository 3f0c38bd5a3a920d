/*
 * Steps a menu choice and slides the cursor that shows it.
 */
#include "overworld/cursor.h"

#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "runtime/sound.h"

namespace mossgloom {

bool MoveChoice(int& choice, int count, InputId back, InputId forth) {
  const int next = choice + Input_PressedWay(back, forth);
  // The ends do not wrap: back from 0 would be -1, and is refused without a sound.
  if (next == choice || next < 0 || next >= count) return false;
  choice = next;
  Sound_Play(snd_menu_switch);
  return true;
}

void Glide(Instance& owner, const std::string& field, double target, double frames) {
  // Starting from the present value lets a glide that interrupts another go on without a jump.
  const double start = owner.GetType().FindField(field)->get(owner);
  Anim_Create(owner, field,
              {.tween_type = ANIM_TWEEN_CUBIC,
               .ease_type = ANIM_EASE_OUT,
               .start = start,
               .change = target - start,
               .duration = frames,
               .replace = true});
}

}  // namespace mossgloom
