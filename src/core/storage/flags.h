// One-line access to the "general" zones. A flag has the kind of its default:
// `Storage_GetTempFlag("shop")` is a double, `Storage_GetStaticFlag("room", "")` a string, and
// `Storage_GetTempFlag("shop_room_return", kNoRoom)` a room.
#pragma once

#include "core/storage/storage_zone.h"

namespace mossgloom {

/// The saved game.
StorageZoneStruct& Storage_GetStaticGeneral();
/// The summary of the last save.
StorageZoneStruct& Storage_GetInfoGeneral();
/// What one room hands to the next; never saved.
StorageZoneStruct& Storage_GetTempGeneral();

template <class T = double>
auto Storage_GetStaticFlag(std::string_view key, const T& fallback = 0) {
  return Storage_GetStaticGeneral().Get(key, fallback);
}

template <class T = double>
auto Storage_GetInfoFlag(std::string_view key, const T& fallback = 0) {
  return Storage_GetInfoGeneral().Get(key, fallback);
}

template <class T = double>
auto Storage_GetTempFlag(std::string_view key, const T& fallback = 0) {
  return Storage_GetTempGeneral().Get(key, fallback);
}

StorageZoneStruct& Storage_SetStaticFlag(std::string_view key, const auto& value) {
  return Storage_GetStaticGeneral().Set(key, value);
}

StorageZoneStruct& Storage_SetInfoFlag(std::string_view key, const auto& value) {
  return Storage_GetInfoGeneral().Set(key, value);
}

StorageZoneStruct& Storage_SetTempFlag(std::string_view key, const auto& value) {
  return Storage_GetTempGeneral().Set(key, value);
}

}  // namespace mossgloom
