// The key combinations that are worth trying, and how unlike the places are that they lead to.
#pragma once

#include "playthrough/run.h"

namespace mossgloom {

/// All that may do something different from each other; `slow` adds those at half speed.
std::vector<Keys> MovesOf(const SoulSight& soul, bool slow);

/// Roughly how many pixels apart two souls are, or soon will be, squared.
double Unlikeness(const SoulSight& a, const SoulSight& b);

}  // namespace mossgloom
