// Cuts a markup text into its items: commands in braces, "&" for a new line, and characters.
#pragma once

#include <variant>

#include "text/markup/markup_text.h"
#include "text/markup/markup_value.h"

namespace mossgloom {

struct MarkupLineBreak {};

struct MarkupCharacter {
  char32_t code = 0;
  bool escaped = false;  ///< it stood after a backslash
};

/// Nothing stands for a command or an escape that the end of the text cuts short.
using MarkupItem = std::variant<std::monostate, MarkupCommand, MarkupLineBreak, MarkupCharacter>;

/// One more than any command accepts; those after it are not kept.
inline constexpr std::size_t kMaxMarkupArgs = 17;

/// Reads the next item, taking bare words from `macros`. Nothing when the text is finished.
MarkupItem Markup_Read(MarkupText& text, const Macros& macros);

/// The plain and the ideographic space.
constexpr bool IsMarkupSpace(char32_t character) {
  return character == U' ' || character == U'\u3000';
}

}  // namespace mossgloom
