// The three stages of an attack: the aim, its animation, and the showing of the damage.
#pragma once

#include "runtime/objects/object_type.h"

namespace mossgloom {

inline constexpr int kMiss = -1;          ///< as the damage
inline constexpr int kWaitForPanel = -1;  ///< as a stage's time: the panel ends the stage itself

/// The menus deal it to nobody: that is up to the enemy.
bool Battle_SetMenuFightDamage(double damage);
double Battle_GetMenuFightDamage();
// A stage's frames can be set from the aim on, until that stage is over.
bool Battle_SetMenuFightAnimTime(int frames);
int Battle_GetMenuFightAnimTime();
bool Battle_SetMenuFightDamageTime(int frames);
int Battle_GetMenuFightDamageTime();

// Each ends its own stage; in any other menu it is false and does nothing.
bool Battle_EndMenuFightAim();
bool Battle_EndMenuFightAnim();
bool Battle_EndMenuFightDamage();

/// Only remembered: the panel that opens is the one in the player's data.
void Battle_SetMenuFightPanel(const ObjectType& panel);
const ObjectType* Battle_GetMenuFightPanel();

}  // namespace mossgloom
