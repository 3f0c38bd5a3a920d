/*
 * Looks a colour's name up in a fixed list by its exact spelling. "rainbow" gives a marker that
 * {color} tests for, not a colour to draw.
 */
#include "text/text_colors.h"

#include <utility>

namespace mossgloom {

Color GetColorFromString(std::string_view name) {
  static constexpr std::pair<std::string_view, Color> kColors[] = {
      {"white", kWhite},          {"black", kBlack},     {"red", kRed},
      {"yellow", kYellow},        {"gray", kGray},       {"gray_dark", kDarkGray},
      {"gray_light", kLightGray}, {"rainbow", kRainbow},
  };
  for (const auto& [known, color] : kColors) {
    if (known == name) return color;
  }
  return kWhite;
}

}  // namespace mossgloom
