/*
 * Splits text into lines, places each line about an anchor at the origin, and draws it glyph by
 * glyph as quads. Layout and measuring share the same advances and work in unscaled units; a
 * single transform then applies position, angle and scale to the whole text, so alignment holds
 * however it is turned or sized.
 */
#include "runtime/draw/draw_text.h"

#include <algorithm>

#include "runtime/draw/canvas.h"
#include "runtime/unicode.h"

namespace mossgloom {
namespace {

std::vector<std::u32string> Lines(std::string_view text) {
  // Starts with one line, so empty text still gives one and the line count less one cannot wrap
  // below zero. A final "\n" adds an empty line.
  std::vector<std::u32string> lines(1);
  for (const char32_t character : DecodeUtf8(text)) {
    if (character == U'\n') {
      lines.emplace_back();
    } else {
      lines.back() += character;
    }
  }
  return lines;
}

double LineWidth(FontId font, const std::u32string& line) {
  double width = 0;
  for (const char32_t character : line) width += Font_CharWidth(font, character);
  return width;
}

/// The share of a text's extent that lies before its anchor.
template <class Align>
double ShareBefore(Align align) {
  // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
  return static_cast<int>(align) / 2.0;
}

void DrawGlyph(const Font& font, const Glyph& glyph, Vec2 pen, const Transform& place,
               const Canvas::QuadColors& colors) {
  Canvas& canvas = CurrentCanvas();
  const bool on_sheet = glyph.sheet_frame >= 0;
  // A negative sheet frame means the glyph brings its own image. With no pixels there is nothing
  // to draw, but the caller still advances the pen.
  if (!on_sheet && glyph.image.pixels.empty()) return;
  const Size size = on_sheet ? Sprite_Get(font.sheet).size : glyph.image.size;
  const Vec2 corner = pen + glyph.offset;
  canvas.Quad(
      on_sheet ? canvas.textures.Frame(font.sheet, glyph.sheet_frame) : canvas.textures.Of(glyph),
      Rect::At(corner.x, corner.y, size.width, size.height), place, colors);
}

}  // namespace

void Draw_Text(FontId font, double x, double y, std::string_view text, const TextStyle& style) {
  if (CurrentCanvas().IsMuted()) return;
  const Font& glyphs = CurrentAssets().fonts[font];
  const Transform place = Transform::Place({x, y}, style.angle, {style.scale_x, style.scale_y});
  // Quads take colours clockwise, so bottom right comes before bottom left, unlike in the
  // constructor of CornerColors.
  const Canvas::QuadColors colors{Pixel::Of(style.color.top_left, style.alpha),
                                  Pixel::Of(style.color.top_right, style.alpha),
                                  Pixel::Of(style.color.bottom_right, style.alpha),
                                  Pixel::Of(style.color.bottom_left, style.alpha)};

  const std::vector<std::u32string> lines = Lines(text);
  const double spacing = style.line_spacing > 0 ? style.line_spacing : glyphs.line_height;
  // The last line counts with its own height, not the spacing: three lines spaced 20 apart with a
  // line height of 16 make 56, so centred text starts at -28.
  const double height = static_cast<double>(lines.size() - 1) * spacing + glyphs.line_height;
  Vec2 pen{0, -height * ShareBefore(style.valign)};
  for (const std::u32string& line : lines) {
    // Each line is aligned by its own width: one 40 wide starts at 0, -20 or -40.
    pen.x = -LineWidth(font, line) * ShareBefore(style.halign);
    for (const char32_t character : line) {
      const Glyph& glyph = glyphs.GlyphOf(character);
      DrawGlyph(glyphs, glyph, pen, place, colors);
      pen.x += glyph.advance;
    }
    pen.y += spacing;
  }
}

double Text_Width(FontId font, std::string_view text) {
  double widest = 0;
  for (const std::u32string& line : Lines(text)) widest = std::max(widest, LineWidth(font, line));
  return widest;
}

double Font_CharWidth(FontId font, char32_t character) {
  return CurrentAssets().fonts[font].GlyphOf(character).advance;
}

double Font_Height(FontId font) { return CurrentAssets().fonts[font].line_height; }

bool Font_HasGlyph(FontId font, char32_t character) {
  return !CurrentAssets().fonts[font].GlyphOf(character).missing;
}

}  // namespace mossgloom
