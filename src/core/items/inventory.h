// An ordered list of item ids, with a capacity and no gaps.
#pragma once

#include <string>
#include <vector>

#include "core/items/item_type.h"

namespace mossgloom {

/// An index out of range, or storing an id that no kind bears, is a fatal error.
class Inventory {
 public:
  Inventory(ItemTypeManager& kinds, int slots) : itemTypeManager(kinds), capacity(slots) {}

  const std::vector<std::string>& GetRawArray() const { return itemIds; }
  void SetRawArray(std::vector<std::string> ids);
  bool IsItemTypeValid(std::string_view id) const { return itemTypeManager.IsValid(id); }
  bool IsItemTypeEmptyOrValid(std::string_view id) const {
    return itemTypeManager.IsEmptyOrValid(id);
  }
  int GetCapacity() const { return capacity; }
  int GetCount() const { return static_cast<int>(itemIds.size()); }

  std::string Get(int index) const;
  /// "" for a free slot.
  std::string GetOrEmpty(int index) const;
  ItemType& GetItem(int index) const;
  /// Null for a free slot.
  ItemType* GetItemOrUndefined(int index) const;

  /// Cuts to the capacity, then drops the ids that no kind bears.
  void Normalize();
  /// "" removes the entry.
  bool Set(int index, const std::string& id);
  bool Remove(int index);
  bool Clear();
  /// False when it is full.
  bool Insert(int index, const std::string& id);
  bool Add(const std::string& id) { return Insert(GetCount(), id); }

  std::string GetItemName(int index) const { return GetItem(index).GetName(); }
  // These may remove or replace the entry: keep no index across them.
  void InvokeItemUse(int index) { GetItem(index).OnUse(*this, index); }
  void InvokeItemInfo(int index) { GetItem(index).OnInfo(*this, index); }
  void InvokeItemDrop(int index) { GetItem(index).OnDrop(*this, index); }

 private:
  void RequireKind(std::string_view id) const;

  std::vector<std::string> itemIds;
  ItemTypeManager& itemTypeManager;
  int capacity;
};

}  // namespace mossgloom
