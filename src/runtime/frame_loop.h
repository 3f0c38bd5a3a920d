// Runs frames at the game's speed by absolute deadlines, whatever the display's rate.
#pragma once

#include <functional>
#include <optional>

#include "runtime/backend/clock.h"
#include "runtime/backend/window.h"

namespace mossgloom {

class FrameLoop {
 public:
  /// Late frames are run without a picture, but no more than this many in a row.
  static constexpr int kMaxCatchUp = 4;

  /// Runs a frame, with or without a picture; returns whether one was presented.
  using Frame = std::function<bool(bool show)>;

  FrameLoop(Clock& clock, Window& window);

  /// Waits until the next frame is due at `speed` frames a second, and runs it.
  void Tick(double speed, const Frame& frame);
  /// The frames that ran in the last full second; nothing before one has passed.
  std::optional<double> MeasuredFps() const { return _measured_fps; }

 private:
  void MatchDisplay(double speed);
  /// Whether the frame now due gets a picture.
  bool CatchUp(double period);
  void LeanTowardDisplay(double period);
  void CountFrame();

  Clock& _clock;
  Window& _window;
  double _deadline;  ///< when the next frame is due
  int _unshown = 0;  ///< frames in a row without a picture

  double _matched_speed = 0, _matched_rate = 0;
  bool _follows_display = false;

  double _count_start;
  int _count = 0;
  std::optional<double> _measured_fps;
};

}  // namespace mossgloom
