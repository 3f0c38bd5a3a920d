/*
 * Keeps the main board in step with the arena and draws all boards as one picture. Each step
 * copies the arena's place, sides and angle into the main board and restores the drawing order.
 * Surfaces are cleared before drawing, filled by whatever draws into the arena, and put on the
 * screen in OnDraw. A lone upright box takes a short path without the mask, and other arrangements
 * are cut out by combining the shapes' masks and borders.
 */
#include "battle/boards/battle_board.h"

#include <algorithm>

#include "battle/boards/battle_board_rect.h"
#include "core/anim/anim.h"
#include "runtime/draw/draw.h"

namespace mossgloom {
namespace {

/// Lets the mask act on a surface's opacity alone.
void ApplyMask(SurfaceId mask, SurfaceId target, Blend blend) {
  DrawScope scope(target);
  scope->paint = {.blend = blend, .channels = Channels::AlphaOnly};
  Draw_SurfacePart(mask, Surface_VisibleArea(mask));
}

// Going from 65 to 100 starts at 65 with a change of 35. A time of 0 writes the side directly, so
// the new size can be read back at once.
void MoveSide(const char* name, double& side, std::optional<double> target, double time) {
  if (!target) return;
  if (time == 0) {
    side = *target;
    return;
  }
  // The type is the target, as the controller's test for a moving board expects.
  Anim_Create(battle_board::Type(), name,
              {.start = side, .change = *target - side, .duration = time});
}

}  // namespace

void battle_board::OnCreate() {
  SetPosition(kMenuCentre);
  depth = kArenaDepth;
  // Emptied before the main board is made, since clearing afterwards would drop it from the list.
  boards_array().clear();
  OnMakeMainBoard();
}

void battle_board::OnMakeMainBoard() {
  mainboard = Battle_CreateBoardRect(
      {x, y, kMenuHalfHeight, kMenuHalfHeight, kMenuHalfWidth, kMenuHalfWidth});
}

// Depth 10 comes before depth 0; at equal depth, number 1 comes before number 2.
bool battle_board::func_boardsort(const board_shape* a, const board_shape* b) {
  if (a->board_depth != b->board_depth) return a->board_depth > b->board_depth;
  return a->board_number < b->board_number;
}

void battle_board::OnStep() {
  // Makes the main board anew if it has been destroyed, so the reference below is valid.
  if (!mainboard) OnMakeMainBoard();
  battle_board_rect& main = *mainboard;
  // The copy goes one way in every step: a size set on the main board itself is overwritten, so
  // change the arena instead.
  main.SetPosition(Position());
  main.angle = angle;
  main.up = up;
  main.down = down;
  main.left = left;
  main.right = right;

  std::vector<board_shape*>& shapes = boards_array();
  // Depths may change at any time, but the order rarely does, so the cheap test usually saves the
  // sort.
  if (!std::ranges::is_sorted(shapes, func_boardsort)) {
    std::ranges::stable_sort(shapes, func_boardsort);
  }
}

// Only the content surface gets a visible background. The other three start fully transparent, or
// borders and openings of the last frame would remain.
void battle_board::OnPreDraw() {
  Surface_Clear(_surface.Id(), color_bg, alpha_bg);
  Surface_Clear(_surface_mask.Id(), color_bg, 0);
  Surface_Clear(_surface_board_cover.Id(), color_frame, 0);
  Surface_Clear(_surface_board_extra.Id(), color_frame, 0);
}

void battle_board::OnDraw() {
  if (Draw_IsMuted()) return;
  const std::vector<board_shape*>& shapes = boards_array();
  // A cover board, a second shape or one with no upright box needs the mask.
  const bool single = shapes.size() == 1 && !shapes.front()->cover;
  if (const auto box = single ? shapes.front()->UprightBox() : std::nullopt) {
    DrawBox(*box);
  } else {
    DrawShapes();
  }
}

void battle_board::DrawBox(const Rect& box) {
  // A pixel is open when its centre is.
  const auto edge = [](double coordinate) { return std::ceil(coordinate - 0.5); };
  const Rect open{edge(box.left), edge(box.top), edge(box.right), edge(box.bottom)};
  const Rect outer{open.left - kBoardBorder, open.top - kBoardBorder, open.right + kBoardBorder,
                   open.bottom + kBoardBorder};
  {
    DrawScope scope;
    if (alpha_bg >= 1) scope->paint.blend = Blend::Replace;  // copying is cheaper than blending
    Draw_SurfacePart(_surface.Id(), open);
  }
  // The top and bottom strips include the corners and the side strips stop short of them. No pixel
  // is painted twice, which would show as darker or brighter corners when alpha_frame is below 1.
  for (const Rect& side : {Rect{outer.left, outer.top, outer.right, open.top},
                           Rect{outer.left, open.bottom, outer.right, outer.bottom},
                           Rect{outer.left, open.top, open.left, open.bottom},
                           Rect{open.right, open.top, outer.right, open.bottom}}) {
    const Rect shown =
        side.Intersection(Rect::Of(kScreenSize));  // the arena ends with its surfaces
    if (!shown.IsEmpty()) Draw_Rect(shown, color_frame, alpha_frame);
  }
}

void battle_board::DrawShapes() {
  // Follows the sorted order, as a later shape works on what earlier ones left in the shared
  // surfaces.
  for (const board_shape* shape : boards_array()) {
    shape->drawBorder();
    shape->replaceSurfaceAlpha();
  }
  {
    // Cover borders join the content before the mask is applied, so they are cut to the open area
    // with it.
    const DrawScope scope(_surface.Id());
    Draw_Surface(_surface_board_cover.Id());
  }
  const SurfaceId mask = _surface_mask.Id();
  // Min leaves content no more opaque than the mask: 1 against 0 becomes 0. Subtract does the
  // reverse for normal borders: 1 minus 1 vanishes inside the opening, 1 minus 0 stays outside.
  ApplyMask(mask, _surface.Id(), Blend::Min);
  ApplyMask(mask, _surface_board_extra.Id(), Blend::Subtract);
  // Beyond the mask's box nothing was wiped, and nothing is open.
  Draw_SurfacePart(_surface.Id(), Surface_VisibleArea(mask));
  // Drawn whole, because these borders lie outside the opening.
  Draw_Surface(_surface_board_extra.Id());
}

SurfaceId Battle_GetBoardSurface() { return The<battle_board>()._surface.Id(); }

// Each side moves under its own name and independently of the others. The call returns at once,
// before a timed move has finished.
bool Battle_SetBoardSize(const BoardSizeArgs& size) {
  battle_board& arena = The<battle_board>();
  MoveSide("up", arena.up, size.up, size.time);
  MoveSide("down", arena.down, size.down, size.time);
  MoveSide("left", arena.left, size.left, size.time);
  MoveSide("right", arena.right, size.right, size.time);
  return true;
}

}  // namespace mossgloom
