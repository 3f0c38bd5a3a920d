// Measuring and drawing plain UTF-8 text. "\n" breaks a line.
#pragma once

#include <string_view>

#include "runtime/asset_ids.h"
#include "runtime/color.h"

namespace mossgloom {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// The colours at the four corners of each glyph.
struct CornerColors {
  constexpr CornerColors(Color all = kWhite) : CornerColors(all, all, all, all) {}
  constexpr CornerColors(Color a, Color b, Color c, Color d)
      : top_left(a), top_right(b), bottom_left(c), bottom_right(d) {}

  friend bool operator==(const CornerColors&, const CornerColors&) = default;

  Color top_left, top_right, bottom_left, bottom_right;
};

struct TextStyle {
  CornerColors color{};
  double alpha = 1;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double scale_x = 1, scale_y = 1;
  double angle = 0;
  double line_spacing = 0;  ///< from one line's top to the next one's; 0: the font's line height
};

void Draw_Text(FontId font, double x, double y, std::string_view text, const TextStyle& style = {});

/// Of its widest line, unscaled.
double Text_Width(FontId font, std::string_view text);
double Font_CharWidth(FontId font, char32_t character);
/// The height of a line, whatever is in it.
double Font_Height(FontId font);
/// False when the character would be drawn as a replacement glyph.
bool Font_HasGlyph(FontId font, char32_t character);

}  // namespace mossgloom
