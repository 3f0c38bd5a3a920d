/*
 * Rebuilds the shop screen's text panels from its present state, choice and cursor. A table ties
 * each typer handle to a refresh flag, a function for its place and one for its text. A refresh
 * destroys the flagged typers, makes new ones where there is a place, then fills in their text.
 * These functions read the screen, the gold and the inventory without changing them, so callers
 * must update those first.
 */
#include "overworld/shop/shop_panels.h"

#include <algorithm>
#include <vector>

#include "core/items/items.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "overworld/squeeze.h"
#include "runtime/objects/instances.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

// Before the host's remarks, which are typed out.
constexpr const char* kPre =
    "{color `white`}{scale 1}{voice 0}{speed 2}{space_y 4}{shadow true}{depth -200}";
// Before lists and numbers, which are shown at once.
constexpr const char* kPreInst =
    "{color `white`}{font 1}{scale 1}{space_y 4}{shadow true}{instant true}{depth -200}";
// Before an item's description, which slides up from behind the box.
constexpr const char* kPreInst2 =
    "{color `white`}{scale 1}{space_y 2}{shadow true}{instant true}{depth 98}";
// Before the buy prompt.
constexpr const char* kPreInst3 =
    "{color `white`}{scale 1}{space_y 1}{shadow true}{instant true}{depth -200}";

constexpr double kTextTop = shop::border_y1 + shop::height_text;
constexpr double kStateTop = shop::state_info_y + shop::height_text;
// From the start of a line to the divider, and to the frame right of the sell grid.
constexpr double kBuyLineRoom = 177;
constexpr double kSellLineRoom = 124;

// False in the sell state when the host does not buy; the left, right and gold texts are then
// empty.
bool IsSelling(const shop& screen) {
  return screen._state == ShopState::Sell && screen._host->sold_available;
}

bool IsAsking(const shop& screen) { return screen._choice_state == ShopChoice::YesNo; }

// The name is plain text: PriceLines measures it as it is and escapes it only for output.
struct Offer {
  std::string price, name;
};

/// One line of markup for each offer, with the prices aligned and long names squeezed.
std::vector<std::string> PriceLines(const std::vector<Offer>& offers, double room) {
  // The longest price sets the padding of every line: beside 100, a price of 15 gets one leading
  // space.
  std::size_t digits = 0;
  for (const Offer& offer : offers) digits = std::max(digits, offer.price.size());
  std::vector<std::string> lines;
  for (const auto& [price, name] : offers) {
    const std::string tag = fmt::format("{0:>{1}}G - ", price, digits);
    lines.push_back(tag +
                    Squeezed(Markup_Escape(name), MenuTextWidth(name), room - MenuTextWidth(tag)));
  }
  return lines;
}

std::string BuyList(const shop& screen) {
  std::vector<Offer> offers;
  for (int index = 0; index < shop_host::kItemCount; ++index) {
    const ItemType& item = screen.ItemForSale(index);
    offers.push_back({NumberToText(item._price_buy), item.GetName()});
  }
  std::string list;
  for (const std::string& line : PriceLines(offers, kBuyLineRoom)) list += line + "&";
  // Every item ends its line, so Exit is the fifth, matching kListExit.
  return list + "Exit";
}

std::string SellPrice(int slot) {
  return NumberToText(Item_GetInventoryItems().GetItem(slot)._price_sell);
}

/// 0 is the left column, 1 the right.
std::string SellColumn(int column) {
  // Both columns list all the items, so that their prices are padded to the same width.
  std::vector<Offer> offers;
  offers.reserve(Item_GetNumber());
  for (int slot = 0; slot < Item_GetNumber(); ++slot) {
    offers.push_back({SellPrice(slot), Item_GetInventoryItems().GetItemName(slot)});
  }
  std::vector<std::string> lines = PriceLines(offers, kSellLineRoom);
  // Empty lines fill the grid up to eight slots. This keeps the index below in range and Exit on
  // the fifth row, however few items there are.
  lines.resize(shop::kSlots);
  std::string rows;
  // Column 0 takes slots 0, 2, 4 and 6, column 1 the odd ones.
  for (int slot = column; slot < shop::kSlots; slot += 2) rows += lines[slot] + "&";
  return rows;
}

std::string TalkList() {
  std::string list;
  for (int index = 0; index < shop_host::kTopicCount; ++index) {
    // A missing topic still takes up a line, so the others and Exit stay level with their cursor
    // index.
    list += Shop_GetDialogTitle(index).value_or("") + "&";
  }
  return list + "{color `white`}Exit";
}

std::string LeftText(const shop& screen) {
  if (screen._state == ShopState::Menu) return kPre + screen._host->menu_text;
  if (screen._state == ShopState::Buy) return kPreInst + BuyList(screen);
  if (screen._state == ShopState::Talk) return kPreInst + TalkList();
  if (!IsSelling(screen)) return "";
  if (!IsAsking(screen)) return kPreInst + SellColumn(0) + "Exit";
  // Needs _pre_index to be a slot that holds an item, not Exit.
  return kPreInst + ("Sell it for " + SellPrice(screen._pre_index) + "G?&&  Yes      No");
}

std::string BuyRemark(const shop& screen) {
  const shop_host& host = *screen._host;
  switch (screen._choice_state) {
    case ShopChoice::Choosing: return kPre + host.buy_before_text;
    case ShopChoice::YesNo:
      return fmt::format("{0}Buy it for&{1}G?& Yes& No", kPreInst3,
                         NumberToText(screen.ItemForSale(screen._pre_index)._price_buy));
    case ShopChoice::Bought: return kPre + host.buy_after_text;
    case ShopChoice::GoldShort: return kPre + host.buy_false_text_0;
    case ShopChoice::InventoryFull: return kPre + host.buy_false_text_1;
  }
  return "";
}

std::string RightText(const shop& screen) {
  if (screen._state == ShopState::Menu) return kPreInst + std::string("  Buy&  Sell&  Talk&  Exit");
  if (screen._state == ShopState::Buy) return BuyRemark(screen);
  if (screen._state == ShopState::Talk) return kPre + screen._host->dialog_before_text;
  return IsSelling(screen) ? kPreInst + SellColumn(1) : "";
}

bool ShowsPurse(const shop& screen) {
  return screen._state == ShopState::Menu || screen._state == ShopState::Buy;
}

std::string GoldText(const shop& screen) {
  const std::string gold = NumberToText(Player_GetGold()) + "G";
  if (IsSelling(screen)) return kPreInst + ("{color `yellow`}(" + gold + ")");
  return ShowsPurse(screen) ? kPreInst + gold : "";
}

std::string CountText(const shop& screen) {
  return ShowsPurse(screen) ? fmt::format("{0}{1}/{2}", kPreInst, Item_GetNumber(), shop::kSlots)
                            : "";
}

std::string InfoText(const shop& screen) {
  // On Exit, _pre_index is 4, past the last item, while the heart can still be on the item it
  // left. That item's description stays until then.
  const int index = screen._pre_index < shop::kListExit ? screen._pre_index : screen._exit_index;
  return kPreInst2 + screen.ItemForSale(index)._shop_description;
}

/// Nothing in a state without that panel.
using Place = std::optional<Vec2>;

Place LeftPlace(const shop& screen) {
  if (screen._state == ShopState::Menu) return Vec2{shop::width_text, kTextTop};
  if (screen._state == ShopState::Sell && IsAsking(screen)) return Vec2{95, 141};
  return Vec2{shop::width_heart, kTextTop};
}

Place RightPlace(const shop& screen) {
  switch (screen._state) {
    case ShopState::Buy:
    case ShopState::Talk: return Vec2{228, kTextTop};
    // The sell prompt uses the left panel alone. Having no place here removes the right column,
    // since the old typer is destroyed and none replaces it.
    case ShopState::Sell: return IsAsking(screen) ? Place() : Vec2{190, kTextTop};
    default: return Vec2{shop::menu_divide_x + shop::width_text, kTextTop};
  }
}

Place GoldPlace(const shop& screen) {
  return Vec2{screen._state == ShopState::Sell ? shop::menu_divide_x : 230, kStateTop};
}

Place CountPlace(const shop& screen) {
  return screen._state == ShopState::Sell ? Place() : Vec2{280, kStateTop};
}

Place InfoPlace(const shop& screen) {
  if (!screen.IsHeartOnItem()) return {};
  // The same offset from the box's top as SlideInfoBox sets each frame, so the text does not jump
  // after a refresh.
  return Vec2{shop::buy_info_x + 15, screen.buy_info_inst_y + shop::height_text};
}

// Pointers to members let one loop serve every panel; an empty result from place means no typer.
struct Panel {
  Handle<text_typer> shop::*typer;
  bool ShopPanels::*flag;
  Place (*place)(const shop&);
  std::string (*text)(const shop&);
};

constexpr Panel kPanels[] = {
    {&shop::_typer_left, &ShopPanels::left, LeftPlace, LeftText},
    {&shop::_typer_right, &ShopPanels::right, RightPlace, RightText},
    {&shop::_typer_state_0, &ShopPanels::state, GoldPlace, GoldText},
    {&shop::_typer_state_1, &ShopPanels::state, CountPlace, CountText},
    {&shop::_typer_info, &ShopPanels::info, InfoPlace, InfoText},
};

}  // namespace

void Shop_RefreshTyper(const ShopPanels& panels) {
  shop& screen = The<shop>();
  // Set before the two calls below, which take their flags from this field and not from an
  // argument.
  screen._refresh = panels;
  Shop_ClearTyper();
  Shop_CreateTyper();
  for (const Panel& panel : kPanels) {
    const Handle<text_typer>& typer = screen.*panel.typer;
    // A flagged panel without a place has no typer after the clearing, hence the test of the
    // handle.
    if (panels.*panel.flag && typer) typer->text = panel.text(screen);
  }
}

void Shop_ClearTyper() {
  const shop& screen = The<shop>();
  for (const Panel& panel : kPanels) {
    if (screen._refresh.*panel.flag) (screen.*panel.typer).Destroy();
  }
}

void Shop_CreateTyper() {
  shop& screen = The<shop>();
  for (const Panel& panel : kPanels) {
    const Place place = panel.place(screen);
    if (screen._refresh.*panel.flag && place) {
      screen.*panel.typer = Instance_Create<text_typer>(place->x, place->y);
    }
  }
}

}  // namespace mossgloom
