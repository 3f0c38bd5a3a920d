// The colour names of the markup language, and multiplying colours.
#pragma once

#include <string_view>

#include "runtime/color.h"

namespace mossgloom {

/// Not a colour: what the name "rainbow" stands for.
inline constexpr Color kRainbow = 9000;

/// White for anything that is not a colour's name.
Color GetColorFromString(std::string_view name);

/// Channel by channel, the product of two colours.
constexpr Color Blend_Color(Color c1, Color c2) {
  return Rgb(Red(c1) * Red(c2) / 255, Green(c1) * Green(c2) / 255, Blue(c1) * Blue(c2) / 255);
}

}  // namespace mossgloom
