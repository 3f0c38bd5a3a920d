/*
 * Tests, pushes and draws a polygon board whose vertices are stored unturned. Room points are
 * turned back into that frame before the geometry runs, and results and vertices go out through
 * ToRoom. The triangles cut in updateDivide serve the area and its outline alike, since both lists
 * have matching indexes.
 */
#include "battle/boards/battle_board_points.h"

#include "battle/boards/battle_board.h"
#include "runtime/draw/draw.h"

namespace mossgloom {

bool battle_board_points::relativeContains(Vec2 offset, Polygon list) const {
  return Polygon_Contains(list, Unturn(offset));
}

// For a square of half side 30 at (100, 100) with angle 0, the point (150, 110) becomes the offset
// (50, 10), is pushed to (30, 10) and returns as (130, 110).
Vec2 battle_board_points::limit(Vec2 point, Polygon list) const {
  return ToRoom()(Polygon_Nearest(list, Unturn(point - Position())));
}

void battle_board_points::updateDivide() {
  listDivideIndex = Polygon_Triangulate(listVertex);
  // Below three vertices the triangle list comes out empty, so nothing is drawn.
  if (listVertex.size() >= 3) listVertex_Outline = Polygon_Outline(listVertex, kBoardBorder);
}

void battle_board_points::replaceSurfaceAlpha() const {
  Base::replaceSurfaceAlpha();
  // The bordered shape is drawn filled, so its inside has to be wiped for only the rim to stay.
  if (!cover) Stamp(The<battle_board>()._surface_board_extra, /*opaque=*/false);
}

std::optional<Rect> battle_board_points::UprightBox() const {
  const Transform to_room = ToRoom();
  if (!rect || !to_room.IsUpright()) return std::nullopt;
  const Vec2 top_left = listVertex.at(0), bottom_right = listVertex.at(2);
  if (Rect{top_left.x, top_left.y, bottom_right.x, bottom_right.y}.IsEmpty()) return std::nullopt;
  return Rect::Around(std::array{to_room(top_left), to_room(bottom_right)});
}

void battle_board_points::DrawArea(bool with_border, Color color, double alpha) const {
  const std::vector<Vec2>& vertices = with_border ? listVertex_Outline : listVertex;
  const Transform to_room = ToRoom();
  const auto corner = [&](int i) { return ColoredPoint{to_room(vertices.at(i)), color, alpha}; };
  for (const auto& [a, b, c] : listDivideIndex) {
    Draw_Triangles(std::array{corner(a), corner(b), corner(c)});
  }
}

battle_board_points& Battle_CreateBoardPoints(const BoardPointsArgs& args) {
  return CreateBoard<battle_board_points>(args);
}

void Battle_AddBoardVertex(battle_board_points& board, double x, double y) {
  board.listVertex.push_back({x, y});
  board.updateDivide();
}

}  // namespace mossgloom
