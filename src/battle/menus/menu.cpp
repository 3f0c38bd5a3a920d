/*
 * Switches between the menus of the player's half of a round and carries out the choice when it
 * ends. Battle_SetMenu records the menu, refills the box and then informs enemies and fight
 * panels. Battle_EndMenu closes the box, applies the chosen button, lets the enemies respond, and
 * then flees or moves to the next state. The state itself lives in the battle instance, where the
 * choices outlast the closing of the menu.
 */
#include "battle/menus/menu.h"

#include "battle/battle.h"
#include "battle/menus/battle_menu_item_scrollbar.h"
#include "battle/menus/menu_lists.h"
#include "battle/presentation/battle_menu_fight_knife.h"
#include "battle/presentation/battle_result_flee.h"
#include "core/items/items.h"
#include "core/player/player.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"

namespace mossgloom {
namespace {

// Does nothing when no panel exists.
void CallPanelEvent(void (battle_menu_fight::*hook)()) {
  for (battle_menu_fight& panel : Instance_All<battle_menu_fight>()) (panel.*hook)();
}

void OpenFightPanel() {
  // Both times are cleared before the panel is made, so values that it sets on creation are kept.
  Battle_SetMenuFightAnimTime(0);
  Battle_SetMenuFightDamageTime(0);
  const ObjectType* panel = Player_GetBattleFightMenuObj();
  if (!panel) {
    panel = &battle_menu_fight_knife::Type();
    Log("Invalid BattleMenuFightObj! Falling back to {0}", panel->name);
  }
  Instance_Create(*panel);
}

void OpenItemList() {
  // Choosing the first entry also scrolls the window to the top and shows the list. It is silent
  // because Battle_SetMenu makes its own announcement.
  Battle_SetMenuChoiceItem(0, false);
  Instance_Create<battle_menu_item_scrollbar>();
}

void UseChosenItem() {
  Inventory& items = Item_GetInventoryItems();
  const int index = Battle_GetMenuChoiceItem();
  // An enemy can end the menu while the choice is still that of an item which was used up.
  if (index >= items.GetCount()) return;
  // Noted before the use, which may take the item out of the inventory and leave another at this
  // index.
  The<battle>()._menu_item_used_last = items.Get(index);
  items.InvokeItemUse(index);
}

/// An even chance at first, and a tenth better with each turn.
bool RollFlight() {
  const double roll = Random_Int(0, 100) + 10.0 * Battle_GetTurnNumber();
  // Half rounds to even, so a sum of 50 gives 0 and fails while 51 succeeds. On turn 5 the bonus
  // is 50 and only a roll of 0 fails; from turn 6 none does.
  return RoundHalfEven(roll / 100) != 0;
}

const char* PickPartingLine() {
  switch (Random_Int(0, 20)) {
    case 0:
    case 1: return "* I'm outta here.";
    case 2: return "* I've got better to do.";
    case 3: return "* Don't slow me down.";
    default: return "* Escaped...";
  }
}

void Flee() {
  Battle_SetState(BattleState::Over);
  // With the next state also Over, going to the next state cannot resume the round.
  Battle_SetNextState(BattleState::Over);
  Instance_Create<battle_result_flee>();

  if (Battle_GetRewardExp() == 0 && Battle_GetRewardGold() == 0) {
    Battle_SetDialog(PickPartingLine(), true);
    return;
  }
  PayRewards();
  Battle_SetDialog(RewardMacros() + "* Ran away with {insert EXP} EXP&  and {insert GOLD} GOLD.",
                   true);
}

}  // namespace

bool Battle_SetMenu(BattleMenu menu, bool call) {
  // Stored first, so that the lists and hooks called below already see the new menu.
  The<battle>()._menu = menu;
  // Both columns are emptied, since some menus put no text of their own in the box.
  Battle_SetDialog("");
  Battle_SetDialog("", false, true);
  switch (menu) {
    case BattleMenu::Buttons: Battle_SetDialog(Battle_GetMenuDialog()); break;
    case BattleMenu::FightTarget:
    case BattleMenu::ActTarget: ShowTargetList(); break;
    case BattleMenu::FightAim: OpenFightPanel(); break;
    case BattleMenu::Act: ShowActList(); break;
    case BattleMenu::Item: OpenItemList(); break;
    case BattleMenu::Mercy: ShowMercyList(); break;
    default: break;
  }

  // Comes after the box is filled, so a text that an enemy sets in its hook is not overwritten.
  if (call) Battle_CallEnemyEvent(&battle_enemy::OnMenuChange);
  if (menu == BattleMenu::FightAnim) CallPanelEvent(&battle_menu_fight::OnAttackAnim);
  if (menu == BattleMenu::FightDamage) CallPanelEvent(&battle_menu_fight::OnDamageShow);
  return true;
}

BattleMenu Battle_GetMenu() { return The<battle>()._menu; }

bool IsPlayerChoosing() {
  const BattleMenu menu = Battle_GetMenu();
  // Relies on FightAim, FightAnim and FightDamage standing next to each other in the enum.
  const bool attacking = menu >= BattleMenu::FightAim && menu <= BattleMenu::FightDamage;
  return Battle_GetState() == BattleState::Menu && !attacking;
}

bool Battle_EndMenu() {
  if (Battle_GetState() != BattleState::Menu) return false;
  // Enemies are not told of this change; they get OnMenuEnd below instead.
  Battle_SetMenu(BattleMenu::None, false);

  const BattleButton button = Battle_GetMenuChoiceButton();
  const bool tries_to_flee =
      button == BattleButton::Mercy && Battle_GetMenuChoiceMercy() == kMercyFlee;
  if (button == BattleButton::Item) UseChosenItem();
  if (button == BattleButton::Fight) CallPanelEvent(&battle_menu_fight::OnFightEnd);
  // With fleeing disabled the roll is skipped and the result is false. Any other choice leaves the
  // earlier outcome in place.
  if (tries_to_flee) Battle_SetFleeable(Battle_IsMenuMercyFleeEnabled() && RollFlight());
  Battle_CallEnemyEvent(&battle_enemy::OnMenuEnd);

  // With nobody left, the controller's step declares the victory.
  if (Battle_GetEnemyNumber() == 0) return true;
  // Both tests are needed, because the stored outcome may stem from an earlier attempt.
  if (tries_to_flee && Battle_IsFleeable()) {
    Flee();
  } else {
    Battle_GotoNextState();
  }
  return true;
}

bool Battle_SetMenuDialog(std::string text) {
  The<battle>()._menu_dialog = std::move(text);
  return true;
}

std::string Battle_GetMenuDialog() { return The<battle>()._menu_dialog; }

bool Battle_SetMenuMercyFleeEnabled(bool enabled) {
  The<battle>()._menu_mercy_flee_enabled = enabled;
  return true;
}

bool Battle_IsMenuMercyFleeEnabled() { return The<battle>()._menu_mercy_flee_enabled; }

bool Battle_SetFleeable(bool fleeable) {
  The<battle>()._menu_fleeable = fleeable;
  return true;
}

bool Battle_IsFleeable() { return The<battle>()._menu_fleeable; }

std::string Battle_GetMenuItemUsedLast() { return The<battle>()._menu_item_used_last; }

}  // namespace mossgloom
