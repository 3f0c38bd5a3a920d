// A font: our own sheet for printable ASCII, an installed font for the rest, or both; and
// optionally a second installed font for Chinese, so that Chinese may be set smaller than the rest.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/asset_ids.h"
#include "runtime/backend/media.h"

namespace mossgloom {

struct Glyph {
  int advance = 0;
  int sheet_frame = -1;  ///< its frame of the sheet; -1 when it is `image`
  Vec2 offset{};         ///< from the pen, at the top of the line, to the image's top left
  Image image{};
  bool missing = false;  ///< it stands in for a character that the font lacks
};

/// An installed font, and where it stands in the line.
struct PlacedFace {
  std::shared_ptr<FontFace> face;
  int baseline = 0;  ///< from the top of the line
};

/// Chinese ideographs and full-width punctuation.
bool IsWide(char32_t character);

class Font {
 public:
  static constexpr char32_t kFirstOnSheet = U' ';

  /// Stays valid as long as the font.
  const Glyph& GlyphOf(char32_t character) const;

  int line_height = 0;
  SpriteId sheet = kNoSprite;
  std::vector<int> sheet_advances;  ///< one for each frame of the sheet
  PlacedFace system;                ///< for what the sheet lacks
  PlacedFace wide;                  ///< when it has a face, for the wide characters instead

 private:
  Glyph MakeGlyph(char32_t character) const;

  mutable std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace mossgloom
