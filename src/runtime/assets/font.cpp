#include "runtime/assets/font.h"

#include "runtime/unicode.h"

namespace mossgloom {

const Glyph& Font::GlyphOf(char32_t character) const {
  if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
  Glyph glyph = MakeGlyph(character);
  return _glyphs[character] = std::move(glyph);
}

Glyph Font::MakeGlyph(char32_t character) const {
  if (character >= kFirstOnSheet && character - kFirstOnSheet < sheet_advances.size()) {
    const auto frame = static_cast<int>(character - kFirstOnSheet);
    return {.advance = sheet_advances[frame], .sheet_frame = frame};
  }
  if (auto found = face ? face->Rasterize(character) : std::nullopt) {
    return {
        .advance = found->advance,
        .offset = {static_cast<double>(found->left), static_cast<double>(baseline - found->rise)},
        .image = std::move(found->image)};
  }
  Glyph stand_in;
  if (character != U'?') {
    stand_in = GlyphOf(character == kReplacementCharacter ? U'?' : kReplacementCharacter);
  }
  stand_in.missing = true;
  return stand_in;
}

}  // namespace mossgloom
