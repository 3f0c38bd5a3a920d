// The base of everything that lives in a room: its built-in state and its events.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/draw/sprite_style.h"
#include "runtime/objects/object_type.h"
#include "runtime/objects/timer.h"

namespace mossgloom {

/// An instance's own sprite. Its hit shape turns and scales with it.
struct InstanceImage : SpriteStyle {
  SpriteId sprite = kNoSprite;
  double speed = 1;  ///< sprite frames per game frame
};

/// Made with Instance_Create. A constructor only gives members their first values: whatever
/// touches the game, or needs the position, belongs in OnCreate.
class Instance {
  // Every phase of a frame reads these, so they lie beside the pointer to the events.
  bool _exists = false;
  Timer* _timers = nullptr;

 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance();

  virtual const ObjectType& GetType() const = 0;

  virtual void OnCreate() {}
  /// Only through Destroy; OnCleanUp follows it.
  virtual void OnDestroy() {}
  /// However the instance ends: destroyed, with its room, or with the game.
  virtual void OnCleanUp() {}
  virtual void OnGameStart() {}
  virtual void OnGameEnd() {}
  virtual void OnRoomStart() {}

  // The events of a frame, in their order. Timers fire after the begin step.
  virtual void OnBeginStep() {}
  virtual void OnKeyPress(int /*key*/) {}
  virtual void OnTap(Vec2 /*room_position*/) {}
  virtual void OnStep() {}
  /// In every frame in which all of its sprite, or its position without one, is outside the room.
  virtual void OnOutsideRoom() {}
  /// For each instance of `collides_with` that it touches.
  virtual void OnCollision(Instance& /*other*/) {}
  virtual void OnEndStep() {}
  virtual void OnAnimationEnd() {}
  // These run for visible instances only, by falling depth.
  virtual void OnPreDraw() {}
  virtual void OnDrawBegin() {}
  virtual void OnDraw() { DrawSelf(); }
  /// Draws to the window, in its real pixels.
  virtual void OnPostDraw() {}
  virtual void OnDrawGui() {}

  /// Runs the destroy and clean-up events now, once. The memory stays valid until the frame ends.
  void Destroy();
  bool Exists() const { return _exists; }
  void DrawSelf() const;

  Vec2 Position() const { return {x, y}; }
  void SetPosition(Vec2 position) {
    x = position.x;
    y = position.y;
  }
  /// Sets the built-in motion from pixels per frame and a direction.
  void SetMotion(double speed, double direction);
  /// The sprite's size times the image's scale: negative while it is mirrored, 0 without one.
  double SpriteWidth() const;
  double SpriteHeight() const;

  bool visible = true;
  double x = 0, y = 0;
  Vec2 previous_position;  ///< at the start of the frame
  Vec2 start_position;     ///< where it was made
  double hspeed = 0, vspeed = 0;
  double gravity = 0, gravity_direction = 270;
  double depth = 0;         ///< a lower depth is drawn later, on top
  bool persistent = false;  ///< lives on across rooms
  InstanceImage image;
  const ObjectType* collides_with = nullptr;

 private:
  friend class Game;
  friend class InstanceList;
  friend class Timer;
  template <class T>
  friend class Handle;

  void End(bool destroyed);
  void CountTimersDown();
  void FireTimers();
  void Move();
  void Animate();

  std::shared_ptr<Instance*> _lifeline;  ///< shared with its handles; holds null once it is gone
  std::uint64_t _serial = 0;             ///< its place in the order of creation
};

/// The instance as a T, or null when it is of another type.
template <class T>
T* As(Instance* instance) {
  return instance && instance->GetType().IsA(T::Type()) ? static_cast<T*>(instance) : nullptr;
}

}  // namespace mossgloom
