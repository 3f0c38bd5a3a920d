// The root of everything that a turn throws at the soul.
#pragma once

#include "runtime/objects/handle.h"

namespace mossgloom {

class battle_soul;

/// Also the colour of the orange soul, which such bullets spare as long as it runs.
inline constexpr Color kBulletOrange = Rgb(248, 148, 29);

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
              FIELD(auto_destroy), FIELD(follow_x), FIELD(follow_y), FIELD(follow_angle), FIELD(_x),
              FIELD(_y), FIELD(_angle));

 public:
  // The arena shows its surface at depth -600, between these two.
  static constexpr double kDepthInside = -500, kDepthOut = -800;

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

  /// Sets `out` and the depth that goes with it, so that the very next draw shows it.
  void SetOut(bool over_arena) {
    out = over_arena;
    depth = out ? kDepthOut : kDepthInside;
  }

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

 protected:
  /// Starts the lifetime if this is the first begin step, and tells whether it is.
  bool BeginLife();
  /// The begin step's share of follow mode, whether that is on or off.
  void Follow();

  void TouchSoul();
  /// A yellow bullet and a yellow soul's shot destroy each other.
  void TouchShot();
  /// What a touch of a bone or a beam costs or gives, by its type.
  void ApplyKarma() const;
  /// Takes the colour of its type.
  void Tint();

  Vec2 _drift;  ///< its speed before it began to follow, which goes on moving (_x, _y)

 private:
  void ReadFollowTarget();

  bool _begun = false;
  Timer _lifetime{*this, [this] { Destroy(); }};
};

/// A plain bullet, for trying the hit chain.
class battle_bullet_test : public battle_bullet {
  OBJECT_TYPE(battle_bullet_test, battle_bullet);

 public:
  void OnCreate() override;
};

bool Battle_IsBulletValid(const ObjectRef& object);

/// The turn of something that is followed: its `angle` field, or else its drawn rotation.
double FollowedAngle(Instance& target);

}  // namespace mossgloom
