// The game's five storages, and saving and loading the game.
#pragma once

#include "core/storage/flags.h"
#include "core/storage/storage.h"

namespace mossgloom {

/// Needs the items. Leaves a new game's data in the static storage.
void Storage_Init();
void Storage_Uninit();
RegisterManager<Storage>& Storage_GetManager();

PathProvider Storage_MakeGetFilePathFunc(bool useSlots, const std::string& fileName);
void Storage_SetSaveSlot(int slot);
int Storage_GetSaveSlot();

Storage& Storage_GetStatic();
Storage& Storage_GetDynamic();
Storage& Storage_GetInfo();
Storage& Storage_GetSettings();
Storage& Storage_GetTemp();

/// Whether both the game and its summary were written. The summary never runs ahead of the game.
[[nodiscard]] bool Storage_SaveGame();
/// Whether the saved game loaded; if not, the game in memory is as it was.
[[nodiscard]] bool Storage_LoadGame();
bool Storage_SaveDynamic();

}  // namespace mossgloom
