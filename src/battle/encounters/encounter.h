// Encounters, which are numbered set-ups of a battle, and the ways into and out of the battle room.
#pragma once

#include <array>
#include <string>

#include "battle/enemy_slots.h"
#include "runtime/geometry.h"
#include "runtime/objects/object_type.h"

namespace mossgloom {

/// Where the soul stands on the FIGHT button, and so where it lands when a battle opens.
inline constexpr Vec2 kSoulLanding{48, 454};

struct Encounter {
  std::array<const ObjectType*, kEnemySlots> enemies{};  ///< by slot; null for an empty one
  std::string menu_dialog{};
  SoundId bgm = kNoSound;
  bool menu_mercy_flee_enabled = true;
  bool pause_bgm = true;  ///< the overworld's music waits for the battle to end
  bool quick = false;     ///< the transition runs at twice the pace
  double soul_x = kSoulLanding.x, soul_y = kSoulLanding.y;
};

/// Makes the registry, with this game's encounters in it.
void Encounter_Init();
bool Encounter_Uninit();
/// Adds or replaces one. False for an id below 0.
bool Encounter_Set(int id, Encounter encounter);
bool Encounter_IsExists(int id);

// An id that is not registered reads as an encounter of defaults, except that it is quick.
const ObjectType* Encounter_GetEnemy(int id, int slot);
std::string Encounter_GetMenuDialog(int id);
SoundId Encounter_GetBGM(int id);
bool Encounter_IsMenuMercyFleeEnabled(int id);
bool Encounter_IsPauseBGM(int id);
bool Encounter_IsQuick(int id);
double Encounter_GetSoulX(int id);
double Encounter_GetSoulY(int id);

/// `anim` plays the transition first, if the room has a player; `exclam` opens that with a mark.
bool Encounter_Start(int id, bool anim = true, bool exclam = true);
/// Goes back to the room that the battle was started from. False when there is none.
bool Battle_End();

}  // namespace mossgloom
