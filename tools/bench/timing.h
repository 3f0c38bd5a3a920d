// Taking times, and the middle one of many.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace mossgloom {

/// How long `work` takes, by the wall clock.
template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  return taken.count();
}

/// The same in processor time, which leaves out any wait for a core.
template <class Work>
double ProcessorMilliseconds(Work work) {
  const std::clock_t start = std::clock();
  work();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

inline double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples.at(samples.size() / 2);
}

}  // namespace mossgloom
