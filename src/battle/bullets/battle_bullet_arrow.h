// The homing arrow: it closes in on the soul from one direction, unless the shield stops it.
#pragma once

#include "battle/bullets/battle_bullet.h"

namespace mossgloom {

/// One that is not white swings round to the opposite side on its way in.
class battle_bullet_arrow : public battle_bullet {
  OBJECT_TYPE(battle_bullet_arrow, battle_bullet, FIELD(_distance), FIELD(_direction),
              FIELD(_speed));

 public:
  void OnCreate() override;
  void OnBeginStep() override;
  void OnStep() override;
  void OnCollision(Instance& shield) override;
  void OnDraw() override { DrawSelf(); }
  void OnHit(battle_soul& soul) override;

  double _distance = 500;  ///< from the soul
  double _direction = 0;   ///< from the soul to the arrow
  double _speed = 2;
  double _dir = 0;     ///< the direction that it first came from
  double range = 500;  ///< it is destroyed when it is further than this from the soul
};

}  // namespace mossgloom
