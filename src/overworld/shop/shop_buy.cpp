// The shop screen's buy list, its item-info box and its prompt.
#include <algorithm>

#include "core/asset_names.h"
#include "core/items/items.h"
#include "core/player/player.h"
#include "overworld/cursor.h"
#include "overworld/shop/shop.h"
#include "overworld/shop/shop_panels.h"
#include "runtime/sound.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

// The box travels the 80 pixels between y 120 and y 40 in 10 frames.
constexpr double kInfoBoxSpeed = 8;  // pixels per frame

constexpr ShopPanels kInfoPanel{.left = false, .right = false, .state = false};
constexpr ShopPanels kRightPanel{.left = false, .state = false, .info = false};
constexpr ShopPanels kRightAndStatePanels{.left = false, .info = false};

// Gold is tested first, so a player short of both gold and room hears GoldShort. Gold equal to the
// price is enough, and a seventh item leaves room for the eighth.
ShopChoice AnswerToOrder(const ItemType& item) {
  if (Player_GetGold() < item._price_buy) return ShopChoice::GoldShort;
  return Item_GetNumber() < shop::kSlots ? ShopChoice::YesNo : ShopChoice::InventoryFull;
}

}  // namespace

void shop::StepBuy() {
  SlideInfoBox();
  if (_choice_state == ShopChoice::YesNo) {
    StepBuyPrompt();
  } else {
    StepBuyList();
  }
}

void shop::SlideInfoBox() {
  if (!IsHeartOnItem()) {
    buy_info_inst_y = std::min(buy_info_inst_y + kInfoBoxSpeed, border_y1);
    // The description goes as soon as the box starts down; the refresh below makes it anew on the
    // next rise.
    _typer_info.Destroy();
    return;
  }
  // Moved before the typer is made, because InfoPlace reads this height.
  buy_info_inst_y = std::max(buy_info_inst_y - kInfoBoxSpeed, buy_info_y);
  if (!_typer_info) Shop_RefreshTyper(kInfoPanel);
  _typer_info->y = buy_info_inst_y + height_text;
}

void shop::StepBuyList() {
  if (const int way = MoveInList(kListExit + 1)) {
    // Wrapping up from item 0 keeps 0, moving down from item 3 keeps 3. Set before the refresh,
    // since InfoText reads it.
    if (_pre_index == kListExit) _exit_index = way < 0 ? 0 : kListExit - 1;
    Shop_RefreshTyper(kInfoPanel);
  }
  const bool confirmed = TakeConfirm();
  if (confirmed && _pre_index != kListExit) {
    _index = _pre_index;
    _choice_state = AnswerToOrder(ItemForSale(_pre_index));
    Shop_RefreshTyper(kRightPanel);
  } else if (confirmed || Input_IsPressed(INPUT_CANCEL)) {
    ReturnToMenu(kBuy);
  }
}

void shop::StepBuyPrompt() {
  if (Input_PressedWay(INPUT_UP, INPUT_DOWN) != 0) {
    _pre_index_buy = _pre_index_buy == kYes ? kNo : kYes;
    Glide(*this, "_index_buy", _pre_index_buy);
  }
  const bool confirmed = TakeConfirm();
  if (!confirmed && !Input_IsPressed(INPUT_CANCEL)) return;

  // The answer is taken from where the heart is shown, not from _pre_index_buy, which runs a frame
  // ahead.
  if (confirmed && Near(_index_buy, kYes)) {
    Item_GetInventoryItems().Add(_item.at(_pre_index));
    Player_SetGold(Player_GetGold() - ItemForSale(_pre_index)._price_buy);
    _choice_state = ShopChoice::Bought;
    // Gold and inventory must have changed by now, as the new panels read both.
    Shop_RefreshTyper(kRightAndStatePanels);
    Sound_Play(snd_buyitem);
  } else {
    _choice_state = ShopChoice::Choosing;
    Shop_RefreshTyper(kRightPanel);
  }
  _pre_index_buy = kYes;
  Glide(*this, "_index_buy", kYes);
}

}  // namespace mossgloom
