/*
 * Builds the sign, Tolv and the save point on the base character, each adding its own answer to
 * being talked to. The sign's OnInteract marks the talk as begun and starts its text.
 */
#include "overworld/characters/char_sign.h"

#include "core/asset_names.h"
#include "core/player/player.h"
#include "overworld/windows/ui_save.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"

namespace mossgloom {

void char_sign::OnCreate() {
  Base::OnCreate();
  dir_locked = true;
}

void char_sign::OnInteract() {
  Base::OnInteract();
  Dialog_Add(text);
  Dialog_Start();
}

void char_tolv::OnCreate() {
  Base::OnCreate();
  char_id = 1;
  // Has to follow the base call, which locks the direction.
  dir_locked = false;
  SetViews(spr_char_tolv_up, spr_char_tolv_down, spr_char_tolv_right);
  text =
      "{face 1}{font 2}{color `white`}{voice 2}你好。&Hello."
      "{pause}{clear}{face_emotion 1}The lanterns are calling.&Goodbye!";
}

void char_tolv::OnStep() {
  Base::OnStep();
  // The dialog's absence marks the end of the talk. OnInteractEnd clears `interacting`, so this
  // happens once per talk.
  if (interacting && !Instance_Exists<ui_dialog>()) OnInteractEnd();
}

void char_tolv::OnInteractEnd() {
  dir = Facing::Down;
  Base::OnInteractEnd();
}

void char_save::OnCreate() {
  Base::OnCreate();
  for (const Facing facing : kFacings) {
    res_idle[facing].speed = res_move[facing].speed = res_talk[facing].speed = 1.0 / 3;
  }
}

void char_save::OnInteract() {
  if (!text.empty()) Base::OnInteract();
  Player_Heal(999);
  Sound_Play(snd_item_heal);
  Instance_Create<ui_save>();
}

}  // namespace mossgloom
