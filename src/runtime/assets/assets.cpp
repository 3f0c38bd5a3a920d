/*
 * Samples animation curves and looks up loaded assets through the current game's host.
 */
#include "runtime/assets/assets.h"

#include "runtime/game.h"

namespace mossgloom {

double Curve::Value(int channel, double progress) const {
  if (channel < 0 || std::cmp_greater_equal(channel, channels.size())) return 0;
  Vec2 before = channels[channel].front();
  if (progress <= before.x) return before.y;
  for (const Vec2 point : channels[channel]) {
    if (progress <= point.x) {
      // Here before.x < progress <= point.x, so the divisor is above zero: between (0, 10) and (1,
      // 20), progress 0.25 gives 12.5.
      return std::lerp(before.y, point.y, (progress - before.x) / (point.x - before.x));
    }
    before = point;
  }
  return before.y;
}

const Assets& CurrentAssets() { return CurrentGame().host.assets; }

const Sprite& Sprite_Get(SpriteId sprite) {
  static const Sprite kNone;
  const auto& sprites = CurrentAssets().sprites;
  return sprites.Has(sprite) ? sprites[sprite] : kNone;
}

}  // namespace mossgloom
