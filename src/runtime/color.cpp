/*
 * Converts hue, saturation and value to a packed colour, and a packed colour with opacity to a
 * pixel, through one helper that holds each channel within a byte.
 */
#include "runtime/color.h"

#include <algorithm>

namespace mossgloom {
namespace {

std::uint8_t ToByte(double value) { return std::clamp(ToInt(value + 0.5), 0, 255); }

}  // namespace

Color Hsv(double hue, double saturation, double value) {
  // At hue 0 with full saturation and value, red has turn 5 and stays 255, while green (turn 3)
  // and blue (turn 1) clamp to 1 and drop to 0.
  const auto channel = [&](double sextant) {
    const double turn = std::fmod(sextant + hue / 255 * 6, 6);
    return ToByte(value * (1 - saturation / 255 * std::clamp(std::min(turn, 4 - turn), 0.0, 1.0)));
  };
  return Rgb(channel(5), channel(3), channel(1));
}

Pixel Pixel::Of(Color color, double opacity) {
  return {Red(color), Green(color), Blue(color), ToByte(opacity * 255)};
}

}  // namespace mossgloom
