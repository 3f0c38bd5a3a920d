// Matching positions within the game's tolerance: `EXPECT_THAT(soul.Position(), IsAt(320, 377))`.
#pragma once

#include <gmock/gmock.h>

#include "runtime/geometry.h"

namespace mossgloom {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return Near(arg.x, x) && Near(arg.y, y);
}

}  // namespace mossgloom
