/*
 * Builds the five storages in one service and saves and loads the game through them. Static, info
 * and temp share their general zone with the service, so the flag functions and the storages work
 * on the same data. The getters that look a storage up by name need Storage_Init to have
 * registered it. Saving writes the static storage first and then a short summary to info.
 */
#include "core/storage/storages.h"

#include "core/items/items.h"
#include "core/player/player.h"
#include "core/storage/storage_zone_inventories.h"
#include "runtime/room.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

/// A saved game that lacks one of these cannot be played.
constexpr std::string_view kVitalStats[] = {"hp", "hp_max", "atk", "def", "spd", "inv"};

using GeneralZone = std::shared_ptr<StorageZoneStruct>;

GeneralZone NewZone() { return std::make_shared<StorageZoneStruct>(); }

// Each of these general zones has two owners, this struct and the storage it is registered in, and
// must be the same object in both.
struct Storages {
  RegisterManager<Storage> manager;
  int save_slot = 0;
  // Also held here, so that reading a flag needs no search for its zone.
  GeneralZone static_general = NewZone(), info_general = NewZone(), temp_general = NewZone();
};

// The id has to be "general", since that is the key under which loading looks for the required
// numbers.
Storage WithGeneral(GeneralZone general, PathProvider path = {}) {
  Storage storage(std::move(path));
  storage.Register("general", std::move(general));
  return storage;
}

void Storage_Custom_Static(RegisterManager<Storage>& manager) {
  Storage storage = WithGeneral(Service<Storages>().static_general,
                                Storage_MakeGetFilePathFunc(true, "static.json"));
  // This zone refers to the item module's inventory manager and does not copy it, so the items
  // must be set up first.
  storage.Register("inventories",
                   std::make_shared<StorageZoneInventories>(Item_GetInventoryManager()));
  storage.Register("flag_compat", NewZone());
  manager.Register("static", std::move(storage));
}

void Storage_Custom_Dynamic(RegisterManager<Storage>& manager) {
  manager.Register("dynamic",
                   WithGeneral(NewZone(), Storage_MakeGetFilePathFunc(true, "dynamic.json")));
}

void Storage_Custom_Info(RegisterManager<Storage>& manager) {
  manager.Register("info", WithGeneral(Service<Storages>().info_general,
                                       Storage_MakeGetFilePathFunc(true, "info.json")));
}

void Storage_Custom_Settings(RegisterManager<Storage>& manager) {
  manager.Register("settings",
                   WithGeneral(NewZone(), Storage_MakeGetFilePathFunc(false, "settings.json")));
}

void Storage_Custom_Temp(RegisterManager<Storage>& manager) {
  manager.Register("temp", WithGeneral(Service<Storages>().temp_general));
}

void Storage_Custom() {
  RegisterManager<Storage>& manager = Storage_GetManager();
  Storage_SetSaveSlot(0);
  Storage_Custom_Static(manager);
  Storage_Custom_Dynamic(manager);
  Storage_Custom_Info(manager);
  Storage_Custom_Settings(manager);
  Storage_Custom_Temp(manager);
  Player_CustomInitialData();
}

}  // namespace

void Storage_Init() {
  // Assigning a fresh value drops the zones of an earlier run before the storages are registered
  // again.
  Service<Storages>() = {};
  Storage_Custom();
}

void Storage_Uninit() { ResetService<Storages>(); }
RegisterManager<Storage>& Storage_GetManager() { return Service<Storages>().manager; }

// The path is put together on each call, so a change of slot takes effect on the next read or
// write. In slot 2, static.json lies in file2/, while a file without slots, such as settings.json,
// is shared by all of them.
PathProvider Storage_MakeGetFilePathFunc(bool useSlots, const std::string& fileName) {
  return [=] {
    const std::string slot = useSlots ? fmt::format("file{0}/", Storage_GetSaveSlot()) : "";
    return "MOSSGLOOM_KVO_001/" + slot + fileName;
  };
}

void Storage_SetSaveSlot(int slot) { Service<Storages>().save_slot = slot; }
int Storage_GetSaveSlot() { return Service<Storages>().save_slot; }

Storage& Storage_GetStatic() { return Storage_GetManager().Get("static"); }
Storage& Storage_GetDynamic() { return Storage_GetManager().Get("dynamic"); }
Storage& Storage_GetInfo() { return Storage_GetManager().Get("info"); }
Storage& Storage_GetSettings() { return Storage_GetManager().Get("settings"); }
Storage& Storage_GetTemp() { return Storage_GetManager().Get("temp"); }

StorageZoneStruct& Storage_GetStaticGeneral() { return *Service<Storages>().static_general; }
StorageZoneStruct& Storage_GetInfoGeneral() { return *Service<Storages>().info_general; }
StorageZoneStruct& Storage_GetTempGeneral() { return *Service<Storages>().temp_general; }

bool Storage_SaveGame() {
  const std::string_view room = Room_Name(Room_Current());
  Storage_SetStaticFlag("room", room);
  // If this fails, info stays untouched, so the summary does not describe a save that was never
  // written.
  if (!Storage_GetStatic().SaveToFile()) return false;
  Storage_SetInfoFlag("lv", Player_GetLv())
      .Set("name", Player_GetName())
      .Set("time", Storage_GetStaticFlag("time"))
      .Set("room", room);
  return Storage_GetInfo().SaveToFile();
}

bool Storage_LoadGame() {
  const bool loaded = Storage_GetStatic().LoadFromFile(kVitalStats);
  // The result is ignored, so a missing dynamic file does not make the load fail.
  Storage_GetDynamic().LoadFromFile();  // usually there is none
  return loaded;
}

bool Storage_SaveDynamic() { return Storage_GetDynamic().SaveToFile(); }

}  // namespace mossgloom
