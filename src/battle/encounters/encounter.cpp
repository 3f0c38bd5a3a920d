/*
 * Keeps the registered encounters by id and handles the way into a battle and back out.
 * Encounter_Init empties the registry and runs the hook that fills it; the getters then read
 * through Find. A start either creates the transition object or goes straight to the battle room,
 * leaving the id and the room to return to in temporary flags. Battle_End reads that room back.
 */
#include "battle/encounters/encounter.h"

#include <map>

#include "battle/encounters/encounter_anim.h"
#include "battle/links.h"
#include "core/asset_names.h"
#include "core/music.h"
#include "core/player/player.h"
#include "core/screen/fader.h"
#include "core/storage/flags.h"
#include "runtime/objects/instances.h"
#include "runtime/room.h"

namespace mossgloom {
namespace {

struct Encounters {
  std::map<int, Encounter> _encounter;
  bool lost_way_back_reported = false;  ///< a battle that cannot end keeps on trying
};

const Encounter& Find(int id) {
  // Stands in for an unknown id, so the getters return defaults, with `quick` set, instead of
  // throwing from the map's at(). Being static, it can be returned by reference.
  static const Encounter kUnregistered{.quick = true};
  return Encounter_IsExists(id) ? Service<Encounters>()._encounter.at(id) : kUnregistered;
}

void StartTransition(int id, bool exclam) {
  auto& transition = Instance_Create<encounter_anim>();
  transition._encounter = id;
  transition._exclam = exclam;
  transition._quick = Encounter_IsQuick(id);
  transition._soul_x = Encounter_GetSoulX(id);
  transition._soul_y = Encounter_GetSoulY(id);
}

void GoToBattle(int id) {
  if (Encounter_IsPauseBGM(id)) BGM_Pause(BGM_SLOT_ROOM);
  Storage_SetTempFlag("encounter_id", id);
  // A battle started from within a battle keeps the first return room; otherwise the battle room
  // itself would be stored. Making the room persistent keeps its state until the player comes
  // back.
  if (!Player_IsInBattle()) {
    Storage_SetTempFlag("battle_room_return", Room_Current());
    Room_SetPersistent(true);
  }
  // Lets the new battle report a missing return room once more.
  Service<Encounters>().lost_way_back_reported = false;
  Room_Goto(room_battle);
}

}  // namespace

void Encounter_Init() {
  // The reset must come first, or it would wipe what the hook registers.
  ResetService<Encounters>();
  Service<BattleLinks>().encounter_custom();
}

bool Encounter_Uninit() {
  ResetService<Encounters>();
  return true;
}

bool Encounter_Set(int id, Encounter encounter) {
  // Negative ids are refused; a known id is replaced.
  if (id < 0) return false;
  Service<Encounters>()._encounter[id] = std::move(encounter);
  return true;
}

bool Encounter_IsExists(int id) { return Service<Encounters>()._encounter.contains(id); }

const ObjectType* Encounter_GetEnemy(int id, int slot) {
  // The slot is checked before at(), so an invalid one gives null, as does an empty one.
  return Battle_IsEnemySlotValid(slot) ? Find(id).enemies.at(slot) : nullptr;
}

std::string Encounter_GetMenuDialog(int id) { return Find(id).menu_dialog; }
SoundId Encounter_GetBGM(int id) { return Find(id).bgm; }
bool Encounter_IsMenuMercyFleeEnabled(int id) { return Find(id).menu_mercy_flee_enabled; }
bool Encounter_IsPauseBGM(int id) { return Find(id).pause_bgm; }
bool Encounter_IsQuick(int id) { return Find(id).quick; }
double Encounter_GetSoulX(int id) { return Find(id).soul_x; }
double Encounter_GetSoulY(int id) { return Find(id).soul_y; }

bool Encounter_Start(int id, bool anim, bool exclam) {
  if (!Encounter_IsExists(id)) {
    Log("Encounter ID {0} doesn't exists!", id);
    return false;
  }
  // Without a player object the animation is skipped and the battle starts at once.
  if (anim && Service<BattleLinks>().player()) {
    StartTransition(id, exclam);
  } else {
    GoToBattle(id);
  }
  return true;
}

bool Battle_End() {
  const RoomId room = Storage_GetTempFlag("battle_room_return", kNoRoom);
  // Returns before any fade, room change or music, so a failed call can be repeated. The message
  // appears just once per battle.
  if (!Room_Exists(room)) {
    bool& reported = Service<Encounters>().lost_way_back_reported;
    if (!reported) ShowMessage("Room to return doesn't exist: {0}!", static_cast<int>(room));
    reported = true;
    return false;
  }
  Fader_FadeIn();
  Room_Goto(room);
  BGM_Resume(BGM_SLOT_ROOM);
  // Silenced first, so that the next call raises the volume from 0 instead of from its old level.
  BGM_SetVolume(BGM_SLOT_ROOM, 0);
  BGM_SetVolume(BGM_SLOT_ROOM, 1, 50);
  return true;
}

}  // namespace mossgloom
