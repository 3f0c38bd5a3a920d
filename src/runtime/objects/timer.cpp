#include "runtime/objects/timer.h"

#include "runtime/objects/instance.h"

namespace mossgloom {

Timer::Timer(Instance& owner, std::function<void()> action) : _action(std::move(action)) {
  Timer** end = &owner._timers;
  while (*end) end = &(*end)->_next;
  *end = this;
}

void Timer::Start(Repeat repeat) {
  _frames_left = repeat.after;
  _period = repeat.every;
  _due = false;
}

void Timer::FireIfDue() {
  if (!_due) return;
  // Re-armed first, so that the action can stop it or start it differently.
  Start({.after = _period, .every = _period});
  _action();
}

}  // namespace mossgloom
