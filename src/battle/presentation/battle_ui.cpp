/*
 * Draws the status line afresh from the player's present values and keeps none of them, so a
 * change of HP, karma or level needs no call here. The bars share one left edge and one scale, and
 * the label and numbers follow their right end.
 */
#include "battle/presentation/battle_ui.h"

#include "core/asset_names.h"
#include "core/player/player.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/draw_text.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

constexpr double kPixelsPerHp = 1.25;
constexpr Color kLostHpColor = Rgb(192, 0, 0);

}  // namespace

void battle_ui::OnCreate() {
  SetPosition({30, 401});
  depth = -300;
}

void battle_ui::OnDraw() {
  const double hp = Player_GetHp(), hp_max = Player_GetHpMax(), kr = Player_GetKr();
  const Color kr_color = kr > 0 ? kMagenta : kWhite;

  Draw_Text(font_status, x, y, Player_GetName() + "   LV " + NumberToText(Player_GetLv()));
  Draw_Sprite(spr_battle_ui_hp, x + 214, y + 4);

  const double bar_left = x + 245;
  const auto draw_bar = [&](double from, double amount, Color color) {
    if (amount <= 0) return;
    Draw_Rect(Rect::At(bar_left + kPixelsPerHp * from, y - 1, kPixelsPerHp * amount, 20), color);
  };
  // Painted back to front. With 40 HP, 8 karma and a maximum of 92, red covers 115 pixels, yellow
  // the first 50 and magenta the next 10.
  draw_bar(0, hp_max, kLostHpColor);
  draw_bar(0, hp, kYellow);
  draw_bar(hp, kr, kr_color);

  // The spaces before the numbers leave room for the label.
  const double bar_right = bar_left + kPixelsPerHp * hp_max;
  Draw_Sprite(spr_battle_ui_kr, bar_right + 10, y + 4, {.color = kr_color});
  // Karma counts into the number shown: the same values read 48 / 92.
  Draw_Text(font_status, bar_right + 14, y,
            fmt::format("    {0} / {1}", NumberToText(hp + kr), NumberToText(hp_max)),
            {.color = kr_color});
}

}  // namespace mossgloom
