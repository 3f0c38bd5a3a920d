// What the frame loop needs of a clock. The game's logic never sees one.
#pragma once

namespace mossgloom {

/// Times are in seconds from any fixed moment, and never run backward.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual double Now() = 0;
  /// Returns at once when the time has passed.
  virtual void SleepUntil(double time) = 0;
};

}  // namespace mossgloom
