/*
 * Draws one coloured sheet over the view and animates its alpha, which all fades share.
 */
#include "core/screen/fader.h"

#include "core/anim/anim.h"
#include "core/screen/camera.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

void fader::OnCreate() {
  persistent = true;
  depth = -9999;
}

void fader::OnDraw() {
  const camera& view = The<camera>();
  // The scales are divisors below.
  if (Near(view.scale_x, 0) || Near(view.scale_y, 0)) return;
  Draw_Rect(Rect::At((view.x + view.shake_x) / view.scale_x, (view.y + view.shake_y) / view.scale_y,
                     kScreenSize.width, kScreenSize.height),
            color, alpha);
}

bool Fader_Fade(double start, double target, double frames, double delay) {
  if (start == kCurrentAlpha) start = The<fader>().alpha;
  // Otherwise an older fade would go on writing the same alpha.
  Anim_Destroy(fader::Type(), "alpha");
  // The animation takes a difference: from 0.25 to 1 the change is 0.75.
  Anim_Create(fader::Type(), "alpha",
              {.start = start, .change = target - start, .duration = frames, .delay = delay});
  return true;
}

void Fader_FadeIn() {
  // Must come first, as kCurrentAlpha reads it.
  The<fader>().alpha = 1;
  Fader_Fade(kCurrentAlpha, 0, 20);
}

}  // namespace mossgloom
