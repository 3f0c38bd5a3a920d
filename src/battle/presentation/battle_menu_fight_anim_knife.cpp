/*
 * Plays the slice sound and shows the slash sprite as soon as it is created.
 */
#include "battle/presentation/battle_menu_fight_anim_knife.h"

#include "core/asset_names.h"
#include "runtime/sound.h"

namespace mossgloom {

void battle_menu_fight_anim_knife::OnCreate() {
  depth = -300;
  image.sprite = spr_battle_slice;
  Sound_Play(snd_slice);
}

}  // namespace mossgloom
