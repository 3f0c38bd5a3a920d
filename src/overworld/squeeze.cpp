/*
 * Measures text in the menu fonts and narrows lines too wide for their room.
 */
#include "overworld/squeeze.h"

#include <fmt/core.h>

#include <algorithm>

#include "runtime/draw/draw_text.h"
#include "runtime/unicode.h"
#include "text/text_tables.h"

namespace mossgloom {
namespace {

constexpr const FontGroup& kMenuFonts = kFontGroups[1];

}  // namespace

// Expects plain text; markup tags would be counted as letters.
double MenuTextWidth(std::string_view text) {
  double width = 0;
  for (const char32_t letter : DecodeUtf8(text)) {
    const GroupFont& member = kMenuFonts.For(letter);
    width += Font_CharWidth(member.font, letter) + member.letter_spacing;
  }
  return width;
}

std::string Squeezed(const std::string& markup, double width, double room, double scale) {
  if (width * scale <= room) return markup;
  // Any narrower than half, and the letters would lose whole columns of pixels.
  const double narrow = std::max(room / width, scale / 2);
  // At scale 1, width 200 in room 124 gives 0.620, while width 300 stops at 0.500 and overruns.
  // The closing tag restores the scale for what follows.
  return fmt::format("{{scale_x {0:.3f}}}{1}{{scale_x {2}}}", narrow, markup, scale);
}

}  // namespace mossgloom
