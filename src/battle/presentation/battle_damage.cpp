/*
 * Shows the result of a blow as a hopping number or a miss sprite. It stays hidden for a frame so
 * that its creator can fill in the fields, then Show starts the hop, the bar's animation and the
 * timer for its removal. The step handler ends the hop, and drawing reads the animated values.
 */
#include "battle/presentation/battle_damage.h"

#include "battle/presentation/hp_bar.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "runtime/assets/assets.h"
#include "runtime/draw/draw.h"

namespace mossgloom {

void battle_damage::OnCreate() {
  depth = -300;
  visible = false;
  _show.Start(1);
}

void battle_damage::Show() {
  visible = true;
  _bar_hp = bar_hp_original;
  Anim_Create(*this, "_bar_hp",
              {.start = _bar_hp, .change = bar_hp_target - _bar_hp, .duration = bar_duration});
  // Upward speed against gravity: it rises some 14 pixels and is back after about 21 frames.
  vspeed = -8.0 / 3;
  gravity = 0.25;
  _remove.Start(display_time + 1);
}

void battle_damage::OnStep() {
  // At rest or above the start there is nothing to do. Once it has fallen past the start, it is
  // put back there and stopped.
  if (y <= start_position.y) return;
  y = start_position.y;
  vspeed = gravity = 0;
}

void battle_damage::OnDraw() {
  // A miss returns before the bar, so it shows none. DrawDigits thus never meets a minus sign.
  if (damage <= 0) {
    Draw_Sprite(spr_battle_damage_miss, start_position.x, y,
                {.scale_y = yscale, .color = kGray, .alpha = alpha});
    return;
  }
  if (bar_visible) {
    // Placed by the start position, so the bar stays still while the number hops.
    DrawHpBar(Rect::At(start_position.x - bar_width / 2, start_position.y + 18, bar_width, 13),
              kDarkGray, _bar_hp, bar_hp_max);
  }
  DrawDigits();
}

void battle_damage::DrawDigits() const {
  const std::string digits = std::to_string(ToInt(damage));
  const int count = static_cast<int>(digits.size());
  // If a digit is 30 wide, the spacing is 31: three digits go to x - 31, x and x + 31, two to x -
  // 15 and x + 16.
  const double spacing = Sprite_Get(spr_battle_damage).size.width + 1;
  // An even count leaves out half of the middle gap, and so stays on whole pixels.
  double pen = x - (count - 1) * spacing / 2 + (count % 2 == 0 ? 0.5 : 0);
  for (const char digit : digits) {
    const double frame = digit - '0';
    Draw_Sprite(spr_battle_damage, pen, y,
                {.frame = frame, .scale_y = yscale, .color = color, .alpha = alpha});
    pen += spacing;
  }
}

}  // namespace mossgloom
