// The red heart that points at the selected option of a choice or a menu.
#pragma once

#include "core/asset_names.h"
#include "runtime/draw/draw.h"

namespace mossgloom {

inline void Draw_HeartCursor(Vec2 centre) {
  Draw_Sprite(spr_battle_soul, centre.x, centre.y, {.color = kRed});
}

}  // namespace mossgloom
