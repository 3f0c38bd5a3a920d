/*
 * Builds a rounded square from parts that are shapes of their own, and lays them out again in
 * every step after the board has turned. Until the timer has made them the handles are empty, so
 * each one is checked before use.
 */
#include "battle/boards/battle_board_roundrect.h"

namespace mossgloom {
namespace {

constexpr double kDiagonal = 1.414;
constexpr Vec2 kCornerShift{-1, -1};

}  // namespace

void battle_board_roundrect::OnStep() {
  Base::OnStep();
  ShapeParts();
}

void battle_board_roundrect::OnCleanUp() {
  _vertical_bar.Destroy();
  _horizontal_bar.Destroy();
  for (const auto& corner : _corners) corner.Destroy();
}

void battle_board_roundrect::MakeParts() {
  // The parts start with zero sizes, and ShapeParts fills them in before this call ends.
  _vertical_bar = Battle_CreateBoardRect({});
  _horizontal_bar = Battle_CreateBoardRect({});
  for (auto& corner : _corners) corner = Battle_CreateBoardCircle({});
  ShapeParts();
}

void battle_board_roundrect::ShapeParts() {
  // Size 100 and precision 20 give inner 30: bars of 60 by 100 and 100 by 60, and circles about
  // 42.4 from the centre.
  const double inner = size / 2 - precision;
  if (_vertical_bar) ShapeBar(*_vertical_bar, inner, size / 2);
  if (_horizontal_bar) ShapeBar(*_horizontal_bar, size / 2, inner);
  for (std::size_t i = 0; i < _corners.size(); ++i) {
    battle_board_ellipse* corner = _corners[i].Get();
    if (!corner) continue;
    Align(*corner);
    corner->radius_x = corner->radius_y = precision;
    // This must follow Align, which puts the circle at the board's centre.
    corner->SetPosition(Position() + Polar(kDiagonal * inner, angle + 45 + 90 * i) + kCornerShift);
  }
}

void battle_board_roundrect::ShapeBar(battle_board_rect& bar, double half_width,
                                      double half_height) const {
  Align(bar);
  bar.left = bar.right = half_width;
  bar.up = bar.down = half_height;
}

battle_board_roundrect& Battle_CreateBoardRoundrect(const BoardRoundrectArgs& args) {
  auto& board = CreateBoard<battle_board_roundrect>(args);
  board.size = args.size;
  board.precision = args.precision;
  return board;
}

}  // namespace mossgloom
