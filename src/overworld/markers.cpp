/*
 * Applies each marker's settings to the music, border or camera.
 */
#include "overworld/markers.h"

#include "core/music.h"
#include "core/screen/border.h"
#include "core/screen/camera.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {

void hint_bgm::Apply() {
  // Returning here leaves the pitch alone too, so music that carries on keeps the one it has.
  if (!Sound_Exists(bgm) || (BGM_IsPlaying(bgm_slot) && BGM_GetAudio(bgm_slot) == bgm)) return;
  BGM_Play(bgm_slot, bgm);
  BGM_SetPitch(bgm_slot, pitch);
}

void hint_border::Apply() {
  if (Border_GetSprite() != sprite) Border_SetSprite(sprite);
}

void hint_half_size::Apply() { The<camera>().scale_x = The<camera>().scale_y = kOverworldZoom; }

}  // namespace mossgloom
