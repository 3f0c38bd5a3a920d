/*
 * Keeps a four-cornered polygon in step with the board, once the timer has made it.
 */
#include "battle/boards/battle_board_rect.h"

#include <algorithm>

namespace mossgloom {

void battle_board_rect::OnStep() {
  // The turn comes first, so that the polygon gets this step's angle.
  Base::OnStep();
  if (rect) ShapePolygon();
}

void battle_board_rect::MakePolygon() {
  rect = Instance_Create<battle_board_points>(x, y);
  rect->rect = true;
  ShapePolygon();
}

void battle_board_rect::ShapePolygon() {
  Align(*rect);
  const std::array corners = Rect{-left, -up, right, down}.Corners();
  // Moving and turning pass through Align and leave the unturned corners alone, so only a changed
  // side costs a new triangulation.
  if (std::ranges::equal(corners, rect->listVertex)) return;
  rect->listVertex.assign(corners.begin(), corners.end());
  rect->updateDivide();
}

battle_board_rect& Battle_CreateBoardRect(const BoardRectArgs& args) {
  auto& board = CreateBoard<battle_board_rect>(args);
  board.up = args.up;
  board.down = args.down;
  board.left = args.left;
  board.right = args.right;
  return board;
}

}  // namespace mossgloom
