#include "battle/boards/battle_board_ellipse.h"

#include "runtime/draw/draw.h"

namespace mossgloom {
namespace {

/// On the ellipse this equals the product of the radii; inside it is less.
double Reach(Vec2 offset, Vec2 radii) { return std::hypot(offset.x * radii.y, offset.y * radii.x); }

}  // namespace

Vec2 battle_board_ellipse::Radii(bool with_border) const {
  const double border = with_border ? kBoardBorder : 0;
  return {std::abs(radius_x + border), std::abs(radius_y + border)};
}

bool battle_board_ellipse::contains(Vec2 point) const {
  const Vec2 offset = Unturn(point - Position());
  const Vec2 radii = Radii(cover);
  // Without the box, an ellipse with no radii would hold the whole room.
  return std::abs(offset.x) <= radii.x && std::abs(offset.y) <= radii.y &&
         Reach(offset, radii) <= radii.x * radii.y;
}

Vec2 battle_board_ellipse::limit(Vec2 point) const {
  const Vec2 offset = Unturn(point - Position());
  const Vec2 radii = Radii(cover);
  const double reach = Reach(offset, radii);
  // From the very centre no way is better than another, so it goes to the top.
  if (reach == 0) return ToRoom()({0, -radii.y});
  return ToRoom()(offset * (radii.x * radii.y / reach));
}

void battle_board_ellipse::DrawArea(bool with_border, Color color, double alpha) const {
  const Transform from_unit_circle = Transform::Place(Position(), angle, Radii(with_border));
  const ColoredPoint centre{Position(), color, alpha};
  ColoredPoint previous{from_unit_circle({1, 0}), color, alpha};
  for (int i = 1; i <= precision; ++i) {
    const ColoredPoint next{from_unit_circle(Polar(1, 360.0 * i / precision)), color, alpha};
    Draw_Triangles(std::array{centre, previous, next});
    previous = next;
  }
}

battle_board_ellipse& Battle_CreateBoardCircle(const BoardCircleArgs& args) {
  return Battle_CreateBoardEllipse({.x = args.x,
                                    .y = args.y,
                                    .radius_x = args.radius,
                                    .radius_y = args.radius,
                                    .board_depth = args.board_depth,
                                    .cover = args.cover});
}

battle_board_ellipse& Battle_CreateBoardEllipse(const BoardEllipseArgs& args) {
  auto& board = CreateBoard<battle_board_ellipse>(args);
  board.radius_x = args.radius_x;
  board.radius_y = args.radius_y;
  return board;
}

}  // namespace mossgloom
