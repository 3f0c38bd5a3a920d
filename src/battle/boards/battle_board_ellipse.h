// A board in the shape of an ellipse or a circle.
#pragma once

#include "battle/boards/board_shape.h"

namespace mossgloom {

class battle_board_ellipse : public board_shape {
  OBJECT_TYPE(battle_board_ellipse, board_shape, FIELD(radius_x), FIELD(radius_y),
              FIELD(precision));

 public:
  bool contains(Vec2 point) const override;
  /// Where the ray from the centre through the point meets the ellipse: not the nearest point.
  Vec2 limit(Vec2 point) const override;

  double radius_x = 60, radius_y = 60;
  int precision = 360;  ///< segments that it is drawn with

 private:
  Vec2 Radii(bool with_border) const;
  void DrawArea(bool with_border, Color color, double alpha) const override;
};

struct BoardCircleArgs {
  double x = 0, y = 0, radius = 0;
  double board_depth = 0;
  bool cover = false;
};

struct BoardEllipseArgs {
  double x = 0, y = 0, radius_x = 0, radius_y = 0;
  double board_depth = 0, angle = 0, rotate = 0;
  bool cover = false;
};

battle_board_ellipse& Battle_CreateBoardCircle(const BoardCircleArgs& args);
battle_board_ellipse& Battle_CreateBoardEllipse(const BoardEllipseArgs& args);

}  // namespace mossgloom
