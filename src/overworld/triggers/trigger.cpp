/*
 * Turns overlap, tested in every step, into single enter and leave calls. Leaving does not clear
 * _triggered, so the area stays spent until other code clears it.
 */
#include "overworld/triggers/trigger.h"

#include "core/asset_names.h"
#include "runtime/collision.h"

namespace mossgloom {

void trigger::OnCreate() {
  image.sprite = spr_block;
  visible = false;
}

void trigger::OnStep() {
  const character* user = Instance_Find<character>([this](const character& it) {
    return (user_char == kNoCharId || it.char_id == user_char) && Collision_Overlap(*this, it);
  });
  if (!_triggered && user) {
    OnTriggerEnter();
    _collided_previous = true;
  } else if (_triggered && _collided_previous && !user) {
    OnTriggerLeave();
    _collided_previous = false;
  }
}

}  // namespace mossgloom
