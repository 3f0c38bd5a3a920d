// A square board with round corners, built from two crossed bars and four circles.
#pragma once

#include "battle/boards/battle_board_ellipse.h"
#include "battle/boards/battle_board_rect.h"

namespace mossgloom {

class battle_board_roundrect : public board_figure {
  OBJECT_TYPE(battle_board_roundrect, board_figure, FIELD(size), FIELD(precision));

 public:
  void OnCreate() override { _make_parts.Start(1); }
  void OnStep() override;
  void OnCleanUp() override;

  double size = 100;      ///< the side of the square
  double precision = 20;  ///< the radius of its corners

 private:
  void MakeParts();
  void ShapeParts();
  void ShapeBar(battle_board_rect& bar, double half_width, double half_height) const;

  Handle<battle_board_rect> _vertical_bar, _horizontal_bar;
  std::array<Handle<battle_board_ellipse>, 4> _corners;  ///< counterclockwise from the upper right
  Timer _make_parts{*this, [this] { MakeParts(); }};
};

struct BoardRoundrectArgs {
  double x = 0, y = 0, size = 0, precision = 0;
  double board_depth = 0, angle = 0, rotate = 0;
  bool cover = false;
};

battle_board_roundrect& Battle_CreateBoardRoundrect(const BoardRoundrectArgs& args);

}  // namespace mossgloom
