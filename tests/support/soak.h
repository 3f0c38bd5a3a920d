// The size of the tests that play at random: brief as a rule, and long under scripts/soak.
#pragma once

#include <cstdlib>

namespace mossgloom {

inline int SoakSize(int brief, int at_length) {
  return std::getenv("MOSSGLOOM_SOAK") ? at_length : brief;
}

}  // namespace mossgloom
