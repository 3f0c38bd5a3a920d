#include "runtime/frame_loop.h"

#include <algorithm>

namespace mossgloom {
namespace {

/// How far the game's speed may bend to keep in step with a display.
constexpr double kTolerance = 0.01;
/// Any slower, and the window would seem to hang.
constexpr double kMinSpeed = 1;

}  // namespace

FrameLoop::FrameLoop(Clock& clock, Window& window)
    : _clock(clock), _window(window), _deadline(clock.Now()), _count_start(_deadline) {}

void FrameLoop::Tick(double speed, const Frame& frame) {
  speed = std::max(kMinSpeed, speed);
  const double period = 1 / speed;
  MatchDisplay(speed);
  _clock.SleepUntil(_deadline);
  CountFrame();
  const bool presented = frame(CatchUp(period));
  _deadline += period;
  if (presented && _follows_display) LeanTowardDisplay(period);
}

void FrameLoop::MatchDisplay(double speed) {
  const double rate = _window.RefreshRate();  // it changes when the window is moved to another one
  if (speed == _matched_speed && rate == _matched_rate) return;
  _matched_speed = speed;
  _matched_rate = rate;

  const int multiple = ToInt(RoundHalfEven(rate / speed));
  const bool in_step = multiple >= 1 && std::abs(rate / (multiple * speed) - 1) <= kTolerance;
  _follows_display = in_step && _window.SetSwapInterval(multiple);
  // A faster display has a refresh free for every frame: waiting for it only prevents tearing.
  if (!_follows_display) _window.SetSwapInterval(rate > speed ? 1 : 0);
}

bool FrameLoop::CatchUp(double period) {
  if (const double now = _clock.Now(); now - _deadline >= period) {
    if (++_unshown <= kMaxCatchUp) return false;
    _deadline = now;
  }
  _unshown = 0;
  return true;
}

// Deadlines stay in force even now, since a driver may promise to wait for the refresh and not do
// so, or stop while the window is hidden. They only drift toward the moments of the refreshes.
void FrameLoop::LeanTowardDisplay(double period) {
  const double lag = _clock.Now() - _deadline;
  const bool waited = lag > -period / 2;
  if (waited) _deadline += std::clamp(lag, -kTolerance * period, kTolerance * period);
}

void FrameLoop::CountFrame() {
  if (const double elapsed = _clock.Now() - _count_start; elapsed >= 1) {
    _measured_fps = RoundHalfEven(_count / elapsed);
    _count_start += elapsed;
    _count = 0;
  }
  ++_count;
}

}  // namespace mossgloom
