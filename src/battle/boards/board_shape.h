// The roots of all board shapes, and the registry of those that make up the open area.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/draw/surface.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

inline constexpr double kBoardBorder = 5;  ///< width of every board's border, outside its shape

/// What every board has, be it one shape or built from several.
class board_figure : public Instance {
  OBJECT_TYPE(board_figure, Instance, FIELD(angle), FIELD(rotate), FIELD(cover),
              FIELD(board_depth));

 public:
  void OnStep() override { angle += rotate; }

  double angle = 0;
  double rotate = 0;       ///< degrees added in every step
  bool cover = false;      ///< closes what it covers, instead of opening it
  double board_depth = 0;  ///< where boards overlap, the one of lower depth decides

 protected:
  /// Gives one of its parts its own place, turn, kind and depth.
  void Align(board_figure& part) const;
};

/// Makes a board, and sets the fields that the arguments of all the creators have in common.
template <std::derived_from<board_figure> Board>
Board& CreateBoard(const auto& args) {
  Board& board = Instance_Create<Board>(args.x, args.y);
  board.board_depth = args.board_depth;
  board.angle = args.angle;
  board.rotate = args.rotate;
  board.cover = args.cover;
  return board;
}

/// An ellipse or a polygon. It is in the registry for as long as it exists.
class board_shape : public board_figure {
  OBJECT_TYPE(board_shape, board_figure);

 public:
  void OnCreate() override;
  void OnCleanUp() override;

  // Both take room points. A cover board's border counts as part of it.
  virtual bool contains(Vec2 point) const = 0;
  /// The point of the boundary to which a point is pushed.
  virtual Vec2 limit(Vec2 point) const = 0;

  // The two steps by which the arena draws it.
  void drawBorder() const;
  virtual void replaceSurfaceAlpha() const;
  /// Its area, if that is known to be an upright box.
  virtual std::optional<Rect> UprightBox() const { return std::nullopt; }

  int board_number = 0;             ///< the registry's length when it was made: not unique
  std::array<bool, 4> isCollide{};  ///< which probes it held in the latest Confinement

 protected:
  /// Turns an offset from its origin from the room's orientation into its own.
  Vec2 Unturn(Vec2 offset) const { return Transform::Place({}, -angle).Turn(offset); }
  Transform ToRoom() const { return Transform::Place(Position(), angle); }

  virtual void DrawArea(bool with_border, Color color, double alpha) const = 0;
  /// Makes its area of a surface opaque or transparent, and leaves the colours.
  void Stamp(Surface& surface, bool opaque) const;
};

/// Where shapes overlap, the last one decides. The arena keeps them sorted.
std::vector<board_shape*>& boards_array();

/// Whether the last shape that contains a room point is a normal board.
bool Board_IsOpen(Vec2 point);

}  // namespace mossgloom
