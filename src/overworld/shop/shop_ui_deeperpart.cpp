/*
 * Draws the background, then the keeper over it and, only while buying, the item-info box at its
 * present height.
 */
#include "overworld/shop/shop_ui_deeperpart.h"

#include "overworld/shop/shop.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

void shop_ui_deeperpart::OnDraw() {
  const shop& screen = The<shop>();
  Draw_Sprite(screen._background, 0, 0);
  Draw_Sprite(screen._host->host_sprite, 160, 118);
  if (screen._state != ShopState::Buy) return;
  const double top = screen.buy_info_inst_y;
  Draw_Rect({shop::buy_info_x, top, 320, top + 81}, kWhite);
  // Leaves a white frame, 5 pixels wide at the left and 4 elsewhere.
  Draw_Rect({shop::buy_info_x + 5, top + 4, 316, top + 77}, kBlack);
}

}  // namespace mossgloom
