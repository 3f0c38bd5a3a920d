// Measures the game's speed and size, and prints one line for each figure.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "bench/figures.h"

namespace mossgloom {
namespace {

void PrintFigures() {
  // First, so that the peak of memory is the game's and not that of ten thousand bones.
  const RenderedFigures rendered = MeasureRenderedFight();
  fmt::print("floor_ms {:.3f}\n", rendered.floor_ms);
  fmt::print("frame_vs_floor {:.2f}\n", rendered.frame_ms / rendered.floor_ms);
  fmt::print("worst_turn_vs_floor {:.2f}\n", rendered.worst_turn_ms / rendered.floor_ms);
  fmt::print("longest_fight_frame_ms {:.1f}\n", MeasureLongestFightFrame());
  fmt::print("startup_ms {:.1f}\n", MeasureStartUp());
  fmt::print("draw_calls {}\n", CountDrawCalls());
  fmt::print("logic_vs_realtime {:.0f}\n", MeasureLogicSpeed());
  fmt::print("growth_10k_vs_1k {:.2f}\n", MeasureGrowth(1'000, 10'000));
  fmt::print("peak_rss_mb {:.1f}\n", rendered.peak_rss_mb);
}

}  // namespace
}  // namespace mossgloom

int main() {
  try {
    mossgloom::PrintFigures();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
