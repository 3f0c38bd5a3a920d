/*
 * Drives keyframe animations from one shared list of animators. Create puts an animator on the
 * list, SetKeyframe finds a variable once and keeps its writer in a pattern, and Play sets the
 * timing; until then the speed and the number of plays are zero and Step does nothing.
 * Animator_StepAll steps the listed animators, and each moves its position and writes the
 * interpolated values of its patterns. The keyframes of a pattern stay sorted by progress without
 * duplicates, which the binary search and the interpolation rely on.
 */
#include "core/anim/animator.h"

#include <algorithm>

#include "runtime/service.h"

namespace mossgloom {
namespace {

auto& Animators() { return Service<std::vector<std::shared_ptr<Animator>>>(); }

auto FindPattern(Animator& animator, const AnimTarget& target, const AnyVarName& var_name) {
  return std::ranges::find_if(
      animator.patterns, [&](const AnimPattern& pattern) { return pattern.Is(target, var_name); });
}

auto Animating(const AnimTarget& target, const AnyVarName& var_name) {
  return [&](const std::shared_ptr<Animator>& animator) {
    return FindPattern(*animator, target, var_name) != animator->patterns.end();
  };
}

bool RemovePattern(Animator& animator, const AnimTarget& target, const AnyVarName& var_name) {
  const auto found = FindPattern(animator, target, var_name);
  if (found == animator.patterns.end()) return false;
  animator.patterns.erase(found);
  return true;
}

bool IsProgress(double progress) { return progress >= 0 && progress <= 1; }

// Binary search for the first keyframe not before the progress. With keyframes at 0, 0.5 and 1,
// both 0.3 and 0.5 give the one at 0.5.
auto FirstFrom(const std::vector<Keyframe>& keyframes, double progress) {
  return std::ranges::lower_bound(keyframes, progress, {}, &Keyframe::progress);
}

bool RemoveKeyframe(AnimPattern& pattern, double progress) {
  if (!Animator::IsKeyFrameExists(pattern, progress)) return false;
  pattern.keyframes.erase(FirstFrom(pattern.keyframes, progress));
  return true;
}

// The list must not be empty. Before the first keyframe and after the last, their values hold.
// With 10 at 0.2 and 30 at 0.6, a linear way at 0.3 is a quarter done and gives 15.
double ValueAt(const std::vector<Keyframe>& keyframes, double progress) {
  if (progress <= keyframes.front().progress) return keyframes.front().value;
  if (progress >= keyframes.back().progress) return keyframes.back().value;
  const auto to = FirstFrom(keyframes, progress);
  const auto from = to - 1;
  const double part = (progress - from->progress) / (to->progress - from->progress);
  return from->value +
         (to->value - from->value) * Anim_GetValue(*to->tween_type, *to->ease_type, part);
}

PlayDirection Reversed(PlayDirection direction) {
  switch (direction) {
    case PlayDirection::Forward: return PlayDirection::Backward;
    case PlayDirection::Backward: return PlayDirection::Forward;
    case PlayDirection::ForwardAndBack: return PlayDirection::BackAndForward;
    case PlayDirection::BackAndForward: return PlayDirection::ForwardAndBack;
  }
  return direction;
}

}  // namespace

std::shared_ptr<Animator> Animator::Create(AnimTween tween_default, const Ease& ease_default) {
  const std::shared_ptr<Animator> animator(new Animator);
  animator->tween_default = tween_default;
  animator->ease_default = ease_default;
  return Animators().emplace_back(animator);
}

AnimPattern* Animator::GetPattern(const AnimTarget& target, const VarName& var_name) {
  const auto found = FindPattern(*this, target, var_name);
  return found == patterns.end() ? nullptr : &*found;
}

bool Animator::SetKeyframe(const AnimTarget& target, const VarName& var_name,
                           const std::vector<Keyframe>& keyframes) {
  // Checked before anything is looked up, so that a call without a usable keyframe adds no empty
  // pattern.
  if (std::ranges::none_of(keyframes, IsProgress, &Keyframe::progress)) return false;
  AnimPattern* pattern = GetPattern(target, var_name);
  if (!pattern) {
    const AnimVariable variable = target.Resolve(var_name);
    if (!variable.write) return false;
    // A global's pattern is kept under the global namespace, whatever target was named.
    pattern = GetPattern(variable.target, var_name);
    if (!pattern) pattern = &patterns.emplace_back(AnimPattern{variable});
  }
  // Each keyframe is copied to fill in the defaults of this moment; changing them later leaves
  // stored keyframes alone.
  for (Keyframe keyframe : keyframes) {
    if (!IsProgress(keyframe.progress)) continue;
    if (!keyframe.tween_type) keyframe.tween_type = tween_default;
    if (!keyframe.ease_type) keyframe.ease_type = ease_default;
    // Removing before inserting keeps each progress unique; of two equal ones in a call, the later
    // stays.
    RemoveKeyframe(*pattern, keyframe.progress);
    pattern->keyframes.insert(FirstFrom(pattern->keyframes, keyframe.progress), keyframe);
  }
  return true;
}

bool Animator::DeleteKeyFrame(const AnimTarget& target, const VarName& var_name,
                              const std::vector<Keyframe>& keyframes) {
  AnimPattern* pattern = GetPattern(target, var_name);
  if (!pattern) return false;
  bool removed = false;
  for (const Keyframe& keyframe : keyframes) removed |= RemoveKeyframe(*pattern, keyframe.progress);
  return removed;
}

bool Animator::DeletePattern(const AnimTarget& target, const VarName& var_name) {
  RemovePattern(*this, target, var_name);
  return false;
}

// The comparison is exact: a keyframe at 0.3 is not found by 0.1 + 0.2.
bool Animator::IsKeyFrameExists(const AnimPattern& pattern, double progress) {
  const auto found = FirstFrom(pattern.keyframes, progress);
  return found != pattern.keyframes.end() && found->progress == progress;
}

void Animator::Play(const PlayArgs& args) {
  duration = std::max(1.0, RoundHalfEven(std::abs(args.duration)));
  delay = args.delay;
  play_speed = std::abs(args.speed);
  play_direction = args.direction;
  play_count = args.count;
  play_interval = args.interval;
  auto_destroy = args.auto_destroy;
  _played_times = 0;
  // Comes after the direction and the count of plays are set, since IsMovingForward reads both.
  _step = IsMovingForward() ? 0 : duration;
}

// With ForwardAndBack, plays 0 and 2 go forward, 1 and 3 back; BackAndForward is the opposite.
bool Animator::IsMovingForward() const {
  const bool even = _played_times % 2 == 0;
  return play_direction == PlayDirection::Forward ||
         play_direction == (even ? PlayDirection::ForwardAndBack : PlayDirection::BackAndForward);
}

void Animator::Step() {
  if (play_speed < 0) Fatal("Cannot set play_speed negative directly!");
  if (play_speed == 0 || play_count <= 0) return;
  // The delay is used up at the play speed, and what is left of the step becomes movement: a delay
  // of 1.5 at speed 1 leaves 0.5, then moves by 0.5.
  delay -= play_speed;
  if (delay >= 0) return;
  const double movement = -delay;
  delay = 0;

  const bool forward = IsMovingForward();
  _step = forward ? std::min(_step + movement, duration) : std::max(_step - movement, 0.0);
  const double progress = duration > 0 ? _step / duration : 1;
  for (const AnimPattern& pattern : patterns) {
    if (!pattern.keyframes.empty()) pattern.write(ValueAt(pattern.keyframes, progress));
  }
  if (Near(_step, forward ? duration : 0)) EndPlay();
}

// An endless count stays infinite when decremented. One-way plays jump back to their start, while
// the others turn round where they are. Destroy comes last because it may free this object.
void Animator::EndPlay() {
  ++_played_times;
  --play_count;
  delay = play_interval;
  if (play_direction == PlayDirection::Forward) _step = 0;
  if (play_direction == PlayDirection::Backward) _step = duration;
  if (play_count <= 0 && auto_destroy) Destroy();
}

// The position is kept, so a play turns round where it is.
void Animator::SetPlaySpeed(double speed) {
  play_speed = std::abs(speed);
  if (speed < 0) play_direction = Reversed(play_direction);
}

void Animator::SetProgress(double progress) {
  if (IsProgress(progress)) _step = progress * duration;
}

// Step returns at speed zero, so the position, the delay and the plays left wait unchanged.
bool Animator::Pause() {
  _play_speed = play_speed;
  play_speed = 0;
  return _play_speed != 0;
}

bool Animator::Continue() {
  if (_play_speed == 0) return false;
  play_speed = _play_speed;
  return true;
}

bool Animator::Destroy() {
  return std::erase_if(Animators(), [this](const auto& it) { return it.get() == this; }) > 0;
}

bool Animator_IsExist(const AnimTarget& target, const AnyVarName& var_name) {
  return std::ranges::any_of(Animators(), Animating(target, var_name));
}

bool Animator_Destroy(const AnimTarget& target, const AnyVarName& var_name) {
  return std::erase_if(Animators(), Animating(target, var_name)) > 0;
}

// An animator left without patterns stays listed and goes on counting its plays.
bool Animator_Delete(const AnimTarget& target, const AnyVarName& var_name) {
  bool removed = false;
  for (const auto& animator : Animators()) removed |= RemovePattern(*animator, target, var_name);
  return removed;
}

void Animator_StepAll() {
  // A copy, since an animator may leave the list in its step.
  for (const auto& animator : std::vector(Animators())) animator->Step();
}

void Animator_DestroyAll() { Animators().clear(); }

}  // namespace mossgloom
