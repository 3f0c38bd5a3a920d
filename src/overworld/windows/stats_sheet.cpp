/*
 * Builds the two columns of the page as markup. Values are defined under names first and inserted
 * by the text that follows. Lines that may grow too wide are measured as plain text and passed to
 * Squeezed with the room that the caller allows.
 */
#include "overworld/windows/stats_sheet.h"

#include <algorithm>

#include "core/items/items.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "overworld/squeeze.h"
#include "runtime/numbers.h"

namespace mossgloom {

bool ShowsKills() { return Player_GetKills() > 0; }

std::string StatsSheet(double scale, double gold_room) {
  ItemTypeManager& kinds = Item_GetTypeManager();
  // Measures the text as it will read, since the markup holds only the insert command in place of
  // the number.
  const double gold_width = MenuTextWidth("GOLD: " + NumberToText(Player_GetGold()));
  return Markup_Define("NAME", Player_GetName()) + Markup_Define("LV", Player_GetLv()) +
         Markup_Define("HP", Player_GetHp()) + Markup_Define("HP_MAX", Player_GetHpMax()) +
         Markup_Define("ATK", Player_GetAtk()) + Markup_Define("ATK_ITEM", Player_GetAtkItem()) +
         Markup_Define("DEF", Player_GetDef()) + Markup_Define("DEF_ITEM", Player_GetDefItem()) +
         Markup_Define("WEAPON", kinds.GetNameOrFallback(Player_GetItemWeapon())) +
         Markup_Define("ARMOR", kinds.GetNameOrFallback(Player_GetItemArmor())) +
         Markup_Define("GOLD", Player_GetGold()) +
         "\"{insert NAME}\"{space_y -1}&&{space_y 0}"
         "LV  {insert LV}&"
         "HP  {insert HP} / {insert HP_MAX}&&"
         "AT  {insert ATK} ({insert ATK_ITEM})&"
         "DF  {insert DEF} ({insert DEF_ITEM}){space_y -1}&&{space_y 0}"
         "WEAPON: {insert WEAPON}&"
         "ARMOR: {insert ARMOR}{space_y 4}&{space_y 0}" +
         Squeezed("GOLD: {insert GOLD}", gold_width, gold_room, scale);
}

std::string ExpColumn(double scale, double room) {
  const double needed = Player_GetLvExp(Player_GetLv() + 1);
  const std::string exp = NumberToText(Player_GetExp());
  // At the highest LV there is no next threshold to subtract from, so the text says N/A.
  const std::string next = needed == kNoSuchLv ? "N/A" : NumberToText(needed - Player_GetExp());
  // The wider line sets the squeeze for both, so EXP and NEXT keep the same letter width.
  const double widest = std::max(MenuTextWidth("EXP: " + exp), MenuTextWidth("NEXT: " + next));

  std::string markup = Markup_Define("EXP", exp) + Markup_Define("EXP_NEXT", next) +
                       Squeezed("EXP: {insert EXP}&NEXT: {insert EXP_NEXT}", widest, room, scale);
  if (ShowsKills()) {
    // Repeats the line breaks that StatsSheet has between DF and GOLD, so a change of spacing
    // there must be made here too. The kills stand outside Squeezed and keep their full width.
    markup += Markup_Define("KILLS", Player_GetKills()) +
              "{space_y -1}&&{space_y 0}&{space_y 4}&{space_y 0}KILLS: {insert KILLS}";
  }
  return markup;
}

}  // namespace mossgloom
