/*
 * Paints a box and covers its left part with green in proportion to HP.
 */
#include "battle/presentation/hp_bar.h"

#include "runtime/draw/draw.h"

namespace mossgloom {

void DrawHpBar(const Rect& box, Color back, double hp, double hp_max) {
  Draw_Rect(box, back);
  // Keeps a zero maximum away from the division below.
  if (hp <= 0 || hp_max <= 0) return;
  Draw_Rect(Rect::At(box.left, box.top, box.Width() / hp_max * hp, box.Height()), kGreen);
}

}  // namespace mossgloom
