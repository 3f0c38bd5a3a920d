// An empty turn on a square board, for trying bullets on a red soul that stands at (320, 320).
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "battle/bullets/makers.h"
#include "core/links.h"
#include "support/test_battle.h"

namespace mossgloom {

/// Acts once, in one of the two phases in which turns make their bullets.
class test_spawner : public Instance {
  OBJECT_TYPE(test_spawner, Instance);

 public:
  void OnStep() override {
    if (!timer.IsRunning()) Act();
  }
  void Act() {
    action();
    Destroy();
  }

  std::function<void()> action;
  Timer timer{*this, [this] { Act(); }};
};

class BulletRange : public TestBattle {
 public:
  explicit BulletRange(bool render = false)
      : TestBattle({.render = render, .turn = SquareBoard(65)}) {
    Service<CoreLinks>().request_karma_tick = [this] { ++_karma_ticks; };
    sounds.clear();
  }

  // Each runs the one frame in which the action happens.
  void InStep(std::function<void()> action) { Spawn(std::move(action), 0); }
  void InTimer(std::function<void()> action) { Spawn(std::move(action), 1); }

  /// Runs frames, and counts the karma ticks that were asked for in them.
  int KarmaIn(int frames) {
    _karma_ticks = 0;
    Run(frames);
    return _karma_ticks;
  }
  int KarmaTicks() const { return _karma_ticks; }

 private:
  void Spawn(std::function<void()> action, int timer_frames) {
    auto& spawner = Instance_Create<test_spawner>();
    spawner.action = std::move(action);
    spawner.timer.Start(timer_frames);
    Run();
  }

  int _karma_ticks = 0;
};

inline int BoneCount() { return Instance_All<battle_bullet_bone>().Count(); }

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return Near(arg.x, x) && Near(arg.y, y);
}

}  // namespace mossgloom
