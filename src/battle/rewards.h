// What a battle gives the player: EXP and GOLD at its end, and bonuses while it lasts.
#pragma once

#include <string>

namespace mossgloom {

/// These add to what was collected so far.
bool Battle_RewardExp(double amount);
bool Battle_RewardGold(double amount);
double Battle_GetRewardExp();
double Battle_GetRewardGold();

/// Markup that defines the macros EXP and GOLD as the rewards.
std::string RewardMacros();
/// Hands the rewards to the player. True, with a fanfare, when that raised the level.
bool PayRewards();

double Battle_GetPlayerTempAtk();
double Battle_GetPlayerTempDef();
double Battle_GetPlayerTempSpd();
double Battle_GetPlayerTempInv();
bool Battle_SetPlayerTempAtk(double bonus);
bool Battle_SetPlayerTempDef(double bonus);
bool Battle_SetPlayerTempSpd(double bonus);
bool Battle_SetPlayerTempInv(double bonus);

}  // namespace mossgloom
