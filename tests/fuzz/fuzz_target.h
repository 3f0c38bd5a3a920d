// What the fuzz targets share. Each has its seeds in the folder, and its words in the dictionary,
// that bear its name.
#pragma once

#include <string>

#include "support/test_game.h"

namespace mossgloom {

/// Each target defines it. The game has just started over, and shows the splash.
void Fuzz(TestGame& game, const std::string& input);

/// Makes a finding of a promise that was not kept.
inline void Require(bool kept, std::string_view promise) {
  if (!kept) Fatal("Broken promise: {0}.", promise);
}

}  // namespace mossgloom
