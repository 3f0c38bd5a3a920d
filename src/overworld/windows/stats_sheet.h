// The two texts, in markup, of the in-game menu's STAT page.
#pragma once

#include <string>

namespace mossgloom {

/// Whether the EXP column ends in the kills, on the line of the gold.
bool ShowsKills();
/// Name, LV, HP, attack, defence, equipment and gold; the gold is squeezed when it is wider than
/// `gold_room` at `scale`.
std::string StatsSheet(double scale, double gold_room);
/// EXP, what the next LV still needs, and any kills; squeezed when wider than `room` at `scale`.
std::string ExpColumn(double scale, double room);

}  // namespace mossgloom
