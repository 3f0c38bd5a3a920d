// Tweens: a variable that is moved along an easing curve, one write in each frame.
#pragma once

#include <optional>

#include "core/anim/anim_target.h"
#include "core/anim/easing.h"

namespace mossgloom {

struct TweenArgs {
  AnimTween tween_type = ANIM_TWEEN_LINEAR;
  Ease ease_type = ANIM_EASE_IN;
  double start = 0;
  double change = 0;
  double duration = 1;  ///< frames; 0 counts as 1, and a sign is dropped, as is the delay's
  double delay = 0;
  bool auto_destroy = true;  ///< without it, the end value is written until it is destroyed
  double single_speed = 1;
  /// When a tween of this variable has the same delay, all tweens of it are removed first.
  bool replace = false;
};

void Anim_Init();
bool Anim_Uninit();
/// Advances the animators, then the tweens, oldest first: the newest write to a variable wins.
bool Anim_Step();

/// The first write comes at the next step. False when the target is gone or a container lacks the
/// element; an object that lacks the variable gives true, but no tween either.
bool Anim_Create(const AnimTarget& target, const VarName& var_name, const TweenArgs& args);

// Without a name, these mean all tweens of the target. They return whether there were any.
using AnyVarName = std::optional<VarName>;
bool Anim_Destroy(const AnimTarget& target, const AnyVarName& var_name = {});
bool Anim_IsExists(const AnimTarget& target, const AnyVarName& var_name = {});
bool Anim_SetSingleSpeed(const AnimTarget& target, const AnyVarName& var_name, double speed);
/// Writes the end values now, and removes the tweens.
bool Anim_Skip(const AnimTarget& target, const AnyVarName& var_name = {});

}  // namespace mossgloom
