// The values of the markup language: what a command's arguments and the macros hold.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace mossgloom {

/// No value, a number (always finite), a string or a bool.
using MarkupValue = std::variant<std::monostate, double, std::string, bool>;

using Macros = std::unordered_map<std::string, MarkupValue>;

/// The macros that every text starts with.
Macros BuiltInMacros();

/// A command's arguments, counted from 0. One that is missing has no value.
struct MarkupArgs {
  const MarkupValue& operator[](std::size_t index) const;

  // Empty when the argument is of another kind.
  std::optional<double> Number(std::size_t index) const;
  std::optional<bool> Bool(std::size_t index) const;
  const std::string* String(std::size_t index) const;
  /// A string, or a number written out.
  std::optional<std::string> Text(std::size_t index) const;
  /// The whole part of a number from 0 up to, but not including, `count`.
  std::optional<int> Index(std::size_t index, std::size_t count) const;

  std::vector<MarkupValue> values;
};

struct MarkupCommand {
  std::string name;
  MarkupArgs args;
};

}  // namespace mossgloom
