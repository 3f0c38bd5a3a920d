// The shop screen's text panels: where they stand, and what they say in each state.
#pragma once

#include "overworld/shop/shop.h"

namespace mossgloom {

/// Rebuilds those panels for the screen's present state.
void Shop_RefreshTyper(const ShopPanels& panels = {});
// Its first two steps, for the panels that were last chosen. New panels are empty.
void Shop_ClearTyper();
void Shop_CreateTyper();

}  // namespace mossgloom
