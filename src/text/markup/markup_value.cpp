/*
 * Gives the commands checked access to their arguments. An index past the end, or a value of
 * another kind, reads as absent instead of failing, and only Text converts, from a number to a
 * string.
 */
#include "text/markup/markup_value.h"

#include "runtime/numbers.h"

namespace mossgloom {
namespace {

// Outlives each call, because operator[] returns a reference.
const MarkupValue kNoValue;

template <class T>
std::optional<T> ValueAs(const MarkupValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? std::optional(*held) : std::nullopt;
}

}  // namespace

// `true` and `false` hold bools, so Number gives nothing for them; the other names hold numbers.
Macros BuiltInMacros() {
  return {
      {"true", true},        {"false", false},     {"DIR.UP", 90.0},       {"DIR.DOWN", 270.0},
      {"DIR.LEFT", 180.0},   {"DIR.RIGHT", 0.0},   {"FONT.DIALOG", 0.0},   {"FONT.MENU", 1.0},
      {"FONT.BATTLE", 2.0},  {"VOICE.NULL", -1.0}, {"VOICE.DEFAULT", 0.0}, {"VOICE.TYPER", 1.0},
      {"voice.belmar", 2.0},
  };
}

const MarkupValue& MarkupArgs::operator[](std::size_t index) const {
  return index < values.size() ? values[index] : kNoValue;
}

std::optional<double> MarkupArgs::Number(std::size_t index) const {
  return ValueAs<double>((*this)[index]);
}

std::optional<bool> MarkupArgs::Bool(std::size_t index) const {
  return ValueAs<bool>((*this)[index]);
}

// The pointer leads into the argument itself and must not outlive it.
const std::string* MarkupArgs::String(std::size_t index) const {
  return std::get_if<std::string>(&(*this)[index]);
}

std::optional<std::string> MarkupArgs::Text(std::size_t index) const {
  if (const auto number = Number(index)) return NumberToText(*number);
  return ValueAs<std::string>((*this)[index]);
}

std::optional<int> MarkupArgs::Index(std::size_t index, std::size_t count) const {
  const auto number = Number(index);
  // The range is tested before the number is cut: with a count of 2, 1.9 gives 1, while 2 and -0.5
  // give nothing.
  if (!number || *number < 0 || *number >= static_cast<double>(count)) return std::nullopt;
  return ToInt(*number);
}

}  // namespace mossgloom
