/*
 * Draws one glyph with its shadow, outline, effect and sprite. OnPreDraw first moves the effect's
 * offsets and the rainbow; then the pass that `gui` selects draws all layers, once or, for the
 * colour split, once for each channel. Glyphs of the ITEM list also change their alpha by whether
 * their row lies within the board.
 */
#include "text/text_single.h"

#include <algorithm>
#include <utility>

#include "core/anim/anim.h"
#include "runtime/draw/draw.h"
#include "runtime/random.h"
#include "text/links.h"
#include "text/text_colors.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

/// An outline is as many copies thick as the scale, which a text may set to anything.
constexpr int kMaxOutline = 32;

Vec2 RandomOffset(double reach) {
  const double x = Random_Real(-reach, reach);
  return {x, Random_Real(-reach, reach)};
}

// White leaves a colour as it is, since 200 * 255 / 255 is 200; a pure red, green or blue keeps
// just that channel.
CornerColors KeepChannels(const CornerColors& colors, Color channels) {
  return {Blend_Color(colors.top_left, channels), Blend_Color(colors.top_right, channels),
          Blend_Color(colors.bottom_left, channels), Blend_Color(colors.bottom_right, channels)};
}

}  // namespace

void text_single::OnPreDraw() {
  MoveEffect();
  if (rainbow) CycleRainbow();
  // On its first frame a list glyph takes its alpha at once, with no fade. The exchange stands
  // first so that the flag is cleared for other glyphs too.
  if (std::exchange(_first_frame, false) && show_item) alpha = ItemListAlpha().value_or(alpha);
}

void text_single::OnDraw() {
  if (!gui) OnDrawGlyph();
}

void text_single::OnDrawGui() {
  if (gui) OnDrawGlyph();
}

void text_single::OnDrawGlyph() {
  // Comes before the mute check, so the fade goes on while drawing is muted.
  if (show_item) FadeWithItemList();
  if (Draw_IsMuted()) return;

  DrawScope scope(surface_target);
  if (effect != GlyphEffect::ColorSplit) return DrawLayers(Position() + _offset[0], kWhite);
  // The three copies add up to the full colour where they overlap, and their different offsets
  // leave coloured edges.
  scope->paint.blend = Blend::Add;
  DrawLayers(Position() + _offset[2], kGreen);
  DrawLayers(Position() + _offset[1], kBlue);
  DrawLayers(Position() + _offset[0], kRed);
}

void text_single::MoveEffect() {
  // The flag flips at each call, so the random effects move on every second one.
  const bool shakes_now = std::exchange(_effect_shook, !_effect_shook);
  switch (effect) {
    case GlyphEffect::None: break;
    case GlyphEffect::Shake:
      if (shakes_now) _offset[0] = RandomOffset(1);
      break;
    case GlyphEffect::ColorSplit:
      if (shakes_now) std::generate(_offset.begin(), _offset.end(), [] { return RandomOffset(2); });
      break;
    case GlyphEffect::Wave:
      // Without its typer the glyph keeps its last offset. With one, `order` picks an angle from
      // the typer's table, wrapping at its end, and rounding down keeps the offset in whole
      // pixels.
      if (typer) {
        const Vec2 sway = Polar(1.5, typer->torder[order % typer->torder.size()]);
        _offset[0] = {std::floor(sway.x), std::floor(sway.y)};
      }
      break;
  }
}

void text_single::CycleRainbow() {
  // While the rainbow runs, `color` is only a counter that shifts the hue.
  ++color;
  const auto corners = [&](double strength) {
    const auto at = [&](double place) {
      const double hue = place + color;
      // Wraps the hue at 255: 300 becomes 45.
      return Hsv(hue - std::floor(hue / 255) * 255, strength, strength);
    };
    // The top corners take their hue from x and the bottom ones from y, so the colours run on from
    // glyph to glyph.
    return CornerColors(at(x), at(x + Text_Width(font, text)), at(y), at(y + Font_Height(font)));
  };
  color_text = corners(255);
  color_shadow = corners(128);
}

void text_single::FadeWithItemList() {
  if (!Service<TextLinks>().is_item_menu()) return;
  if (const auto wanted = ItemListAlpha()) {
    // `change` is a distance, not a target: from 0.25 to 1 it is 0.75.
    Anim_Create(*this, "alpha", {.start = alpha, .change = *wanted - alpha, .duration = 7});
  }
}

std::optional<double> text_single::ItemListAlpha() const {
  const std::optional<double> top = Service<TextLinks>().board_top();
  if (!top) return std::nullopt;
  const double row = RoundHalfEven(y);
  // With the board's top at 300, rows 299 to 395 are shown.
  return row >= *top - 1 && row <= *top + 95 ? 1 : 0;
}

void text_single::DrawLayers(Vec2 position, Color channels) const {
  const auto draw = [&](Vec2 at, const CornerColors& colors, double layer_alpha) {
    Draw_Text(font, at.x, at.y, text,
              {.color = KeepChannels(colors, channels),
               .alpha = layer_alpha * alpha,
               .halign = halign,
               .valign = valign,
               .scale_x = scale_x,
               .scale_y = scale_y,
               .angle = angle});
  };
  const auto draw_outline = [&](double direction, double thickness) {
    // Scale 2 puts copies at distances 1 and 2 on both sides; a scale below 1 draws no outline
    // along that axis.
    for (int i = 1; i <= std::min(ToInt(thickness), kMaxOutline); ++i) {
      draw(position + Polar(i, direction), color_outline, alpha_outline);
      draw(position - Polar(i, direction), color_outline, alpha_outline);
    }
  };

  // The layers go from back to front: shadow, outline, text, sprite.
  if (shadow) {
    draw(position + Vec2{shadow_x * scale_x, shadow_y * scale_y}, color_shadow, alpha_shadow);
  }
  if (outline) {
    // The directions turn with the text, so each scale thickens the outline along its own axis.
    draw_outline(angle, scale_x);
    draw_outline(angle - 90, scale_y);
  }
  draw(position, color_text, alpha_text);
  // A sprite takes a single tint, so the top left corner's colour stands for all four.
  Draw_Sprite(sprite, position.x, position.y,
              {.frame = sprite_image,
               .scale_x = scale_x,
               .scale_y = scale_y,
               .angle = angle,
               .color = Blend_Color(color_text.top_left, channels),
               .alpha = alpha_text * alpha});
}

}  // namespace mossgloom
