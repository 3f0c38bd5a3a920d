/*
 * Takes one item off the text at each call: a character, a line break or a whole command. A
 * command is read token by token up to its closing brace, and each argument becomes a string if it
 * has backticks, else a macro's value, else a number, else no value.
 */
#include "text/markup/markup_reader.h"

#include <charconv>
#include <cmath>

#include "runtime/unicode.h"

namespace mossgloom {
namespace {

struct Token {
  std::string spelling;
  bool is_string = false;  ///< it has a backtick
  bool is_last = false;    ///< the closing brace ended it
};

/// Empty when the text ends first.
std::optional<Token> ReadToken(MarkupText& text) {
  std::u32string characters;
  bool is_string = false, in_quotes = false;
  while (!text.IsFinished()) {
    const char32_t character = text.Take();
    // Each space ends a token, so two in a row make an empty argument that has no value but keeps
    // its place.
    if (!in_quotes && (character == U' ' || character == U'}')) {
      return Token{EncodeUtf8(characters), is_string, character == U'}'};
    }
    if (character == U'`') {
      is_string = true;
      // Once a backtick has been seen, characters outside the quotes are dropped: 12`ab`c reads as
      // 12ab.
      in_quotes = !in_quotes;
    } else if (!is_string || in_quotes) {
      // The character after a backslash is taken untested, so it can be a backtick, a space or a
      // brace.
      characters += character == U'\\' && !text.IsFinished() ? text.Take() : character;
    }
  }
  return std::nullopt;
}

MarkupValue SpelledNumber(std::string_view word) {
  // from_chars accepts a minus but no plus. "+-3" keeps its plus and so fails.
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  const char* const end = word.data() + word.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word must be a number, so "12px" has no value; from_chars also reads "inf" and
  // "nan", which must not get through.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return {};
  return number;
}

MarkupValue ValueOf(const Token& token, const Macros& macros) {
  if (token.is_string) return token.spelling;
  const auto macro = macros.find(token.spelling);
  return macro != macros.end() ? macro->second : SpelledNumber(token.spelling);
}

MarkupItem ReadCommand(MarkupText& text, const Macros& macros) {
  std::optional<Token> token = ReadToken(text);
  if (!token) return {};
  MarkupCommand command{.name = token->spelling, .args = {}};
  while (!token->is_last) {
    token = ReadToken(text);
    if (!token) return {};
    std::vector<MarkupValue>& values = command.args.values;
    // Arguments past the limit are still read, so that the closing brace is consumed with them.
    if (values.size() < kMaxMarkupArgs) values.push_back(ValueOf(*token, macros));
  }
  return command;
}

}  // namespace

MarkupItem Markup_Read(MarkupText& text, const Macros& macros) {
  if (text.IsFinished()) return {};
  switch (const char32_t character = text.Take()) {
    case U'{': return ReadCommand(text, macros);
    case U'&': return MarkupLineBreak{};
    case U'\\':
      if (text.IsFinished()) return {};
      return MarkupCharacter{.code = text.Take(), .escaped = true};
    default: return MarkupCharacter{.code = character};
  }
}

}  // namespace mossgloom
