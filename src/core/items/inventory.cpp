/*
 * Keeps item ids in order, closing the gap on removal and shifting later entries up on insertion.
 * Single edits check their index and id before they touch the list, while SetRawArray takes
 * whatever it is given and lets Normalize repair it.
 */
#include "core/items/inventory.h"

namespace mossgloom {
namespace {

void RequireBelow(int index, int limit) {
  if (index < 0 || index >= limit) Fatal("Inventory index out of range({0}>={1})!", index, limit);
}

}  // namespace

void Inventory::RequireKind(std::string_view id) const {
  if (!IsItemTypeValid(id)) Fatal("Item type does not exist in inventory's item type manager!");
}

void Inventory::SetRawArray(std::vector<std::string> ids) {
  itemIds = std::move(ids);
  Normalize();
}

std::string Inventory::Get(int index) const {
  RequireBelow(index, GetCount());
  return itemIds[index];
}

std::string Inventory::GetOrEmpty(int index) const {
  // Measured against the capacity, not the count: with 3 items in 8 slots, index 5 gives "" but
  // index 8 is fatal.
  RequireBelow(index, capacity);
  return index < GetCount() ? itemIds[index] : "";
}

ItemType& Inventory::GetItem(int index) const { return *itemTypeManager.Get(Get(index)); }

ItemType* Inventory::GetItemOrUndefined(int index) const {
  const auto* kind = itemTypeManager.GetOrUndefined(GetOrEmpty(index));
  return kind ? kind->get() : nullptr;
}

void Inventory::Normalize() {
  // Cutting first means that a bad id still uses up a slot: of nine ids with a bad one in front, a
  // capacity of 8 leaves seven.
  if (GetCount() > capacity) itemIds.resize(capacity);
  std::erase_if(itemIds, [this](const std::string& id) { return !IsItemTypeValid(id); });
}

bool Inventory::Set(int index, const std::string& id) {
  if (id.empty()) return Remove(index);
  RequireKind(id);
  RequireBelow(index, GetCount());
  itemIds[index] = id;
  return true;
}

bool Inventory::Remove(int index) {
  RequireBelow(index, GetCount());
  itemIds.erase(itemIds.begin() + index);
  return true;
}

bool Inventory::Clear() {
  itemIds.clear();
  return true;
}

bool Inventory::Insert(int index, const std::string& id) {
  RequireKind(id);
  // An index equal to the count is allowed and appends, which is how Add works.
  if (index < 0 || index > GetCount()) {
    Fatal("Inventory index out of range({0}>{1})!", index, GetCount());
  }
  if (GetCount() >= capacity) {
    Log("Failed to insert item {0} because inventory is full!", id);
    return false;
  }
  itemIds.insert(itemIds.begin() + index, id);
  return true;
}

}  // namespace mossgloom
