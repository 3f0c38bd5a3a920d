// Making a label narrower, so that it shows whole where there is little room.
#pragma once

#include <string>
#include <string_view>

namespace mossgloom {

/// Of a plain text in the menu font, at scale 1.
double MenuTextWidth(std::string_view text);

/// The markup, which is `width` wide at scale 1, narrowed as far as it takes to fit into `room`
/// pixels. `scale` is the text scale in force before and after it.
std::string Squeezed(const std::string& markup, double width, double room, double scale = 1);

}  // namespace mossgloom
