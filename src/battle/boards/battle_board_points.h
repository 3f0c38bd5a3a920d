// A board in the shape of any polygon.
#pragma once

#include "battle/boards/board_shape.h"
#include "battle/boards/polygon.h"

namespace mossgloom {

class battle_board_points : public board_shape {
  OBJECT_TYPE(battle_board_points, board_shape);

 public:
  bool contains(Vec2 point) const override { return contains(point, Boundary()); }
  bool contains(Vec2 point, Polygon list) const {
    return relativeContains(point - Position(), list);
  }
  /// Takes an offset from the origin, in the room's orientation.
  bool relativeContains(Vec2 offset) const { return relativeContains(offset, Boundary()); }
  bool relativeContains(Vec2 offset, Polygon list) const;

  Vec2 limit(Vec2 point) const override { return limit(point, Boundary()); }
  Vec2 limit(Vec2 point, Polygon list) const;

  void replaceSurfaceAlpha() const override;
  std::optional<Rect> UprightBox() const override;

  /// Rebuilds the outline and the triangles: due after every change of `listVertex`.
  void updateDivide();

  int iloop(int index) const { return iloop(index, listVertex); }
  static int iloop(int index, Polygon list) { return Polygon_Wrap(list, index); }

  std::vector<Vec2> listVertex;           ///< from the origin, unturned, clockwise on screen
  std::vector<Vec2> listVertex_Outline;   ///< the outer edge of the border
  std::vector<Triangle> listDivideIndex;  ///< fits both lists
  bool rect = false;                      ///< it belongs to a battle_board_rect

 private:
  Polygon Boundary() const { return cover ? listVertex_Outline : listVertex; }
  void DrawArea(bool with_border, Color color, double alpha) const override;
};

struct BoardPointsArgs {
  double x = 0, y = 0;
  double board_depth = 0, angle = 0, rotate = 0;
  bool cover = false;
};

/// It has no vertices yet.
battle_board_points& Battle_CreateBoardPoints(const BoardPointsArgs& args);
void Battle_AddBoardVertex(battle_board_points& board, double x, double y);

}  // namespace mossgloom
