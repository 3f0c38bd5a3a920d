// Easing curves: how far a change has come at each point of its time.
#pragma once

#include <memory>
#include <variant>

#include "core/anim/bezier.h"
#include "runtime/asset_ids.h"

namespace mossgloom {

enum AnimTween : int {
  ANIM_TWEEN_LINEAR,
  ANIM_TWEEN_SINE,
  ANIM_TWEEN_QUAD,
  ANIM_TWEEN_CUBIC,
  ANIM_TWEEN_QUART,
  ANIM_TWEEN_QUINT,
  ANIM_TWEEN_EXPO,
  ANIM_TWEEN_CIRC,
  ANIM_TWEEN_BACK,
  ANIM_TWEEN_ELASTIC,
  ANIM_TWEEN_BOUNCE,
  ANIM_TWEEN_CURVE,
  ANIM_TWEEN_BEZIER,
};

enum AnimEase : int { ANIM_EASE_IN, ANIM_EASE_OUT, ANIM_EASE_INOUT };

/// The ease of ANIM_TWEEN_CURVE.
struct CurveChannel {
  CurveId curve{};
  int channel = 0;
};

/// The ease of ANIM_TWEEN_BEZIER.
struct BezierAxis {
  std::shared_ptr<const Bezier_Struct> bezier;
  int axis = 0;  ///< 0 for x, 1 for y
};

using Ease = std::variant<AnimEase, CurveChannel, BezierAxis>;

/// The eased fraction at a progress from 0 to 1; 0 for an unknown tween type or an unfitting ease.
double Anim_GetValue(AnimTween tween_type, const Ease& ease_type, double progress);

}  // namespace mossgloom
