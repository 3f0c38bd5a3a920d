/*
 * Covers the camera's view with one colour and fades its opacity.
 */
#include "battle/presentation/battle_fader.h"

#include "core/anim/anim.h"
#include "core/screen/camera.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

void battle_fader::OnDraw() {
  // Drawn at the camera's position, so the sheet still fills the screen when the view moves.
  const camera& view = The<camera>();
  Draw_Rect(Rect::At(view.x, view.y, kScreenSize.width, kScreenSize.height), color, alpha);
}

bool Battle_FadeFader(double alpha, double frames) {
  const double start = The<battle_fader>().alpha;
  // The animation takes a difference, not a goal: from 0.3 to 1 the change is 0.7.
  Anim_Create(battle_fader::Type(), "alpha",
              {.start = start, .change = alpha - start, .duration = frames});
  return true;
}

}  // namespace mossgloom
