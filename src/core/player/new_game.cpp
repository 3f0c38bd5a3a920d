/*
 * Fills in the character sheet, equipment and starting inventories through the ordinary setters.
 */
#include "core/items/items.h"
#include "core/links.h"
#include "core/player/player.h"

namespace mossgloom {

void Player_CustomInitialData() {
  Player_SetName("DOVRA");
  // EXP is not written here. LV 19 holds even so, because Player_UpdateLv only raises the level.
  Player_SetLv(19);
  // Equals Player_GetLvHpMax(19): 20 + 4 * 18.
  Player_SetHpMax(92);
  Player_SetHp(92);
  Player_SetAtk(99);
  Player_SetDef(99);
  Player_SetSpd(2);
  Player_SetInv(4);
  Player_SetKr(0);
  Player_SetBattleFightMenuObj(Service<CoreLinks>().default_fight_panel);
  for (const char* id : {"cigarette", "tea", "mexicantaco", "mexicancorntortilla", "granules",
                         "hamburger", "hamburgers", "noodles"}) {
    Item_GetInventoryItems().Add(id);
  }
  Item_GetInventoryPhones().Add("phone_vqn");
  Player_SetItemWeapon("stick");
  Player_SetItemArmor("bandage");
}

}  // namespace mossgloom
