/*
 * Owns the item kinds and the inventories as one shared object, and builds the texts that items
 * share. The getters find an inventory by its key, so Item_Init has to run before them.
 */
#include "core/items/items.h"

#include "core/items/item_kinds.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

struct Items {
  // Declared before the inventories, which refer to it, and therefore destroyed after them.
  ItemTypeManager kinds;
  RegisterManager<Inventory> inventories;
};

void Item_Custom() {
  auto& [kinds, inventories] = Service<Items>();
  RegisterItemKinds(kinds);
  inventories.Register("items", {kinds, 8});
  inventories.Register("phones", {kinds, 8});
  inventories.Register("box1", {kinds, 10});
  inventories.Register("box2", {kinds, 10});
}

}  // namespace

void Item_Init() {
  // Emptied first and filled in place, because each inventory keeps a reference to the kinds
  // inside this very object. Filling a temporary and assigning it would leave them referring to
  // the temporary.
  Service<Items>() = {};
  Item_Custom();
}

void Item_Uninit() { ResetService<Items>(); }
ItemTypeManager& Item_GetTypeManager() { return Service<Items>().kinds; }
RegisterManager<Inventory>& Item_GetInventoryManager() { return Service<Items>().inventories; }

Inventory& Item_GetInventoryItems() { return Item_GetInventoryManager().Get("items"); }
Inventory& Item_GetInventoryPhones() { return Item_GetInventoryManager().Get("phones"); }

Inventory& Item_GetInventoryBoxes(int box) {
  return Item_GetInventoryManager().Get(box == 1 ? "box2" : "box1");
}

int Item_GetNumber() { return Item_GetInventoryItems().GetCount(); }
int Phone_GetNumber() { return Item_GetInventoryPhones().GetCount(); }

std::string Item_GetTextEat(std::string_view name) {
  return Markup_Define("ITEM", name) + "* You ate the {insert ITEM}.";
}

std::string Item_GetTextEquip(std::string_view name) {
  return Markup_Define("ITEM", name) + "* You equiped the {insert ITEM}.";
}

std::string Item_GetTextHeal(double amount, bool new_line) {
  // Judged by the HP at the time of the call: at 12 of 20 the text names the amount, at 20 of 20
  // it says that the HP was maxed out.
  const bool full = Player_GetHp() >= Player_GetHpMax();
  return (new_line ? "&" : "") + Markup_Define("HP", amount) +
         (full ? "* Your HP was maxed out." : "* You recovered {insert HP} HP!");
}

}  // namespace mossgloom
