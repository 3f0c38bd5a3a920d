/*
 * Moves a soul sprite left from the spot where the soul stood. Once it is outside the room, screen
 * and battle music fade together, and a timer then empties the dialog and stops the music.
 */
#include "battle/presentation/battle_result_flee.h"

#include "battle/menus/battle_box.h"
#include "battle/souls/battle_soul.h"
#include "core/asset_names.h"
#include "core/music.h"
#include "core/screen/fader.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr int kFadeFrames = 18;

}  // namespace

void battle_result_flee::OnCreate() {
  SetPosition(The<battle_soul>().Position());
  hspeed = -1.5;
  depth = -900;
  image.sprite = spr_battle_soul_flee;
  image.speed = 0.5;
  Sound_Play(snd_flee);
}

void battle_result_flee::OnOutsideRoom() {
  // The fade and the timer must start only once.
  if (_ended) return;
  _ended = true;
  Fader_Fade(kCurrentAlpha, 1, kFadeFrames);
  BGM_SetVolume(BGM_SLOT_BATTLE, 0, kFadeFrames);
  // Runs 20 frames against the 18 of the fade, so the music is not cut short.
  _finish.Start(kFadeFrames + 2);
}

void battle_result_flee::Finish() {
  // The controller leaves the room as soon as the battle box is empty.
  Battle_SetDialog("");
  BGM_Stop(BGM_SLOT_BATTLE);
}

}  // namespace mossgloom
