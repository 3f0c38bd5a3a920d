/*
 * Checks how a frame loop keeps time, without any real waiting. Machine is both the loop's clock
 * and its window: sleeping, running a frame and presenting a picture all move its `now` forward.
 * Run hands the loop a callback that spends a millisecond on the game, presents if it is told to,
 * and counts all frames and the shown ones apart. The tests compare those counts with the speed
 * they asked for.
 */
#include "runtime/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless.h"

namespace mossgloom {
namespace {

struct Display {
  double reported = 60, real = 60;  ///< refreshes a second
  bool waits = true;                ///< whether it keeps its word about the swap interval
};

/// A clock, a display and a game whose frames take simulated time.
class Machine : public Clock, public HeadlessWindow {
 public:
  struct Counts {
    int frames = 0, shown = 0;
  };

  explicit Machine(Display display) : _display(display) {}

  double Now() override { return now; }
  void SleepUntil(double time) override {
    if (time > now) now = time + 0.0004;  // sleepers wake late
  }

  double RefreshRate() const override { return _display.reported; }
  bool SetSwapInterval(int refreshes) override {
    _interval = refreshes;
    return true;
  }
  void Present() override {
    now += drawing;
    if (_interval == 0 || !_display.waits) return;
    // Refreshes are counted from time zero. A picture waits for the next one, and for at least
    // _interval after the picture before it: at 60 Hz, 100.006 is refresh 6000.36, so it appears
    // at 6001, which is 100.0167 seconds.
    _refresh = std::max(_refresh + _interval, std::ceil(now * _display.real));
    now = _refresh / _display.real;
  }

  Counts Run(double seconds, double speed = 60) {
    Counts counts;
    for (const double end = now + seconds; now < end;) {
      loop.Tick(speed, [&](bool show) {
        now += 0.001;
        if (show) Present();
        ++counts.frames;
        counts.shown += show;
        return show;
      });
    }
    return counts;
  }

  double now = 100.003;
  double drawing = 0.002;
  FrameLoop loop{*this, *this};

 private:
  Display _display;
  int _interval = 0;
  double _refresh = 0;
};

TEST(FrameLoop, KeepsTheGameSpeedAndFollowsOnlyADisplayThatIsCloseToIt) {
  const std::pair<Display, double> cases[] = {
      {{60, 60}, 60},     {{75, 75}, 60},       {{144, 144}, 60},      {{50, 50}, 60},
      {{0, 60}, 60},      {{61, 61}, 60},       {{60, 60, false}, 60}, {{60, 59.7}, 59.7},
      {{60, 60.3}, 60.3}, {{120, 119.6}, 59.8},
  };
  for (const auto& [display, fps] : cases) {
    SCOPED_TRACE(testing::Message() << display.reported << " Hz, really " << display.real);
    Machine machine(display);
    machine.Run(5);
    const auto [frames, shown] = machine.Run(100);
    // A loop that follows a 59.7 Hz display runs 5970 frames in these 100 seconds, and one that
    // keeps to 60 runs 6000, so the tolerance tells them apart.
    EXPECT_NEAR(frames, fps * 100, 1.5);
    EXPECT_EQ(shown, frames);
    EXPECT_EQ(machine.loop.MeasuredFps(), 60);
  }
}

TEST(FrameLoop, MakesUpForAHiccupAndWritesOffAStall) {
  for (const double rate : {60, 75, 144}) {
    SCOPED_TRACE(rate);
    Machine machine({rate, rate});
    machine.Run(1);

    machine.now += 3.0 / 60;
    // The 60 frames of the second itself, and the three that the jump left owing.
    EXPECT_NEAR(machine.Run(1).frames, 63, 1);

    machine.now += 5;
    const auto [frames, shown] = machine.Run(1);
    EXPECT_NEAR(shown, 60, 1);
    EXPECT_EQ(frames - shown, FrameLoop::kMaxCatchUp);
  }
}

TEST(FrameLoop, SlowDrawingCostsPicturesBeforeItCostsSpeed) {
  Machine machine({60, 60});
  machine.drawing = 0.025;
  const auto [frames, shown] = machine.Run(10);
  EXPECT_NEAR(frames, 600, 6);
  EXPECT_NEAR(shown, 300, 6);

  machine.drawing = 0.24;
  // Drawing alone takes 14.4 refreshes and the picture waits for the 15th, a quarter of a second,
  // so 10 seconds hold 40.
  EXPECT_NEAR(machine.Run(10).shown, 40, 1);
  EXPECT_EQ(machine.loop.MeasuredFps(), 4 * (FrameLoop::kMaxCatchUp + 1));
}

TEST(FrameLoop, TheSpeedCanChangeWhileItRuns) {
  Machine machine({60, 60});
  for (const double speed : {60, 30, 5, 45, 120, 60}) {
    EXPECT_NEAR(machine.Run(10, speed).frames, speed * 10, speed / 5 + 1) << speed;
    EXPECT_EQ(machine.loop.MeasuredFps(), speed);
  }
}

}  // namespace
}  // namespace mossgloom
