/*
 * Keeps the numbers of an attack in the battle controller and moves the menu from aim to animation
 * to damage. Each ending function first checks that its own stage is open, so a late or repeated
 * call changes nothing. The remembered panel lives in the global data instead.
 */
#include "battle/menus/menu_fight.h"

#include "battle/battle.h"
#include "core/globals.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

// Compares stages by their enumerator order, so FightAim, FightAnim and FightDamage must stay in
// that order. With the menu at FightDamage, an animation time is refused, but a damage time still
// passes.
bool SetStageTime(int battle::*time, BattleMenu stage, int frames) {
  const BattleMenu menu = Battle_GetMenu();
  if (menu < BattleMenu::FightAim || menu > stage || frames < kWaitForPanel) return false;
  The<battle>().*time = frames;
  return true;
}

}  // namespace

bool Battle_SetMenuFightDamage(double damage) {
  // A miss, -1, is the lowest value let through.
  if (damage < kMiss) return false;
  The<battle>()._menu_fight_damage = damage;
  return true;
}

double Battle_GetMenuFightDamage() { return The<battle>()._menu_fight_damage; }

bool Battle_SetMenuFightAnimTime(int frames) {
  return SetStageTime(&battle::_menu_fight_anim_time, BattleMenu::FightAnim, frames);
}

int Battle_GetMenuFightAnimTime() { return The<battle>()._menu_fight_anim_time; }

bool Battle_SetMenuFightDamageTime(int frames) {
  return SetStageTime(&battle::_menu_fight_damage_time, BattleMenu::FightDamage, frames);
}

int Battle_GetMenuFightDamageTime() { return The<battle>()._menu_fight_damage_time; }

bool Battle_EndMenuFightAim() {
  if (Battle_GetMenu() != BattleMenu::FightAim) return false;
  return Battle_SetMenu(BattleMenu::FightAnim);
}

bool Battle_EndMenuFightAnim() {
  if (Battle_GetMenu() != BattleMenu::FightAnim) return false;
  // This has to precede the change of menu: once FightDamage is open, the setter refuses an
  // animation time.
  Battle_SetMenuFightAnimTime(0);
  return Battle_SetMenu(BattleMenu::FightDamage);
}

bool Battle_EndMenuFightDamage() {
  if (Battle_GetMenu() != BattleMenu::FightDamage) return false;
  Battle_EndMenu();
  return true;
}

void Battle_SetMenuFightPanel(const ObjectType& panel) { Global().Panel = &panel; }

const ObjectType* Battle_GetMenuFightPanel() { return Global().Panel; }

}  // namespace mossgloom
