// What is chosen in each menu. A setter refuses a value out of range; one that it accepts is, with
// `call`, announced to the enemies.
#pragma once

#include <string>

namespace mossgloom {

enum class BattleButton { None = -1, Fight, Act, Item, Mercy };
inline constexpr int kBattleButtons = 4;

// The lines of the usual MERCY list.
inline constexpr int kMercySpare = 0;
inline constexpr int kMercyFlee = 1;

inline constexpr int kListRows = 3;  ///< as many as the battle box holds

bool Battle_SetMenuChoiceButton(BattleButton button, bool call = true);
BattleButton Battle_GetMenuChoiceButton();
/// An index among the living enemies, not a slot.
bool Battle_SetMenuChoiceEnemy(int index, bool call = true);
int Battle_GetMenuChoiceEnemy();
/// The slot that this index stands for; -1 for none.
int ChosenEnemySlot();
bool Battle_SetMenuChoiceAction(int index, bool call = true);
int Battle_GetMenuChoiceAction();
/// Also scrolls the item list to it, and shows that list.
bool Battle_SetMenuChoiceItem(int index, bool call = true);
int Battle_GetMenuChoiceItem();
bool Battle_SetMenuChoiceMercy(int line, bool call = true);
int Battle_GetMenuChoiceMercy();

// One to three lines of an enemy's own, in place of the usual MERCY list.
bool Battle_SetMenuChoiceMercyOverride(bool enabled);
bool Battle_IsMenuChoiceMercyOverride();
bool Battle_SetMenuChoiceMercyOverrideNumber(int number);
int Battle_GetMenuChoiceMercyOverrideNumber();
bool Battle_SetMenuChoiceMercyOverrideName(int line, std::string text);
std::string Battle_GetMenuChoiceMercyOverrideName(int line);

}  // namespace mossgloom
