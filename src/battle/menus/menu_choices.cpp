/*
 * Stores what the player has picked in each menu, in fields of the battle instance. A setter
 * checks the range, stores the value and then, with `call`, tells the enemies, so their hooks read
 * the new choice. The item setter also scrolls and redraws its list in between.
 */
#include "battle/menus/menu_choices.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/menus/menu_lists.h"
#include "core/items/items.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

bool IsIndex(int index, int count) { return index >= 0 && index < count; }

void Announce(bool call) {
  if (call) Battle_CallEnemyEvent(&battle_enemy::OnChoiceChange);
}

// A value out of range leaves the old choice as it was and announces nothing. The cast lets enums
// and plain indices share the check.
template <class T>
bool Choose(T battle::*choice, T value, int count, bool call) {
  if (!IsIndex(static_cast<int>(value), count)) return false;
  The<battle>().*choice = value;
  Announce(call);
  return true;
}

}  // namespace

bool Battle_SetMenuChoiceButton(BattleButton button, bool call) {
  return Choose(&battle::_menu_choice_button, button, kBattleButtons, call);
}

BattleButton Battle_GetMenuChoiceButton() { return The<battle>()._menu_choice_button; }

bool Battle_SetMenuChoiceEnemy(int index, bool call) {
  // The index counts living enemies, not slots, so with none left every value is refused.
  return Choose(&battle::_menu_choice_enemy, index, Battle_GetEnemyNumber(), call);
}

int Battle_GetMenuChoiceEnemy() { return The<battle>()._menu_choice_enemy; }

int ChosenEnemySlot() {
  // Gives -1 once the stored index is past the last living enemy, which can happen when one is
  // removed after the choice.
  return Battle_ConvertMenuChoiceEnemyToEnemySlot(Battle_GetMenuChoiceEnemy());
}

bool Battle_SetMenuChoiceAction(int index, bool call) {
  // Checked against the capacity of the list, not against the number of actions that the enemy
  // has.
  return Choose(&battle::_menu_choice_action, index, kMaxActions, call);
}

int Battle_GetMenuChoiceAction() { return The<battle>()._menu_choice_action; }

bool Battle_SetMenuChoiceItem(int index, bool call) {
  // The announcement is held back here, so that enemies hear of the choice only after the list has
  // been redrawn.
  if (!Choose(&battle::_menu_choice_item, index, Item_GetNumber(), false)) return false;
  int& first = The<battle>()._menu_choice_item_first;
  // Moves the window by the least that keeps the choice in view: a first row already in range
  // stays, and otherwise the choice becomes the top or bottom row. Near the top the lower bound is
  // negative, but a first row of 0 or more does not fall below 0.
  first = std::clamp(first, index - kListRows + 1, index);
  ShowItemList();
  Announce(call);
  return true;
}

int Battle_GetMenuChoiceItem() { return The<battle>()._menu_choice_item; }

bool Battle_SetMenuChoiceMercy(int line, bool call) {
  // Flee can be chosen here even while the list does not offer it.
  const int count = Battle_IsMenuChoiceMercyOverride() ? CountMercyLines() : kMercyFlee + 1;
  return Choose(&battle::_menu_choice_mercy, line, count, call);
}

int Battle_GetMenuChoiceMercy() { return The<battle>()._menu_choice_mercy; }

bool Battle_SetMenuChoiceMercyOverride(bool enabled) {
  The<battle>()._menu_choice_mercy_override = enabled;
  return true;
}

bool Battle_IsMenuChoiceMercyOverride() { return The<battle>()._menu_choice_mercy_override; }

bool Battle_SetMenuChoiceMercyOverrideNumber(int number) {
  // At least one line, so that the list has something to choose, and no more than there are names
  // stored.
  if (number < 1 || number > kListRows) return false;
  The<battle>()._menu_choice_mercy_override_number = number;
  return true;
}

int Battle_GetMenuChoiceMercyOverrideNumber() {
  return The<battle>()._menu_choice_mercy_override_number;
}

bool Battle_SetMenuChoiceMercyOverrideName(int line, std::string text) {
  // Checked against the capacity, so a line can be named before the number of lines is raised to
  // include it.
  if (!IsIndex(line, kListRows)) return false;
  The<battle>()._menu_choice_mercy_override_name[line] = std::move(text);
  return true;
}

std::string Battle_GetMenuChoiceMercyOverrideName(int line) {
  return IsIndex(line, kListRows) ? The<battle>()._menu_choice_mercy_override_name[line] : "";
}

}  // namespace mossgloom
