/*
 * Holds the list of live shapes and draws each of them by writing to the arena's surfaces. Shapes
 * enter the list when created and leave it when cleaned up, and its order settles every overlap.
 * Stamping the mask in that same order gives the picture the rule that Board_IsOpen applies to
 * points.
 */
#include "battle/boards/board_shape.h"

#include "battle/boards/battle_board.h"
#include "runtime/draw/draw_scope.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

struct BoardRegistry {
  std::vector<board_shape*> shapes;
};

}  // namespace

std::vector<board_shape*>& boards_array() { return Service<BoardRegistry>().shapes; }

bool Board_IsOpen(Vec2 point) {
  bool open = false;
  for (const board_shape* shape : boards_array()) {
    // A point held by a board, then a cover, then another board goes true, false, true. One that
    // no shape holds stays closed.
    if (shape->contains(point)) open = !shape->cover;
  }
  return open;
}

void board_figure::Align(board_figure& part) const {
  part.SetPosition(Position());
  part.angle = angle;
  part.cover = cover;
  part.board_depth = board_depth;
}

void board_shape::OnCreate() {
  board_number = static_cast<int>(boards_array().size());
  boards_array().push_back(this);
}

void board_shape::OnCleanUp() { std::erase(boards_array(), this); }

void board_shape::drawBorder() const {
  battle_board& arena = The<battle_board>();
  const DrawScope scope((cover ? arena._surface_board_cover : arena._surface_board_extra).Id());
  DrawArea(/*with_border=*/true, arena.color_frame, arena.alpha_frame);
  // Each kind of border has its own surface, and wiping the other one lets this shape hide the
  // borders drawn there before it.
  Stamp(cover ? arena._surface_board_extra : arena._surface_board_cover, /*opaque=*/false);
}

void board_shape::replaceSurfaceAlpha() const { Stamp(The<battle_board>()._surface_mask, !cover); }

void board_shape::Stamp(Surface& surface, bool opaque) const {
  // Wiping a blank surface would only make the later passes over it cost something.
  if (!opaque && Surface_VisibleArea(surface.Id()).IsEmpty()) return;
  DrawScope scope(surface.Id());
  // Replacing is what lets an alpha of 0 erase, where ordinary blending would leave the surface as
  // it was.
  scope->paint = {.blend = Blend::Replace, .channels = Channels::AlphaOnly};
  DrawArea(/*with_border=*/false, kWhite, opaque ? 1 : 0);
}

}  // namespace mossgloom
