// The root of everything that a turn throws at the soul.
#pragma once

#include "runtime/objects/handle.h"

namespace mossgloom {

class battle_soul;

/// What a touch does. The last three are for bones only.
enum class BulletType {
  White,         ///< hurts
  Blue,          ///< hurts a soul that moves
  Orange,        ///< hurts a soul that stands still
  Green,         ///< heals
  Yellow,        ///< hurts, and can be shot
  HiddenBlue,    ///< as blue, but keeps its colour
  HiddenOrange,  ///< as orange, but keeps its colour
  Fatal,         ///< drawn orange; kills a soul that stands still
};

class battle_bullet : public Instance {
  OBJECT_TYPE(battle_bullet, Instance, FIELD(type), FIELD(angle), FIELD(rotate),
              FIELD(auto_destroy), FIELD(_x), FIELD(_y), FIELD(_angle));

 public:
  void OnCreate() override;
  void OnBeginStep() override;
  void OnStep() override;
  void OnOutsideRoom() override;
  /// Also turns it, and with that its hit shape.
  void OnDraw() override;

  /// It touches a soul that is not invincible.
  virtual void OnHit(battle_soul& soul);
  /// The turn has ended.
  virtual void OnDismiss() { Destroy(); }

  BulletType type = BulletType::White;
  bool out = false;  ///< drawn over the arena, not clipped to its open area
  double angle = 0;
  double rotate = 0;        ///< degrees added in every drawn frame
  double duration = -1;     ///< frames of life from its first begin step; 0 or less: no limit
  double auto_destroy = 0;  ///< exactly 1: destroyed when it leaves the room
  bool point_at = false;    ///< turns toward its motion, plus `angle_offset`
  double angle_offset = 180;

  // In follow mode it keeps its place in the frame of something that moves and turns.
  bool follow = false;
  bool follow_board = false;
  Handle<Instance> follow_target;
  double follow_x = 0, follow_y = 0, follow_angle = 0;
  double center_x = 0, center_y = 0;  ///< the followed point when following began
  double _x = 0, _y = 0, _angle = 0;  ///< its place and turn in the followed frame
  bool processed = false;             ///< following has begun
};

bool Battle_IsBulletValid(const ObjectRef& object);

}  // namespace mossgloom
