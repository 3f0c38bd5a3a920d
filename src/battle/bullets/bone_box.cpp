/*
 * Draws flashing outlines clipped to the arena's surface and counts down their frames, ending with
 * a sound. The rectangle works out its corners in every begin step, so a following one is drawn
 * where the board is now; the circle takes the board's position as it draws.
 */
#include "battle/bullets/bone_box.h"

#include "battle/boards/battle_board.h"
#include "battle/bullets/battle_bullet.h"
#include "core/asset_names.h"
#include "core/utilities.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {

void bone_warning::StartFlashing(int first_change) {
  depth = battle_bullet::kDepthInside;
  _flash.Start({.after = first_change, .every = 5});
}

void bone_warning::CountDown() {
  // Counts before it tests: a duration of 10 ends on the tenth call.
  if (--duration > 0) return;
  Sound_Play(snd_bone_out);
  Destroy();
}

void bone_box::OnCreate() {
  StartFlashing(10);
  const auto& board = The<battle_board>();
  // Kept as the reference point from which PlaceCorners carries the rectangle along with the
  // board.
  center_x = board.x;
  center_y = board.y;
}

void bone_box::OnBeginStep() {
  PlaceCorners();
  CountDown();
}

void bone_box::PlaceCorners() {
  // Taken afresh from the fields each time, so the board's movement is not added twice.
  _corners = Rect{x1, y1, x2, y2}.Corners();
  const auto& board = The<battle_board>();
  if (follow) angle = board.angle;
  for (Vec2& corner : _corners) {
    corner = corner + Vec2{0.5, 0.5};  // the middle of its pixel
    if (follow) corner = RotateAround({center_x, center_y}, corner, board.Position(), angle);
  }
}

void bone_box::OnDraw() {
  const DrawScope clipped(Battle_GetBoardSurface());
  // Starting from the last corner makes the first line close the outline.
  Vec2 last = _corners.back();
  for (const Vec2 corner : _corners) {
    const Vec2 overshoot = Polar(0.5, Direction(last, corner));  // fills the corner pixel
    Draw_Line(last, corner + overshoot, color);
    last = corner;
  }
}

void bone_box_round::OnCreate() { StartFlashing(5); }

void bone_box_round::OnDraw() {
  const DrawScope clipped(Battle_GetBoardSurface());
  Draw_CircleOutline(The<battle_board>().Position(), gap, color);
}

}  // namespace mossgloom
