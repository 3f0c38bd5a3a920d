/*
 * Builds the text of each menu's list and hands it to the battle box as one string, with "&"
 * closing or parting the rows. The target, ACT and MERCY lists first pull a choice that is out of
 * range back to 0, without announcing it. Row order here has to match the indices by which the key
 * handling moves and places the cursor.
 */
#include "battle/menus/menu_lists.h"

#include <algorithm>

#include "battle/battle.h"
#include "core/items/items.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

constexpr const char* kSpareableColor = "{color `yellow`}";
constexpr const char* kPlainColor = "{color `white`}";

bool IsAnyEnemySpareable() {
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    if (Battle_IsEnemySpareable(slot)) return true;
  }
  return false;
}

}  // namespace

void ShowTargetList() {
  if (Battle_GetMenuChoiceEnemy() >= Battle_GetEnemyNumber()) Battle_SetMenuChoiceEnemy(0, false);

  std::string list;
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    // Empty slots take no row, so a row number is an index among the living: with slots 0 and 2
    // filled, slot 2 is row 1.
    if (!Battle_GetEnemy(slot)) continue;
    if (Battle_IsEnemySpareable(slot)) list += kSpareableColor;
    // The plain colour follows every name, or a spareable enemy's yellow would run on into the
    // next row.
    list += Battle_GetEnemyName(slot) + kPlainColor + "&";
  }
  Battle_SetDialog(list, true);
}

void ShowActList() {
  const int slot = ChosenEnemySlot();
  const int count = Battle_GetEnemyActionNumber(slot);
  if (Battle_GetMenuChoiceAction() >= count) Battle_SetMenuChoiceAction(0, false);

  std::string columns[2];
  for (int index = 0; index < count; ++index) {
    // Five actions give 0, 2, 4 on the left and 1, 3 on the right, the same split as the cursor's
    // index / 2 and index % 2.
    columns[index % 2] += Battle_GetEnemyActionName(slot, index) + "&";
  }
  Battle_SetDialog(columns[0], true);
  Battle_SetDialog(columns[1], true, true);
}

void ShowMercyList() {
  if (Battle_GetMenuChoiceMercy() >= CountMercyLines()) Battle_SetMenuChoiceMercy(0, false);

  std::string list;
  if (Battle_IsMenuChoiceMercyOverride()) {
    for (int line = 0; line < CountMercyLines(); ++line) {
      list += Battle_GetMenuChoiceMercyOverrideName(line) + "&";
    }
  } else {
    // One spareable enemy is enough to colour the line. The flee line sets the plain colour again
    // for itself.
    if (IsAnyEnemySpareable()) list += kSpareableColor;
    list += "* 饶恕";
    if (Battle_IsMenuMercyFleeEnabled()) list += fmt::format("&{0}* Flee", kPlainColor);
  }
  Battle_SetDialog(list, true);
}

void ShowItemList() {
  const Inventory& items = Item_GetInventoryItems();
  const int first = The<battle>()._menu_choice_item_first;
  // Stops at the end of the inventory: scrolled to 2 with four items, only 2 and 3 are listed.
  const int end = std::min(first + kListRows, items.GetCount());

  std::string list;
  for (int index = first; index < end; ++index) list += "* " + items.GetItemName(index) + "&";
  Battle_SetDialog(list, true);
}

// Also the limit for moving the cursor, so it must agree with the rows that ShowMercyList writes.
int CountMercyLines() {
  if (Battle_IsMenuChoiceMercyOverride()) return Battle_GetMenuChoiceMercyOverrideNumber();
  return Battle_IsMenuMercyFleeEnabled() ? 2 : 1;
}

}  // namespace mossgloom
