/*
 * Wraps the engine calls for speech, sound, board, fader and camera in the short forms that turns
 * use. None of these helpers keeps state, so the black of BeginCut stays until something lowers
 * the fader's alpha again, as EndCut does.
 */
#include "fight/turns/turn_kit.h"

#include "battle/presentation/battle_dialog_enemy.h"

namespace mossgloom {

void Say(std::string_view speech) {
  Battle_Dialog_Enemy_Add({.x = 420, .y = 100, .text = std::string(speech)});
}

void StartMusic(SoundId music) { Sound_Restart(music, {.loop = true}); }

void SizeBoard(double half_width, double half_height, double frames) {
  Battle_SetBoardSize({half_height, half_height, half_width, half_width, frames});
}

void BeginCut() {
  Sound_Play(snd_noise);
  The<fader>().color = kBlack;
  The<fader>().alpha = 1;
}

void EndCut() { The<fader>().alpha = 0; }

void Thud(double jolt) {
  Sound_Play(snd_dong);
  Camera_vibration(jolt);
}

// Anim_Create takes a distance, not an end value: from 70 to 40 becomes a start of 70 and a change
// of -30.
void Tween(const AnimTarget& target, const VarName& field, const Change& change) {
  Anim_Create(target, field,
              {.tween_type = change.pace.tween,
               .ease_type = change.pace.ease,
               .start = change.from,
               .change = change.to - change.from,
               .duration = change.over,
               .delay = change.delay});
}

}  // namespace mossgloom
