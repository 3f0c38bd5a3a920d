// How a glyph looks: the typer's commands set it, and each glyph takes a copy when it is made.
#pragma once

#include "runtime/draw/draw_text.h"

namespace mossgloom {

enum class GlyphEffect { None = -1, Shake, ColorSplit, Wave };

constexpr CornerColors TopToBottom(Color top, Color bottom) { return {top, top, bottom, bottom}; }

inline constexpr CornerColors kWhiteTextShadow = TopToBottom(Rgb(49, 49, 79), Rgb(15, 15, 115));

struct GlyphLook {
  bool shadow = false, outline = false;
  CornerColors color_text = kWhite;
  CornerColors color_shadow = kWhiteTextShadow;
  CornerColors color_outline = Rgb(110, 110, 110);
  double shadow_x = 0.5, shadow_y = 0.5;  ///< before scaling
  double alpha = 1;                       ///< a factor on each layer's own
  double alpha_text = 1, alpha_shadow = 1, alpha_outline = 1;
  GlyphEffect effect = GlyphEffect::None;
  bool rainbow = false;
  bool gui = false;  ///< drawn in the GUI pass
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool show_item = false;  ///< part of the battle's ITEM list, and shown only within its window
};

}  // namespace mossgloom
