/*
 * Places a panel at the board's position and draws it onto the board's surface, whose bounds clip
 * it.
 */
#include "battle/presentation/battle_menu_fight.h"

#include "battle/boards/battle_board.h"
#include "runtime/draw/draw_scope.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

void battle_menu_fight::OnCreate() {
  SetPosition(The<battle_board>().Position());
  depth = -300;
}

void battle_menu_fight::OnDraw() {
  const DrawScope board(Battle_GetBoardSurface());
  DrawSelf();
}

}  // namespace mossgloom
