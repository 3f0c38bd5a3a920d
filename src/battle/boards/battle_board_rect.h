// A rectangular board: it keeps a polygon in its shape, from the frame after it was made.
#pragma once

#include "battle/boards/battle_board_points.h"

namespace mossgloom {

class battle_board_rect : public board_figure {
  OBJECT_TYPE(battle_board_rect, board_figure, FIELD(up), FIELD(down), FIELD(left), FIELD(right));

 public:
  void OnCreate() override { _make_polygon.Start(1); }
  void OnStep() override;
  void OnCleanUp() override { rect.Destroy(); }

  double up = 30, down = 30, left = 30, right = 30;  ///< from the origin to each side
  Handle<battle_board_points> rect;

 private:
  void MakePolygon();
  void ShapePolygon();

  Timer _make_polygon{*this, [this] { MakePolygon(); }};
};

struct BoardRectArgs {
  double x = 0, y = 0, up = 0, down = 0, left = 0, right = 0;
  double board_depth = 0, angle = 0, rotate = 0;
  bool cover = false;
};

battle_board_rect& Battle_CreateBoardRect(const BoardRectArgs& args);

}  // namespace mossgloom
