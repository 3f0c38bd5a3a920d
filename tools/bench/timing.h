// Taking times, and the middle one of many.
#pragma once

#include <algorithm>
#include <chrono>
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

inline double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples.at(samples.size() / 2);
}

}  // namespace mossgloom
