/*
 * Starts the greeting speech whenever one is set, even empty; otherwise enters the menu.
 */
#include "overworld/shop/shop_host.h"

#include "overworld/shop/shop.h"

namespace mossgloom {

void shop_host::OnShopGreet() {
  if (encounter_text) {
    Shop_DialogStart(*encounter_text);
  } else {
    Shop_GoState(ShopState::Menu);
  }
}

}  // namespace mossgloom
