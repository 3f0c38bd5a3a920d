// The game's item kinds and its four inventories, and the texts that items share.
#pragma once

#include "core/items/inventory.h"

namespace mossgloom {

void Item_Init();
void Item_Uninit();
ItemTypeManager& Item_GetTypeManager();
RegisterManager<Inventory>& Item_GetInventoryManager();

Inventory& Item_GetInventoryItems();
Inventory& Item_GetInventoryPhones();
/// The second box for 1, the first for any other number.
Inventory& Item_GetInventoryBoxes(int box);
int Item_GetNumber();
int Phone_GetNumber();

std::string Item_GetTextEat(std::string_view name);
std::string Item_GetTextEquip(std::string_view name);
/// Build it before healing: it looks at the HP.
std::string Item_GetTextHeal(double amount, bool new_line = true);

}  // namespace mossgloom
