// The shop screen's sell grid and its prompt.
#include <algorithm>

#include "core/asset_names.h"
#include "core/items/items.h"
#include "core/player/player.h"
#include "overworld/cursor.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_panels.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

/// Where this frame's input takes the cursor, with `count` items in the grid.
int NextSlot(int slot, int count) {
  const int vertical = Input_PressedWay(INPUT_UP, INPUT_DOWN);
  if (slot == shop::kGridExit) return vertical < 0 && count > 0 ? (count - 1) / 2 * 2 : slot;

  const bool on_left = slot % 2 == 0;
  if (vertical < 0) return slot >= 2 ? slot - 2 : slot;
  if (vertical > 0) return slot + 2 < count ? slot + 2 : on_left ? shop::kGridExit : slot;
  const int beside = on_left ? slot + 1 : slot - 1;
  return Input_PressedWay(INPUT_LEFT, INPUT_RIGHT) != 0 && beside < count ? beside : slot;
}

/// That slot, or the last that holds an item, or Exit when none does.
int SlotWithin(int slot, int count) {
  return count > 0 ? std::min(slot, count - 1) : shop::kGridExit;
}

}  // namespace

void shop::StartSelling() {
  Shop_GoState(ShopState::Sell);
  _pre_index = SlotWithin(0, Item_GetNumber());
  PutHeartOnSlot();
}

void shop::PutHeartOnSlot() {
  const int row = _pre_index / 2;
  _index = _pre_index % 2;
  _indexy = row;
}

void shop::StepSell() {
  if (!_host->sold_available) {
    if (Speak(_host->sold_false_text)) ReturnToMenu(kBuy);
  } else if (_choice_state == ShopChoice::YesNo) {
    StepSellPrompt();
  } else {
    StepSellGrid();
  }
}

void shop::StepSellGrid() {
  if (const int slot = NextSlot(_pre_index, Item_GetNumber()); slot != _pre_index) {
    _pre_index = slot;
    const int row = slot / 2;
    Glide(*this, "_index", slot % 2);
    Glide(*this, "_indexy", row);
  }
  const bool confirmed = TakeConfirm();
  if (confirmed && _pre_index < Item_GetNumber()) {
    _choice_state = ShopChoice::YesNo;
    Shop_RefreshTyper();
  } else if (confirmed || Input_IsPressed(INPUT_CANCEL)) {
    ReturnToMenu(kSell);
  }
}

void shop::StepSellPrompt() {
  if (Input_PressedWay(INPUT_LEFT, INPUT_RIGHT) != 0) {
    // From the heart: a prompt that was cancelled on No in an earlier visit to the grid shows Yes.
    _pre_index_sell = Near(_index_sell, kYes) ? kNo : kYes;
    Glide(*this, "_index_sell", _pre_index_sell);
  }
  if (TakeConfirm()) {
    if (Near(_index_sell, kYes)) {
      Inventory& items = Item_GetInventoryItems();
      Player_SetGold(Player_GetGold() + items.GetItem(_pre_index)._price_sell);
      items.Remove(_pre_index);
      _pre_index = SlotWithin(_pre_index, items.GetCount());
      Sound_Play(snd_buyitem);
    }
    _index_sell = _pre_index_sell = kYes;
  } else if (!Input_IsPressed(INPUT_CANCEL)) {
    return;
  }
  PutHeartOnSlot();
  _choice_state = ShopChoice::Choosing;
  Shop_RefreshTyper();
}

}  // namespace mossgloom
