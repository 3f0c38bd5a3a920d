/*
 * Draws an enemy's HP bar to the right of the target names and removes itself once another menu is
 * open.
 */
#include "battle/presentation/battle_menu_fight_hp_bar.h"

#include "battle/battle.h"
#include "battle/boards/battle_board.h"
#include "battle/presentation/hp_bar.h"
#include "runtime/objects/instances.h"
#include "text/text_typer.h"

namespace mossgloom {

void battle_menu_fight_hp_bar::OnStep() {
  if (Battle_GetMenu() != BattleMenu::FightTarget) Destroy();
}

void battle_menu_fight_hp_bar::OnDraw() {
  const text_typer* names = The<battle>()._dialog[0].Get();
  if (!names) return;
  // Bars follow the list's rows, not the slots: row 1 lies 25 + 32 = 57 pixels below the board's
  // top edge.
  const int row = Battle_ConvertEnemySlotToMenuChoiceEnemy(enemy_slot);
  const double top = The<battle_board>().Edges().top + 25 + 32 * row;
  // Measured from the width of the whole text, so the bars line up whatever the length of each
  // name.
  DrawHpBar(Rect::At(names->x + names->width + 32, top, width, 17), kRed, hp, hp_max);
}

}  // namespace mossgloom
