/*
 * Derives a level's stats from formulas and a table of EXP, and raises the player one level at a
 * time while the EXP suffices.
 */
#include "core/player/player.h"
#include "runtime/numbers.h"

namespace mossgloom {
namespace {

constexpr int kHighestLv = 20;
/// From LV 2 on.
constexpr double kExpToReach[kHighestLv - 1] = {10,    30,    70,    120,   200,  300,  500,
                                                800,   1200,  1700,  2500,  3500, 5000, 7000,
                                                10000, 15000, 25000, 50000, 99999};

bool HasEarned(double lv) {
  // kNoSuchLv is -1, which any EXP from 0 up would pass; without this test the loop in
  // Player_UpdateLv would not stop at LV 20.
  const double exp = Player_GetLvExp(lv);
  return exp != kNoSuchLv && Player_GetExp() >= exp;
}

}  // namespace

double Player_GetLvExp(double lv) {
  return lv >= 2 && lv <= kHighestLv ? kExpToReach[ToInt(lv) - 2] : kNoSuchLv;
}

double Player_GetLvAtk(double lv) { return 10 + 2 * (lv - 1); }
// LV 4 gives 10, and LV 5 to 8 give 11.
double Player_GetLvDef(double lv) { return 10 + std::ceil((lv - 4) / 4); }
double Player_GetLvHpMax(double lv) { return lv < kHighestLv ? 20 + 4 * (lv - 1) : 99; }

bool Player_LvUp(double lv) {
  // HP itself is not refilled.
  Player_SetLv(lv);
  Player_SetHpMax(Player_GetLvHpMax(lv));
  Player_SetAtk(Player_GetLvAtk(lv));
  Player_SetDef(Player_GetLvDef(lv));
  return true;
}

bool Player_UpdateLv() {
  const double before = Player_GetLv();
  while (HasEarned(Player_GetLv() + 1)) Player_LvUp(Player_GetLv() + 1);
  return Player_GetLv() > before;
}

}  // namespace mossgloom
