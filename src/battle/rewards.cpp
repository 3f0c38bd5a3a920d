/*
 * Keeps the rewards and the temporary bonuses on the battle instance, where all these functions
 * read or write them. Rewards add up there during the battle, serve as macros for its texts, and
 * are paid into the player's own EXP and gold.
 */
#include "battle/rewards.h"

#include "battle/battle.h"
#include "core/asset_names.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {

bool Battle_RewardExp(double amount) {
  The<battle>()._reward_exp += amount;
  return true;
}

bool Battle_RewardGold(double amount) {
  The<battle>()._reward_gold += amount;
  return true;
}

double Battle_GetRewardExp() { return The<battle>()._reward_exp; }

double Battle_GetRewardGold() { return The<battle>()._reward_gold; }

std::string RewardMacros() {
  return Markup_Define("EXP", Battle_GetRewardExp()) +
         Markup_Define("GOLD", Battle_GetRewardGold());
}

// The sums are not cleared here, so a second call would pay them again.
bool PayRewards() {
  Player_SetExp(Player_GetExp() + Battle_GetRewardExp());
  Player_SetGold(Player_GetGold() + Battle_GetRewardGold());
  // Comes after the new EXP is stored, so that it counts toward the level.
  if (!Player_UpdateLv()) return false;
  Sound_Play(snd_level_up);
  return true;
}

double Battle_GetPlayerTempAtk() { return The<battle>()._player_temp.atk; }
double Battle_GetPlayerTempDef() { return The<battle>()._player_temp.def; }
double Battle_GetPlayerTempSpd() { return The<battle>()._player_temp.spd; }
double Battle_GetPlayerTempInv() { return The<battle>()._player_temp.inv; }

// Replaces the earlier bonus: 2 and then 3 leave 3, whereas two such rewards add up to 5.
bool Battle_SetPlayerTempAtk(double bonus) {
  The<battle>()._player_temp.atk = bonus;
  return true;
}

bool Battle_SetPlayerTempDef(double bonus) {
  The<battle>()._player_temp.def = bonus;
  return true;
}

bool Battle_SetPlayerTempSpd(double bonus) {
  The<battle>()._player_temp.spd = bonus;
  return true;
}

bool Battle_SetPlayerTempInv(double bonus) {
  The<battle>()._player_temp.inv = bonus;
  return true;
}

}  // namespace mossgloom
