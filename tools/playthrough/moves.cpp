/*
 * Works out from a SoulSight alone, with no state kept between calls, which keys are worth trying
 * next and how far apart two souls count as being.
 */
#include "playthrough/moves.h"

namespace mossgloom {
namespace {

constexpr double kFramesAhead = 6;  ///< turns a difference of speed into one of place
constexpr double kOtherJump = 4, kOtherAirJump = 20;

/// The arrow that does nothing, as it points the way that the soul falls.
Keys IdleArrow(const SoulSight& soul) {
  if (!soul.falls) return kNoKeys;
  if (Near(soul.gravity, 0)) return kRightKey;
  if (Near(soul.gravity, 90)) return kUpKey;
  return Near(soul.gravity, 180) ? kLeftKey : kDownKey;
}

}  // namespace

std::vector<Keys> MovesOf(const SoulSight& soul, bool slow) {
  if (!soul.steered) return {kNoKeys};
  std::vector<Keys> moves;
  for (const Keys vertical : {kNoKeys, kUpKey, kDownKey}) {
    for (const Keys horizontal : {kNoKeys, kLeftKey, kRightKey}) {
      const Keys arrows = vertical | horizontal;
      // A soul that does not fall has no idle arrow, so all nine combinations stay; a falling one
      // loses the three that hold it, and six stay.
      if (arrows & IdleArrow(soul)) continue;
      moves.push_back(arrows);
      if (slow && arrows != kNoKeys) moves.push_back(arrows | kCancelKey);
      if (soul.has_air_jump && soul.jump != JumpState::Standing) {
        moves.push_back(arrows | kConfirmKey);
      }
    }
  }
  return moves;
}

double Unlikeness(const SoulSight& a, const SoulSight& b) {
  const Vec2 apart = a.position - b.position;
  // Two souls alike but for fall speeds that differ by 2 count as 12 pixels apart, which gives
  // 144.
  const double speed = (a.fall_speed - b.fall_speed) * kFramesAhead;
  const double jump =
      (a.jump != b.jump ? kOtherJump : 0) + (a.has_air_jump != b.has_air_jump ? kOtherAirJump : 0);
  return Dot(apart, apart) + speed * speed + jump * jump;
}

}  // namespace mossgloom
