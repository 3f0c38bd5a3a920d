// The zone that saves every inventory, as {inventory id: [item ids]}.
#pragma once

#include "core/items/inventory.h"
#include "core/storage/storage_zone.h"

namespace mossgloom {

class StorageZoneInventories : public StorageZone {
 public:
  explicit StorageZoneInventories(RegisterManager<Inventory>& registry) : inventories(registry) {}

  Json OnWrite() const override;
  void OnRead(const Json& value) override;
  void OnClear() override;

 private:
  RegisterManager<Inventory>& inventories;
};

}  // namespace mossgloom
