// The two texts, in markup, of the in-game menu's STAT page.
#pragma once

#include <string>

namespace mossgloom {

/// Name, LV, HP, attack, defence, equipment and gold.
std::string StatsSheet();
/// EXP, what the next LV still needs, and any kills; squeezed when wider than `room` at `scale`.
std::string ExpColumn(double scale, double room);

}  // namespace mossgloom
