/*
 * Ends, moves, animates and times a single instance. Its end is announced through the shared
 * lifeline, which handles read, so they see null even after the memory is freed.
 */
#include "runtime/objects/instance.h"

#include "runtime/assets/assets.h"
#include "runtime/draw/draw.h"

namespace mossgloom {

Instance::~Instance() {
  if (_lifeline) *_lifeline = nullptr;
}

void Instance::Destroy() { End(true); }

void Instance::End(bool destroyed) {
  if (!Exists()) return;
  // Cleared before the events run, so a Destroy call from inside them returns at once instead of
  // running them again.
  _exists = false;
  *_lifeline = nullptr;
  if (destroyed) OnDestroy();
  OnCleanUp();
}

void Instance::DrawSelf() const { Draw_Sprite(image.sprite, x, y, image); }

void Instance::SetMotion(double speed, double direction) {
  const Vec2 velocity = Polar(speed, direction);
  hspeed = velocity.x;
  vspeed = velocity.y;
}

double Instance::SpriteWidth() const { return Sprite_Get(image.sprite).size.width * image.scale_x; }

double Instance::SpriteHeight() const {
  return Sprite_Get(image.sprite).size.height * image.scale_y;
}

void Instance::CountTimersDown() {
  for (Timer* timer = _timers; timer; timer = timer->_next) timer->CountDown();
}

void Instance::FireTimers() {
  // A timer may destroy its instance; the remaining ones then stay silent.
  for (Timer* timer = _timers; timer && Exists(); timer = timer->_next) timer->FireIfDue();
}

void Instance::Move() {
  if (gravity != 0) {
    const Vec2 pull = Polar(gravity, gravity_direction);
    hspeed += pull.x;
    vspeed += pull.y;
  }
  x += hspeed;
  y += vspeed;
}

void Instance::Animate() {
  if (image.sprite == kNoSprite || image.speed == 0) return;
  const int frames = Sprite_Get(image.sprite).frames;
  image.frame += image.speed;
  if (image.frame >= 0 && image.frame < frames) return;
  // Floor wraps both ways: with 4 frames, 4.25 becomes 0.25 and -0.5 becomes 3.5.
  image.frame -= std::floor(image.frame / frames) * frames;
  OnAnimationEnd();
}

}  // namespace mossgloom
