/*
 * Derives every draw from one 64-bit state that the game holds as a service, so the same seed and
 * the same sequence of calls give the same results.
 */
#include "runtime/random.h"

#include <utility>

#include "runtime/game.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

/// SplitMix64. Unlike the standard distributions, it gives the same draws with every library.
struct Generator {
  std::uint64_t state = 0;

  std::uint64_t Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }
};

}  // namespace

void Random_SetSeed(std::uint32_t seed) { Service<Generator>().state = seed; }

std::uint32_t Random_Reseed() {
  const std::uint32_t seed = CurrentGame().host.platform.system.NewSeed();
  Random_SetSeed(seed);
  return seed;
}

double Random_Real(double low, double high) {
  // The top 53 bits, as many as a double holds exactly, become a fraction from 0 to just below 1.
  return low + (high - low) * static_cast<double>(Service<Generator>().Next() >> 11) * 0x1p-53;
}

int Random_Int(int low, int high) {
  if (low > high) std::swap(low, high);
  // Widened before subtracting, because the full int range would overflow an int. For 3 and 5 the
  // span is 3, and remainders 0 to 2 give 3 to 5.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Service<Generator>().Next() % span));
}

}  // namespace mossgloom
