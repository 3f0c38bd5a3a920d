// The player's heart: the root of all soul modes, and the chain by which bullets hit it.
#pragma once

#include "runtime/objects/handle.h"

namespace mossgloom {

class battle_bullet;

inline constexpr double kSoulDepth = -900;

/// Keeps itself out of walls and inside the open area, counts invincibility, catches death and
/// tells the bullets whether it moved. A mode adds its own movement.
class battle_soul : public Instance {
  OBJECT_TYPE(battle_soul, Instance, FIELD(moveable), FIELD(_inv), FIELD(dir), FIELD(canying));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDraw() override;

  /// A bullet overlaps it: unless it is invincible, the bullet hits.
  virtual void OnBulletTouch(battle_bullet& bullet);
  /// Invincibility, the hurt sound and a shake. What the hit costs is the bullet's affair.
  virtual void OnHurt();
  /// Whether this is the platform that it stands on, rides or lands on in this frame: that one
  /// alone is no contact.
  virtual bool IsBorneBy(const Instance& /*platform*/) const { return false; }

  /// Whether the player steers it now: during the turn, while it is `moveable`.
  bool IsSteered() const;

  /// Hands its place on screen and its colour to the game-over room, and goes there.
  void GoToGameOver() const;

  bool moveable = true;  ///< input moves it, and its motion counts as moving
  double _inv = 0;       ///< frames of invincibility left
  double dir = 0;        ///< the blue soul's gravity, the orange soul's heading
  bool canying = false;  ///< "afterimage": the red and the blue soul leave a trail

 protected:
  // The parts of the end step, for modes that put their own together.
  void CatchDeath() const;
  void ReportMoving() const;
  /// Since the start of the frame, for whatever reason.
  bool HasMoved() const { return !Near(x, previous_position.x) || !Near(y, previous_position.y); }

 private:
  void CountInvincibility();
};

/// Replaces the soul by one of another mode, in the same place. False for a type that is no soul.
bool Battle_SetSoul(const ObjectType& mode);
template <std::derived_from<battle_soul> Mode>
bool Battle_SetSoul() {
  return Battle_SetSoul(Mode::Type());
}

void PlaceSoul(Vec2 position);
/// Turns gravity: 0 right, 90 up, 180 left, 270 down.
void Battle_setsoulangle(double direction);
bool Battle_IsSoulValid(const ObjectRef& object);

// The hit chain. The relays return false, and do nothing, for parties of the wrong kind.
bool Battle_CallSoulEventBulletCollision(Instance& bullet);
bool Battle_CallBulletEventSoulCollision(Instance& soul, Instance& bullet);
bool Battle_CallSoulEventHurt();

}  // namespace mossgloom
