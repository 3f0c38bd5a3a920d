/*
 * Runs a splash whose hint waits on a 30-frame timer, while the confirm key is polled in every
 * step and leads to the next room.
 */
#include "overworld/title/logo.h"

#include "core/asset_names.h"
#include "core/input.h"
#include "core/mobilekey.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/draw_text.h"
#include "runtime/objects/instances.h"
#include "runtime/room.h"
#include "runtime/sound.h"

namespace mossgloom {

void logo::OnCreate() {
  _show_hint.Start(30);
  Sound_Play(snd_logo);
  Instance_Create<mobilekey>();
}

void logo::OnStep() {
  // The hint's flag is not asked for, so the key works before the hint appears.
  if (Input_IsPressed(INPUT_CONFIRM)) Room_GotoNext();
}

void logo::OnDraw() {
  Draw_Sprite(spr_logo, 320, 240, {.scale_x = 2, .scale_y = 2});
  if (!_hint) return;
  Draw_Text(
      font_small, 320, 360, "[PRESS Z OR ENTER]",
      {.color = kGray, .halign = HAlign::Centre, .scale_x = 2, .scale_y = 2, .line_spacing = 9});
}

}  // namespace mossgloom
