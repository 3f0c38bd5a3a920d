/*
 * Reads and writes the character sheet as named flags in the static storage, so nothing is cached
 * here and a change shows at the next read. Equipment and the aim panel are checked before they
 * are stored. The totals add up the base value, the equipment's bonus and whatever the battle
 * grants, the last two of which stay out of the base flags.
 */
#include <algorithm>

#include "core/asset_names.h"
#include "core/globals.h"
#include "core/items/items.h"
#include "core/links.h"
#include "core/player/player.h"
#include "core/storage/flags.h"
#include "core/utilities.h"

namespace mossgloom {
namespace {

// Stores the id alone, and leaves the old one in place when it refuses. The bonuses, such as
// atk_item, are flags of their own that this does not touch.
bool Equip(std::string_view key, std::string_view id) {
  if (!Item_GetTypeManager().IsEmptyOrValid(id)) return false;
  Storage_SetStaticFlag(key, id);
  return true;
}

// Null fails as well, so both callers can pass on a type without testing it first.
bool IsFightPanel(const ObjectType* type) {
  return type && GetObjectBase(type) == Service<CoreLinks>().fight_panel_root;
}

// The battle is asked for its bonuses only while it runs; otherwise the totals get an empty set.
StatBonuses BattleBonuses() {
  return Player_IsInBattle() ? Service<CoreLinks>().battle_bonuses() : StatBonuses{};
}

}  // namespace

std::string Player_GetName() { return Storage_GetStaticFlag("name", "???"); }
void Player_SetName(std::string_view name) { Storage_SetStaticFlag("name", name); }
// The second argument is what an unset flag reads as, so a fresh sheet is at LV 1.
double Player_GetLv() { return Storage_GetStaticFlag("lv", 1); }
void Player_SetLv(double value) { Storage_SetStaticFlag("lv", value); }
double Player_GetExp() { return Storage_GetStaticFlag("exp"); }
void Player_SetExp(double value) { Storage_SetStaticFlag("exp", value); }
double Player_GetGold() { return Storage_GetStaticFlag("gold"); }
void Player_SetGold(double value) { Storage_SetStaticFlag("gold", value); }
double Player_GetHp() { return Storage_GetStaticFlag("hp"); }
void Player_SetHp(double value) { Storage_SetStaticFlag("hp", value); }
double Player_GetHpMax() { return Storage_GetStaticFlag("hp_max"); }
void Player_SetHpMax(double value) { Storage_SetStaticFlag("hp_max", value); }
double Player_GetAtk() { return Storage_GetStaticFlag("atk"); }
void Player_SetAtk(double value) { Storage_SetStaticFlag("atk", value); }
double Player_GetAtkItem() { return Storage_GetStaticFlag("atk_item"); }
void Player_SetAtkItem(double value) { Storage_SetStaticFlag("atk_item", value); }
double Player_GetDef() { return Storage_GetStaticFlag("def"); }
void Player_SetDef(double value) { Storage_SetStaticFlag("def", value); }
double Player_GetDefItem() { return Storage_GetStaticFlag("def_item"); }
void Player_SetDefItem(double value) { Storage_SetStaticFlag("def_item", value); }
double Player_GetSpd() { return Storage_GetStaticFlag("spd"); }
void Player_SetSpd(double value) { Storage_SetStaticFlag("spd", value); }
double Player_GetSpdItem() { return Storage_GetStaticFlag("spd_item"); }
void Player_SetSpdItem(double value) { Storage_SetStaticFlag("spd_item", value); }
double Player_GetInv() { return Storage_GetStaticFlag("inv"); }
void Player_SetInv(double value) { Storage_SetStaticFlag("inv", value); }
double Player_GetInvItem() { return Storage_GetStaticFlag("inv_item"); }
void Player_SetInvItem(double value) { Storage_SetStaticFlag("inv_item", value); }
double Player_GetKills() { return Storage_GetStaticFlag("kills"); }
void Player_SetKills(double value) { Storage_SetStaticFlag("kills", value); }

double Player_GetKr() { return Storage_GetStaticFlag("kr"); }

void Player_SetKr(double value) {
  // While karma is off the stored value stays as it was, even when the caller passes 0.
  if (Global().kr != 0) Storage_SetStaticFlag("kr", value);
}

std::optional<double> Player_GetPlot() {
  // A plain read gives 0 both for a flag never set and for a stored 0; this test keeps the two
  // apart.
  if (!Storage_GetStaticGeneral().HasNumber("plot")) return std::nullopt;
  return Storage_GetStaticFlag("plot");
}

void Player_SetPlot(double value) { Storage_SetStaticFlag("plot", value); }

std::string Player_GetItemWeapon() { return Storage_GetStaticFlag("item_weapon", ""); }
bool Player_SetItemWeapon(std::string_view id) { return Equip("item_weapon", id); }
std::string Player_GetItemArmor() { return Storage_GetStaticFlag("item_armor", ""); }
bool Player_SetItemArmor(std::string_view id) { return Equip("item_armor", id); }

const ObjectType* Player_GetBattleFightMenuObj() {
  // The name is looked up and checked again at each call, since a stored name may no longer belong
  // to a fight panel.
  const ObjectType* type = Object_Find(Storage_GetStaticFlag("battle_menu_fight_obj", ""));
  return IsFightPanel(type) ? type : nullptr;
}

bool Player_SetBattleFightMenuObj(const ObjectType* type) {
  if (!IsFightPanel(type)) return false;
  // The name is stored, not the pointer, because an address would mean nothing once a save is
  // loaded in another run.
  Storage_SetStaticFlag("battle_menu_fight_obj", type->name);
  return true;
}

bool Player_IsInBattle() { return Service<CoreLinks>().is_in_battle(); }

// The sum is made afresh at each call, so battle bonuses vanish with the battle and need no
// undoing.
double Player_GetAtkTotal() { return Player_GetAtk() + Player_GetAtkItem() + BattleBonuses().atk; }
double Player_GetDefTotal() { return Player_GetDef() + Player_GetDefItem() + BattleBonuses().def; }
double Player_GetInvTotal() { return Player_GetInv() + Player_GetInvItem() + BattleBonuses().inv; }

double Player_GetSpdTotal() {
  constexpr double kLimit = kScreenSize.width;
  // The limit applies to the whole sum, not to its parts: with a width of 640, a sum of 700 gives
  // 640 and -700 gives -640.
  return std::clamp(Player_GetSpd() + Player_GetSpdItem() + BattleBonuses().spd, -kLimit, kLimit);
}

std::string Player_GetRoomName(RoomId room) {
  if (room == kNoRoom) return "--";
  // A room without a name here gives an empty string, which differs from the dashes for no room.
  return room == room_area_0 ? "Area 0" : "";
}

int Player_GetTextTyperChoice() { return ToInt(Storage_GetTempFlag("text_typer_choice", -1)); }

}  // namespace mossgloom
