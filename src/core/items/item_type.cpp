/*
 * Holds what item kinds have in common: dropping with a random farewell, showing the info text,
 * and speaking through the dialog links. It also names an item by id without failing on an empty
 * or unknown one.
 */
#include "core/items/item_type.h"

#include "core/items/inventory.h"
#include "core/links.h"
#include "core/markup_escape.h"
#include "runtime/random.h"

namespace mossgloom {
namespace {

const char* DrawDropText() {
  // Only 0 to 3 have a text of their own; all other draws share the default, which makes it the
  // usual one.
  switch (Random_Int(0, 18)) {
    case 0: return "* You bid a quiet farewell&  to the {insert ITEM}.";
    case 1: return "* You put the {insert ITEM}&  on the ground and gave it a&  little pat.";
    case 2: return "* You threw the {insert ITEM}&  on the ground like the piece&  of trash it is.";
    case 3: return "* You abandoned the &  {insert ITEM}.";
    default: return "* The {insert ITEM} was&  thrown away.";
  }
}

}  // namespace

void ItemType::OnDrop(Inventory& inventory, int index) {
  // The definition of ITEM must stand before the text that inserts it.
  Say(Markup_Define("ITEM", GetName()) + DrawDropText());
  inventory.Remove(index);
}

void ItemType::Say(const std::string& text) {
  Service<CoreLinks>().dialog_add(text);
  Service<CoreLinks>().dialog_start();
}

ItemTypeSimple::ItemTypeSimple(std::string name, std::string info) {
  _name = std::move(name);
  _info = std::move(info);
}

void ItemTypeSimple::OnInfo(Inventory& /*inventory*/, int /*index*/) { Say(_info); }

std::string ItemTypeManager::GetNameOrFallback(std::string_view id) {
  if (id.empty()) return "!EMPTY!";
  return IsValid(id) ? Get(id)->GetName() : "!UNDEFINED!";
}

}  // namespace mossgloom
