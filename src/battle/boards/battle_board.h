// The arena: the main board's place and size, and the compositor that draws all board shapes.
#pragma once

#include <optional>

#include "runtime/draw/surface.h"
#include "runtime/objects/handle.h"

namespace mossgloom {

class battle_board_rect;
class board_shape;

/// Its position is the main board's centre. Tween it with `battle_board::Type()` as the target:
/// that is where the controller looks to see whether the board is still moving.
class battle_board : public Instance {
  OBJECT_TYPE(battle_board, Instance, FIELD(up), FIELD(down), FIELD(left), FIELD(right),
              FIELD(angle), FIELD(alpha_bg), FIELD(alpha_frame));

 public:
  // The layout in which the menus are shown.
  static constexpr Vec2 kMenuCentre{320, 320};
  static constexpr double kMenuHalfWidth = 283, kMenuHalfHeight = 65;

  void OnCreate() override;
  void OnStep() override;
  void OnPreDraw() override;
  void OnDraw() override;
  void OnMakeMainBoard();

  /// The order of `boards_array`: higher depth first, then lower number.
  static bool func_boardsort(const board_shape* a, const board_shape* b);

  /// The main board's sides, as if it were not turned.
  Rect Edges() const { return {x - left, y - up, x + right, y + down}; }

  double up = kMenuHalfHeight, down = kMenuHalfHeight;  ///< from the centre to each side
  double left = kMenuHalfWidth, right = kMenuHalfWidth;
  double angle = 0;
  Color color_bg = kBlack, color_frame = kWhite;
  double alpha_bg = 1, alpha_frame = 1;
  Handle<battle_board_rect> mainboard;

  Surface _surface;              ///< background and content of the open area
  Surface _surface_board_cover;  ///< borders of cover boards
  Surface _surface_board_extra;  ///< borders of normal boards
  Surface _surface_mask;         ///< opaque where the area is open

 private:
  /// Draws any set of shapes, by way of the mask.
  void DrawShapes();
  /// Draws the same for the usual arena, a single upright box, at a fraction of the cost.
  void DrawBox(const Rect& box);
};

inline constexpr double kArenaDepth = -600;

/// What is drawn into this surface before the arena draws, at kArenaDepth, shows only in the open
/// area.
SurfaceId Battle_GetBoardSurface();

/// A side that is left out stays as it is.
struct BoardSizeArgs {
  std::optional<double> up{}, down{}, left{}, right{};
  double time = 25;  ///< frames of the linear move; 0: at once
};

bool Battle_SetBoardSize(const BoardSizeArgs& size);

}  // namespace mossgloom
