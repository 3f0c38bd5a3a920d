/*
 * Fills in a keeper's texts, goods and topics on creation. It sets no greeting, so the inherited
 * OnShopGreet goes straight to the menu.
 */
#include "overworld/shop/shop_host_test.h"

#include "core/asset_names.h"
#include "text/text_colors.h"

namespace mossgloom {

void shop_host_test::OnCreate() {
  host_sprite = spr_shopkeeper;
  menu_text = "* LOL";
  exit_text = "* ByeBye.";

  shop_item = {"toy_knife", "stick", "bandage", "faded_ribbon"};
  buy_before_text = "Buy&something?";
  buy_after_text = "Oh,&that's&good.";
  buy_false_text_0 = "Lack money.";
  buy_false_text_1 = "Too much&Items.";

  sold_available = true;
  sold_false_text = "* Refuse selling.";

  dialog_before_text = "Dialog.";
  // The fourth topic holds a follow-up, which takes over its slot once the first speech has
  // closed.
  dialog = {Shop_SetDialog("111", kRainbow, "awa"), Shop_SetDialog("adadaa", kRed, "sj"),
            Shop_SetDialog("adad", kWhite, "awa"),
            Shop_SetDialog("adrk", kWhite, "awa", Shop_SetDialog("dj", kWhite, "new"))};
}

}  // namespace mossgloom
