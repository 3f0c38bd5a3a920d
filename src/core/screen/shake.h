// The rule by which the camera and the shaker swing.
#pragma once

namespace mossgloom {

/// The running state of one shaken axis.
class Shake {
 public:
  /// One frame. Each offset is held for `speed` further frames; `amplitude` wears off by
  /// `decrease`.
  void Step(double& amplitude, double speed, bool random, double decrease);
  double Offset() const { return _offset; }

 private:
  double _offset = 0;
  double _frames_left = 0;
  bool _positive = true;  ///< the side of the next alternating swing
};

}  // namespace mossgloom
