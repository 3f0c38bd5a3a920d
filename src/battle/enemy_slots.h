// The three enemy slots. A slot is living while its enemy exists; any other slot reads as empty
// and refuses what is written to it.
#pragma once

#include <string>

#include "battle/battle_enemy.h"
#include "runtime/objects/handle.h"

namespace mossgloom {

inline constexpr int kEnemySlots = 3;
inline constexpr int kAllSlots = -1;
inline constexpr int kMaxActions = 6;  ///< entries of an ACT list

bool Battle_IsEnemySlotValid(int slot);
bool Battle_IsEnemyValid(const ObjectRef& object);
bool Battle_IsTurnValid(const ObjectRef& object);

/// Takes an enemy that exists, or makes one of a type. A former occupant stays in the room.
bool Battle_SetEnemy(const ObjectRef& enemy, int slot);
/// The enemy stays in the room.
bool Battle_RemoveEnemy(int slot);
/// Null unless the slot is living.
battle_enemy* Battle_GetEnemy(int slot);
int Battle_GetEnemyNumber();
/// Each slot's occupant is looked up only when its turn comes.
bool Battle_CallEnemyEvent(EnemyHook hook, int slot = kAllSlots);

/// Its line in the target lists, as markup.
std::string Battle_GetEnemyName(int slot);
bool Battle_SetEnemyName(int slot, std::string name);
bool Battle_IsEnemySpareable(int slot);
bool Battle_SetEnemySpareable(int slot, bool spareable);
int Battle_GetEnemyActionNumber(int slot);
bool Battle_SetEnemyActionNumber(int slot, int count);
std::string Battle_GetEnemyActionName(int slot, int index);
bool Battle_SetEnemyActionName(int slot, int index, std::string text);
/// Where the effects of an attack appear.
double Battle_GetEnemyCenterPosX(int slot);
double Battle_GetEnemyCenterPosY(int slot);
bool Battle_SetEnemyCenterPos(int slot, double x, double y);
double Battle_GetEnemyDEF(int slot);
bool Battle_SetEnemyDEF(int slot, double defence);

// The target lists hold the living slots only. Both give -1 for what is not in them.
int Battle_ConvertEnemySlotToMenuChoiceEnemy(int slot);
int Battle_ConvertMenuChoiceEnemyToEnemySlot(int index);

}  // namespace mossgloom
