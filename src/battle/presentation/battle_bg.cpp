/*
 * Stretches a sprite into a band, slides it to the screen's bottom edge in 120 frames and makes
 * its height swing.
 */
#include "battle/presentation/battle_bg.h"

#include "core/anim/anim.h"
#include "core/asset_names.h"

namespace mossgloom {

void battle_bg::OnCreate() {
  depth = -100;
  image.sprite = spr_battle_band;
  image.scale_x = 1000;
  Anim_Create(*this, "y", {.start = y, .change = kScreenSize.height - y, .duration = 120});
}

void battle_bg::OnStep() {
  _phase += 0.2;
  // The height swings between 0.7 and 1.3; the angle grows by 0.04 a frame, so one pulse takes
  // about 157 frames.
  image.scale_y = 1 - 0.3 * std::sin(_phase / 5);
}

}  // namespace mossgloom
