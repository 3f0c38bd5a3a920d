/*
 * Draws the splash and the closing texts at fixed places, all measured from kEndScreenX.
 */
#include "fight/end_screen.h"

#include "core/asset_names.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/draw_text.h"

namespace mossgloom {

void DrawEndScreen() {
  Draw_Sprite(spr_bg_splash, kEndScreenX, 0);
  for (double y = 35; const std::string_view title : kEndTitles) {
    Draw_Text(font_menu, kEndScreenX + 256, y, title, {.scale_x = 2, .scale_y = 2});
    y += 40;
  }
  // The nine credits run from y 125 to 285, 20 apart.
  for (double y = 125; const std::string_view credit : kCredits) {
    Draw_Text(font_menu, kEndScreenX + 80, y, credit);
    y += 20;
  }
}

}  // namespace mossgloom
