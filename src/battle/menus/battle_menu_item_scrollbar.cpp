/*
 * Draws the column from the current inventory in each frame, so it follows items that are used up
 * while it is open. The bar removes itself when the menu is no longer Item, and the loose dots go
 * once no bar exists.
 */
#include "battle/menus/battle_menu_item_scrollbar.h"

#include "battle/battle.h"
#include "battle/boards/battle_board.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/items/items.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

constexpr double kDotSpacing = 10;
constexpr double kMarkerFrame = 1;

}  // namespace

void battle_menu_item_scrollbar::OnCreate() {
  const battle_board& board = The<battle_board>();
  // Read once, so the bar does not follow a board that moves later.
  SetPosition({board.Edges().right - 16, board.y});
  depth = -700;
  _pulse.Start({.after = 21, .every = 60});
}

void battle_menu_item_scrollbar::OnStep() {
  if (Battle_GetMenu() != BattleMenu::Item) Destroy();
}

void battle_menu_item_scrollbar::Pulse() {
  // The animation finds the field by its name, which has to match the FIELD entry in the class.
  Anim_Create(
      *this, "_arrow",
      {.tween_type = ANIM_TWEEN_SINE, .ease_type = ANIM_EASE_OUT, .change = 5, .duration = 25});
}

double battle_menu_item_scrollbar::DotY(int entry) const {
  const int middle = Item_GetNumber() / 2;
  // Five items lie from 20 above y to 20 below it. Four lie from 20 above to 10 below, as the
  // halving rounds down.
  return y + kDotSpacing * (entry - middle);
}

void battle_menu_item_scrollbar::OnDraw() {
  const int count = Item_GetNumber();
  const int first = The<battle>()._menu_choice_item_first;

  // Drawn first, so the plain dot of the same entry lands on top of it.
  Draw_Sprite(spr_battle_menu_item_scrollbar_dot, x, DotY(Battle_GetMenuChoiceItem()),
              {.frame = kMarkerFrame});
  // Arrows only for a list that is longer than the window, even where something has used up
  // items while the list was scrolled down.
  if (count > kListRows) {
    // Entry -1 is one place above the first dot, and entry `count` one place below the last.
    if (first != 0) Draw_Sprite(spr_battle_menu_item_scrollbar_arrow, x, DotY(-1) - _arrow);
    if (first != count - kListRows) {
      Draw_Sprite(spr_battle_menu_item_scrollbar_arrow, x, DotY(count) + _arrow, {.scale_y = -1});
    }
  }
  for (int entry = 0; entry < count; ++entry) {
    Draw_Sprite(spr_battle_menu_item_scrollbar_dot, x, DotY(entry));
  }
}

void battle_menu_item_dot::OnCreate() {
  image.sprite = spr_battle_menu_item_scrollbar_dot;
  image.speed = 0;
}

void battle_menu_item_dot::OnStep() {
  if (!Instance_Exists<battle_menu_item_scrollbar>()) Destroy();
}

void battle_menu_item_dot::OnDraw() {
  // Sends drawing to the board's surface until the function returns, which is what clips the dot.
  const DrawScope board(Battle_GetBoardSurface());
  DrawSelf();
}

}  // namespace mossgloom
