/*
 * Converts numbers to ints, sines and text in ways that hide small floating-point errors.
 */
#include "runtime/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace mossgloom {

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // Casting a double outside int's range is undefined, so it is clamped first.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double SinDeg(double degrees) {
  const double sine = std::sin(degrees * kPi / 180);
  // In doubles, the sine of 180 degrees comes out near 1.2e-16.
  return std::abs(sine) < 1e-12 ? 0 : sine;
}

double CosDeg(double degrees) { return SinDeg(degrees + 90); }

std::string NumberToText(double value) {
  const double whole = RoundHalfEven(value) + 0.0;  // the sum turns -0 into 0
  return Near(value, whole) ? fmt::format("{:.0f}", whole) : fmt::format("{:.2f}", value);
}

}  // namespace mossgloom
