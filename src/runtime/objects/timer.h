// A countdown of frames that belongs to an instance.
#pragma once

#include <functional>

namespace mossgloom {

class Instance;

/// Declared as a member: `Timer _blink{*this, [this] { Blink(); }};`
/// Timers that are due in the same frame fire in the order of their declaration.
class Timer {
 public:
  struct Repeat {
    int after = 1;
    int every = 1;
  };

  Timer(Instance& owner, std::function<void()> action);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// Fires once, in the `frames`-th timer phase from now; never for 0 or less.
  void Start(int frames) { Start(Repeat{.after = frames, .every = 0}); }
  void Start(Repeat repeat);
  void Stop() { Start(0); }
  bool IsRunning() const { return _frames_left > 0; }

 private:
  friend class Instance;

  void CountDown() { _due = _frames_left > 0 && --_frames_left == 0; }
  void FireIfDue();

  std::function<void()> _action;
  Timer* _next = nullptr;  ///< the owner's next timer
  int _frames_left = 0;
  int _period = 0;
  bool _due = false;
};

}  // namespace mossgloom
