// One instant of sound.
#pragma once

namespace mossgloom {

struct StereoFrame {
  float left = 0, right = 0;  ///< from -1 to 1
};

}  // namespace mossgloom
