/*
 * Keeps the running tweens in one list, in order of creation, each with its clock and a function
 * that writes its variable. Anim_Step moves the clocks on, writes the eased values and then drops
 * what has run out; the other calls pick tweens by target and, if given, by name. Anim_Init must
 * come first, as it sets the global speed that scales every clock.
 */
#include "core/anim/anim.h"

#include <algorithm>

#include "core/anim/animator.h"
#include "core/globals.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

struct Tween : TweenArgs {
  AnimVariable variable;
  double time = 0;

  // The comparison is strict so that the end is still written: at speed 1, a duration of 30 writes
  // its last value at 30 and goes at 31. A negative speed ends a tween once its clock falls below
  // 0.
  bool HasRunOut() const { return auto_destroy && (time > duration + delay || time < 0); }
  void Write() const {
    if (time < delay) return;
    // Anim_Create never stores a duration of 0, so this division is sound. The cap holds the end
    // value for tweens that outlive their duration.
    const double progress = std::min((time - delay) / duration, 1.0);
    variable.write(start + change * Anim_GetValue(tween_type, ease_type, progress));
  }
};

std::vector<Tween>& Tweens() { return Service<std::vector<Tween>>(); }

auto Matching(const AnimTarget& target, const AnyVarName& var_name) {
  // The arguments are captured by reference, so the predicate must not outlive the call that made
  // it.
  return [&](const Tween& tween) { return tween.variable.Is(target, var_name); };
}

template <class Action>
bool ForEachMatch(const AnimTarget& target, const AnyVarName& var_name, Action action) {
  bool found = false;
  // The action must not add or remove tweens, which would invalidate this loop.
  for (Tween& tween : Tweens()) {
    if (!Matching(target, var_name)(tween)) continue;
    action(tween);
    found = true;
  }
  return found;
}

}  // namespace

void Anim_Init() {
  Anim_Uninit();
  Global().anim_speed = 1;
}

bool Anim_Uninit() {
  Animator_DestroyAll();
  Tweens().clear();
  return true;
}

bool Anim_Step() {
  Animator_StepAll();
  // As a reference, it lets a change of the global during the loop count for the tweens after it.
  const double& anim_speed = Global().anim_speed;
  for (Tween& tween : Tweens()) {
    tween.time += tween.single_speed * anim_speed;
    if (!tween.HasRunOut()) tween.Write();
  }
  std::erase_if(Tweens(), [](const Tween& tween) { return tween.HasRunOut(); });
  return true;
}

bool Anim_Create(const AnimTarget& target, const VarName& var_name, const TweenArgs& args) {
  Tween made{args, target.Resolve(var_name)};
  made.duration = args.duration == 0 ? 1 : std::abs(args.duration);
  made.delay = std::abs(args.delay);
  if (args.replace) {
    // With tweens at delays 0 and 30, a new one at 0 removes both; a new one at 10 removes
    // neither.
    bool same_delay = false;
    ForEachMatch(target, var_name,
                 [&](Tween& tween) { same_delay |= Near(tween.delay, made.delay); });
    if (same_delay) Anim_Destroy(target, var_name);
  }
  // No writer was found, so nothing is stored. Older tweens may already have been replaced by now.
  if (!made.variable.write) return target.IsObject();
  Tweens().push_back(std::move(made));
  return true;
}

bool Anim_Destroy(const AnimTarget& target, const AnyVarName& var_name) {
  return std::erase_if(Tweens(), Matching(target, var_name)) > 0;
}

bool Anim_IsExists(const AnimTarget& target, const AnyVarName& var_name) {
  return std::any_of(Tweens().begin(), Tweens().end(), Matching(target, var_name));
}

bool Anim_SetSingleSpeed(const AnimTarget& target, const AnyVarName& var_name, double speed) {
  return ForEachMatch(target, var_name, [=](Tween& tween) { tween.single_speed = speed; });
}

bool Anim_Skip(const AnimTarget& target, const AnyVarName& var_name) {
  // A delay is ignored here: even a tween that has not begun jumps to its end value.
  ForEachMatch(target, var_name,
               [](Tween& tween) { tween.variable.write(tween.start + tween.change); });
  return Anim_Destroy(target, var_name);
}

}  // namespace mossgloom
