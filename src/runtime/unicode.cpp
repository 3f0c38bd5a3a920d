/*
 * Converts between UTF-8 and single characters, checking validity only when decoding.
 */
#include "runtime/unicode.h"

#include <utf8.h>

namespace mossgloom {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (auto next = text.begin(); next != text.end();) {
    // Each round copies the valid run, then replaces one bad byte and resumes right after it, so
    // two stray 0xFF bytes give two replacement characters.
    const auto bad = utf8::find_invalid(next, text.end());
    utf8::unchecked::utf8to32(next, bad, std::back_inserter(characters));
    if (bad == text.end()) break;
    characters += kReplacementCharacter;
    next = bad + 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

}  // namespace mossgloom
