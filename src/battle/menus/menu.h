// The player's half of a round: which menu is open, and the ways in which the menu ends.
#pragma once

#include <string>

namespace mossgloom {

enum class BattleMenu {
  None = -1,
  Buttons,
  FightTarget,
  FightAim,
  FightAnim,
  FightDamage,
  ActTarget,
  Act,
  Item,
  Mercy,
};

/// Fills the battle box; then, with `call`, tells the enemies.
bool Battle_SetMenu(BattleMenu menu, bool call = true);
BattleMenu Battle_GetMenu();
/// In the menu state, except while a strike is aimed and dealt. The soul is then the cursor.
bool IsPlayerChoosing();
/// Carries out what was chosen, and enters the next state. False outside the menu state.
bool Battle_EndMenu();

/// The narrator's line over the buttons. A new one shows when they next open.
bool Battle_SetMenuDialog(std::string text);
std::string Battle_GetMenuDialog();

bool Battle_SetMenuMercyFleeEnabled(bool enabled);
bool Battle_IsMenuMercyFleeEnabled();
/// The outcome of the last attempt to flee, which an enemy may overrule in OnMenuEnd.
bool Battle_SetFleeable(bool fleeable);
bool Battle_IsFleeable();

/// The item's id; empty until one was used.
std::string Battle_GetMenuItemUsedLast();

}  // namespace mossgloom
