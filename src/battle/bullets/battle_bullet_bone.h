// The bone: a bar of any length that costs karma in every frame in which it touches the soul.
#pragma once

#include "battle/bullets/battle_bullet.h"

namespace mossgloom {

/// Its thickness is `image.scale_y`. It gets its sprite in its first draw, together with its length
/// and its turn: a bone that has not been seen touches nothing.
class battle_bullet_bone : public battle_bullet {
  OBJECT_TYPE(battle_bullet_bone, battle_bullet, FIELD(length), FIELD(shanchu), FIELD(alpha));

 public:
  void OnStep() override;
  void OnOutsideRoom() override;
  void OnDraw() override;
  void OnHit(battle_soul& soul) override;

  double length = 20;  ///< without its two ends, which add 5 px each
  bool point = false;  ///< pointed; its position is then one end, not its centre
  double shanchu = 0;  ///< "delete": at exactly 1 it is parked far outside the room
  double alpha = 1;    ///< it hurts or heals only at exactly 1
};

}  // namespace mossgloom
