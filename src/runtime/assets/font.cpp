#include "runtime/assets/font.h"

#include "runtime/unicode.h"

namespace mossgloom {

bool IsWide(char32_t character) {
  const auto within = [character](char32_t first, char32_t last) {
    return first <= character && character <= last;
  };
  return within(U'\u3000', U'\u303f')     // CJK symbols and punctuation
         || within(U'\u3400', U'\u4dbf')  // ideographs, extension A
         || within(U'\u4e00', U'\u9fff')  // ideographs
         || within(U'\uf900', U'\ufaff')  // compatibility ideographs
         || within(U'\uff01', U'\uff60')  // full-width forms
         || within(U'\uffe0', U'\uffe6');
}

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
  const PlacedFace& installed = wide.face && IsWide(character) ? wide : system;
  if (auto found = installed.face ? installed.face->Rasterize(character) : std::nullopt) {
    return {.advance = found->advance,
            .offset = {static_cast<double>(found->left),
                       static_cast<double>(installed.baseline - found->rise)},
            .image = std::move(found->image)};
  }
  Glyph stand_in;
  if (character != U'?') {
    // The chain is the character, the replacement character, then '?'; a '?' that is lacking too
    // gives an empty glyph, which ends the recursion.
    stand_in = GlyphOf(character == kReplacementCharacter ? U'?' : kReplacementCharacter);
  }
  stand_in.missing = true;
  return stand_in;
}

}  // namespace mossgloom
