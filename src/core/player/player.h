// The player's character sheet. It lives in the static storage, and so is saved with the game.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/asset_ids.h"

namespace mossgloom {

struct ObjectType;

/// Plain text: escape it before it goes into markup.
std::string Player_GetName();
void Player_SetName(std::string_view name);

// No setter clamps or rounds. A number that was never set reads as 0, and LV as 1.
double Player_GetLv();
void Player_SetLv(double value);
double Player_GetExp();
void Player_SetExp(double value);
double Player_GetGold();
void Player_SetGold(double value);
double Player_GetHp();
void Player_SetHp(double value);
double Player_GetHpMax();
void Player_SetHpMax(double value);
double Player_GetAtk();
void Player_SetAtk(double value);
double Player_GetAtkItem();  ///< the weapon's bonus
void Player_SetAtkItem(double value);
double Player_GetDef();
void Player_SetDef(double value);
double Player_GetDefItem();  ///< the armour's bonus
void Player_SetDefItem(double value);
double Player_GetSpd();  ///< the soul's pixels per frame
void Player_SetSpd(double value);
double Player_GetSpdItem();
void Player_SetSpdItem(double value);
double Player_GetInv();  ///< frames of invincibility after a hit
void Player_SetInv(double value);
double Player_GetInvItem();
void Player_SetInvItem(double value);
double Player_GetKills();
void Player_SetKills(double value);
double Player_GetKr();  ///< karma damage still pending
/// Does nothing while karma is switched off.
void Player_SetKr(double value);
std::optional<double> Player_GetPlot();  ///< story progress
void Player_SetPlot(double value);

// Item ids, or "" for none. The setters refuse an id that no item kind bears.
std::string Player_GetItemWeapon();
bool Player_SetItemWeapon(std::string_view id);
std::string Player_GetItemArmor();
bool Player_SetItemArmor(std::string_view id);

/// The FIGHT aim panel, found among the registered object types; null when the stored name is not
/// that of such a panel.
const ObjectType* Player_GetBattleFightMenuObj();
bool Player_SetBattleFightMenuObj(const ObjectType* type);

bool Player_IsInBattle();
// With the bonuses of the equipment and of the battle.
double Player_GetAtkTotal();
double Player_GetDefTotal();
/// Never more than a screen's width either way: souls take many small steps for each pixel.
double Player_GetSpdTotal();
double Player_GetInvTotal();

// A negative amount makes each the other.
bool Player_Heal(double amount);
bool Player_Hurt(double amount);
/// Asks the battle for one karma tick.
void Player_HurtKr();
double Player_CalculateDamage(double damage, double minimum = 0,
                              double maximum = std::numeric_limits<double>::infinity());

inline constexpr double kNoSuchLv = -1;
/// The EXP that reaches a LV; kNoSuchLv outside 2 to 20.
double Player_GetLvExp(double lv);
double Player_GetLvAtk(double lv);
double Player_GetLvDef(double lv);
double Player_GetLvHpMax(double lv);
bool Player_LvUp(double lv);
/// Takes every level that the EXP has earned; false when there was none.
bool Player_UpdateLv();

/// Writes a new game's data. It adds to the inventories, so clear the static storage first.
void Player_CustomInitialData();
/// For the summary of a save.
std::string Player_GetRoomName(RoomId room);
/// The last two-way choice in a text: 0 left, 1 right, -1 before any.
int Player_GetTextTyperChoice();

}  // namespace mossgloom
