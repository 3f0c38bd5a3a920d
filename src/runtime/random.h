// The game's random generator. Draw at most once among a call's arguments: their order is not
// fixed.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace mossgloom {

void Random_SetSeed(std::uint32_t seed);
/// Seeds the generator with a fresh seed from the platform, and returns that seed.
std::uint32_t Random_Reseed();

/// From `low` up to, but not including, `high`.
double Random_Real(double low, double high);
/// Both ends included, given in either order.
int Random_Int(int low, int high);
inline bool Random_Coin() { return Random_Int(0, 1) == 1; }

template <class T>
T Random_Choose(std::initializer_list<T> choices) {
  return choices.begin()[Random_Int(0, static_cast<int>(choices.size()) - 1)];
}

}  // namespace mossgloom
