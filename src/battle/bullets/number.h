// The type of a maker's numeric arguments.
#pragma once

#include <type_traits>

namespace mossgloom {

/// A double that takes any arithmetic value. Braces refuse to turn an int into a plain double, and
/// turns lay their bones out with loop counters: `{.x = 320 + 12 * column}`.
class Number {
 public:
  template <class T>
  requires std::is_arithmetic_v<T>
  constexpr Number(T value) : _value(static_cast<double>(value)) {}

  constexpr operator double() const { return _value; }

 private:
  double _value;
};

}  // namespace mossgloom
