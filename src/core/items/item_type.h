// Item kinds, and the registry that gives them their ids.
#pragma once

#include <memory>
#include <string>

#include "core/register_manager.h"

namespace mossgloom {

class Inventory;

/// The callbacks get the inventory that holds the item, and its place there.
class ItemType {
 public:
  virtual ~ItemType() = default;

  virtual std::string GetName() const { return _name; }
  virtual void OnUse(Inventory& /*inventory*/, int /*index*/) {}
  virtual void OnInfo(Inventory& /*inventory*/, int /*index*/) {}
  virtual void OnDrop(Inventory& inventory, int index);

  std::string _name;  ///< plain text
  std::string _info;  ///< markup
  double _price_buy = 0;
  double _price_sell = 0;
  std::string _shop_description;  ///< markup
  std::string _use, _drop;        ///< spare texts, which no kind fills

 protected:
  /// Queues a text and starts the dialog.
  static void Say(const std::string& text);
};

/// A kind whose INFO shows its info text.
class ItemTypeSimple : public ItemType {
 public:
  ItemTypeSimple(std::string name, std::string info);

  void OnInfo(Inventory& inventory, int index) override;
};

class ItemTypeManager : public RegisterManager<std::unique_ptr<ItemType>> {
 public:
  std::string GetNameOrFallback(std::string_view id);
  bool IsValid(std::string_view id) const { return Contains(id); }
  bool IsEmptyOrValid(std::string_view id) const { return id.empty() || IsValid(id); }
};

}  // namespace mossgloom
