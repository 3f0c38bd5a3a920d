// Colours and pictures in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geometry.h"

namespace mossgloom {

/// 24 bits with red in the low byte.
using Color = std::uint32_t;

constexpr Color Rgb(unsigned red, unsigned green, unsigned blue) {
  return red | green << 8 | blue << 16;
}
constexpr std::uint8_t Red(Color color) { return color & 0xff; }
constexpr std::uint8_t Green(Color color) { return color >> 8 & 0xff; }
constexpr std::uint8_t Blue(Color color) { return color >> 16 & 0xff; }

/// Hue, saturation and value, each from 0 to 255.
Color Hsv(double hue, double saturation, double value);

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
inline constexpr Color kRed = Rgb(255, 0, 0);
inline constexpr Color kGreen = Rgb(0, 255, 0);
inline constexpr Color kBlue = Rgb(0, 0, 255);
inline constexpr Color kYellow = Rgb(255, 255, 0);
inline constexpr Color kCyan = Rgb(0, 255, 255);
inline constexpr Color kMagenta = Rgb(255, 0, 255);
inline constexpr Color kDarkGray = Rgb(64, 64, 64);
inline constexpr Color kGray = Rgb(128, 128, 128);
inline constexpr Color kLightGray = Rgb(192, 192, 192);

/// A colour with straight (not premultiplied) opacity.
struct Pixel {
  std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

  /// `opacity` is held within 0 to 1.
  static Pixel Of(Color color, double opacity);
  Color ToColor() const { return Rgb(red, green, blue); }

  friend bool operator==(Pixel, Pixel) = default;
};

struct Image {
  Size size;
  std::vector<Pixel> pixels;  ///< row by row from the top

  Pixel At(int x, int y) const { return pixels.at(y * size.width + x); }
};

}  // namespace mossgloom
