// The game's rules for numbers: comparing, rounding, angles in degrees, and writing them out.
#pragma once

#include <cmath>
#include <string>

namespace mossgloom {

inline constexpr double kPi = 3.14159265358979323846;

/// Equality for numbers that may have come out of a tween or a sum of small steps.
inline bool Near(double a, double b) { return std::abs(a - b) <= 1e-5; }

/// The nearest whole number; halves go to the even neighbour.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }

/// The whole part of a number, held within the range of int; 0 for what is not a number.
int ToInt(double value);

inline int Sign(double value) { return static_cast<int>(value > 0) - static_cast<int>(value < 0); }

/// Sine and cosine of an angle in degrees, exact at multiples of 90.
double SinDeg(double degrees);
double CosDeg(double degrees);

/// A whole number without decimals, any other with two.
std::string NumberToText(double value);

}  // namespace mossgloom
