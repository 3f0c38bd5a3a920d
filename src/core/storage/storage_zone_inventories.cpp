/*
 * Writes the raw item array of each registered inventory under its id and restores it from there;
 * ids in the file that are not registered are ignored.
 */
#include "core/storage/storage_zone_inventories.h"

#include <nlohmann/json.hpp>

namespace mossgloom {

Json StorageZoneInventories::OnWrite() const {
  Json value = Json::object();
  for (const std::string& id : inventories.GetIds()) value[id] = inventories.Get(id).GetRawArray();
  return value;
}

void StorageZoneInventories::OnRead(const Json& value) {
  for (const std::string& id : inventories.GetIds()) {
    // Also skips every id when the zone's value is not an object, so nothing is read then.
    if (!value.contains(id)) continue;
    if (!value[id].is_array()) {
      ShowMessage("Inventory data of {0} in save file is invalid!", id);
      continue;
    }
    std::vector<std::string> items;
    for (const Json& item : value[id]) {
      // An empty string stands in for an item that is not text, which keeps the later items at
      // their positions.
      items.push_back(item.is_string() ? item.get<std::string>() : "");
    }
    inventories.Get(id).SetRawArray(std::move(items));
  }
}

void StorageZoneInventories::OnClear() {
  for (const std::string& id : inventories.GetIds()) inventories.Get(id).Clear();
}

}  // namespace mossgloom
