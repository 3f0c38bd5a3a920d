// The red heart that points at the selected option of a choice or a menu.
#pragma once

#include "core/asset_names.h"
#include "runtime/draw/draw.h"

namespace mossgloom {

inline void Draw_HeartCursor(Vec2 centre, double scale = 1) {
  Draw_Sprite(spr_battle_soul, centre.x, centre.y,
              {.scale_x = scale, .scale_y = scale, .color = kRed});
}

}  // namespace mossgloom
