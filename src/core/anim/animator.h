// Keyframe animations of several variables over one common duration.
#pragma once

#include <limits>

#include "core/anim/anim.h"

namespace mossgloom {

/// The easing is that of the way to this keyframe; without one, the animator's default.
struct Keyframe {
  double progress = 0;  ///< 0 to 1
  double value = 0;
  std::optional<AnimTween> tween_type{};
  std::optional<Ease> ease_type{};
};

/// One variable and its keyframes, sorted by progress.
struct AnimPattern : AnimVariable {
  std::vector<Keyframe> keyframes{};
};

enum class PlayDirection { Forward, Backward, ForwardAndBack, BackAndForward };

inline constexpr double kEndlessPlays = std::numeric_limits<double>::infinity();

struct PlayArgs {
  double duration = 1;  ///< frames of one play, rounded, without its sign; 0 counts as 1
  double delay = 0;
  double speed = 1;
  PlayDirection direction = PlayDirection::Forward;
  double count = 1;     ///< there and back again are two plays
  double interval = 0;  ///< frames of rest after each play
  bool auto_destroy = false;
};

class Animator {
 public:
  /// Makes a stopped animator, and lists it to be stepped until it is destroyed.
  static std::shared_ptr<Animator> Create(AnimTween tween_default = ANIM_TWEEN_LINEAR,
                                          const Ease& ease_default = ANIM_EASE_INOUT);

  /// Null when there is none. Good until a pattern is added or removed.
  AnimPattern* GetPattern(const AnimTarget& target, const VarName& var_name);
  /// Skips a keyframe outside 0 to 1, and replaces one of the same progress. Whether any was
  /// stored.
  bool SetKeyframe(const AnimTarget& target, const VarName& var_name,
                   const std::vector<Keyframe>& keyframes);
  /// Removes the keyframes that have the progress of those given; whether there were any.
  bool DeleteKeyFrame(const AnimTarget& target, const VarName& var_name,
                      const std::vector<Keyframe>& keyframes);
  /// Always false.
  bool DeletePattern(const AnimTarget& target, const VarName& var_name);
  static bool IsKeyFrameExists(const AnimPattern& pattern, double progress);

  void Play(const PlayArgs& args);
  void Step();
  /// A negative speed turns the direction round.
  void SetPlaySpeed(double speed);
  void SetProgress(double progress);
  /// Whether it was moving.
  bool Pause();
  bool Continue();
  /// Takes it off the list; false when it was not on it.
  bool Destroy();

  std::vector<AnimPattern> patterns;
  double duration = 0;
  double delay = 0;  ///< frames still to wait
  bool auto_destroy = false;
  double play_speed = 0;  ///< never negative
  PlayDirection play_direction = PlayDirection::Forward;
  double play_count = 0;  ///< plays still to go
  double play_interval = 0;
  AnimTween tween_default = ANIM_TWEEN_LINEAR;
  Ease ease_default = ANIM_EASE_INOUT;

 private:
  Animator() = default;

  bool IsMovingForward() const;
  void EndPlay();

  double _step = 0;  ///< 0 to the duration
  std::int64_t _played_times = 0;
  double _play_speed = 0;  ///< kept while paused
};

// Without a name, these mean any pattern of the target. They return whether there was one.
bool Animator_IsExist(const AnimTarget& target, const AnyVarName& var_name = {});
/// Destroys the animators that have such a pattern, with all their other patterns.
bool Animator_Destroy(const AnimTarget& target, const AnyVarName& var_name = {});
/// Removes the first such pattern from each animator.
bool Animator_Delete(const AnimTarget& target, const AnyVarName& var_name = {});

// For the tween service.
void Animator_StepAll();
void Animator_DestroyAll();

}  // namespace mossgloom
