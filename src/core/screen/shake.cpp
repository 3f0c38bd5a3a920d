/*
 * Holds an offset for some frames, then picks the next.
 */
#include "core/screen/shake.h"

#include "runtime/random.h"

namespace mossgloom {

void Shake::Step(double& amplitude, double speed, bool random, double decrease) {
  if (_frames_left > 0) {
    --_frames_left;
    return;
  }
  if (random) {
    _offset = Random_Real(-amplitude, amplitude);
    amplitude -= decrease;
  } else {
    // Only the negative swing wears it off: 3 with a decrease of 1 gives 3, -2, 2, -1.
    if (!_positive) amplitude -= decrease;
    _offset = _positive ? amplitude : -amplitude;
    _positive = !_positive;
  }
  _frames_left = speed;
}

}  // namespace mossgloom
