/*
 * Turns a linear progress into an eased one. Each formula family has just an ease-in form, from
 * which Eased builds the out and in-out forms by mirroring, while curve assets and Bezier curves
 * are sampled directly. Anim_GetValue picks the path by the tween type and by which alternative
 * the ease holds.
 */
#include "core/anim/easing.h"

#include "runtime/assets/assets.h"

namespace mossgloom {
namespace {

// 7.5625 is 2.75 squared, so an arc is the square of 2.75p - centre, plus top. Neighbouring arcs
// meet at 1: at p = 1/2.75 the first gives 1 and the second 0.25 + 0.75.
double BounceOut(double p) {
  const auto arc = [p](double centre, double top) {
    return 7.5625 * std::pow(p - centre / 2.75, 2) + top;
  };
  if (p < 1 / 2.75) return arc(0, 0);
  if (p < 2 / 2.75) return arc(1.5, 0.75);
  if (p < 2.5 / 2.75) return arc(2.25, 0.9375);
  return arc(2.625, 0.984375);
}

/// The ease-in form of a family; the other two are made of it and its mirror image. Back and
/// elastic swing wider as the half of an in-out curve.
double EaseIn(AnimTween family, double p, bool as_half) {
  switch (family) {
    case ANIM_TWEEN_SINE: return 1 - std::cos(p * kPi / 2);
    case ANIM_TWEEN_QUAD: return std::pow(p, 2);
    case ANIM_TWEEN_CUBIC: return std::pow(p, 3);
    case ANIM_TWEEN_QUART: return std::pow(p, 4);
    case ANIM_TWEEN_QUINT: return std::pow(p, 5);
    // The power alone would start at 1/1024, so 0 is handled apart.
    case ANIM_TWEEN_EXPO: return p == 0 ? 0 : std::exp2(10 * (p - 1));
    case ANIM_TWEEN_CIRC: return 1 - std::sqrt(1 - p * p);
    case ANIM_TWEEN_BACK: {
      const double overshoot = 1.70158 * (as_half ? 1.525 : 1);
      return p * p * ((overshoot + 1) * p - overshoot);
    }
    case ANIM_TWEEN_ELASTIC: {
      if (p == 0 || p == 1) return p;
      const double period = as_half ? 0.45 : 0.3;
      return -std::exp2(10 * (p - 1)) * std::sin((p - 1 - period / 4) * 2 * kPi / period);
    }
    case ANIM_TWEEN_BOUNCE: return 1 - BounceOut(1 - p);
    default: return p;
  }
}

// In-out squeezes two curves into half the time and height each: quad gives 0.125 at 0.25 and
// 0.875 at 0.75.
double Eased(AnimTween family, AnimEase ease, double p) {
  switch (ease) {
    case ANIM_EASE_IN: return EaseIn(family, p, false);
    case ANIM_EASE_OUT: return 1 - EaseIn(family, 1 - p, false);
    case ANIM_EASE_INOUT:
      return p < 0.5 ? EaseIn(family, 2 * p, true) / 2 : 1 - EaseIn(family, 2 - 2 * p, true) / 2;
  }
  return 0;
}

}  // namespace

double Anim_GetValue(AnimTween tween_type, const Ease& ease_type, double progress) {
  // Answered first, so a linear tween works with whatever ease it is given.
  if (tween_type == ANIM_TWEEN_LINEAR) return progress;
  if (const auto* ease = std::get_if<AnimEase>(&ease_type)) {
    const bool is_family = tween_type >= ANIM_TWEEN_SINE && tween_type <= ANIM_TWEEN_BOUNCE;
    return is_family ? Eased(tween_type, *ease, progress) : 0;
  }
  if (const auto* curve = std::get_if<CurveChannel>(&ease_type)) {
    if (tween_type != ANIM_TWEEN_CURVE) return 0;
    return CurrentAssets().curves[curve->curve].Value(curve->channel, progress);
  }
  const auto& [bezier, axis] = std::get<BezierAxis>(ease_type);
  if (tween_type != ANIM_TWEEN_BEZIER || !bezier) return 0;
  const Vec2 point = bezier->GetValue(progress);
  return axis == 0 ? point.x : point.y;
}

}  // namespace mossgloom
