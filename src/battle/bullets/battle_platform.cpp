/*
 * Keeps a platform's sprite in line with its fields, as the sprite's scale and angle also make its
 * hit shape. Shape() therefore runs on creation, again once the maker has set the fields, before
 * the bounce test and in every draw. Each step reports a touching soul unless the platform already
 * bears it.
 */
#include "battle/bullets/battle_platform.h"

#include "battle/boards/confinement.h"
#include "battle/souls/battle_soul.h"
#include "core/asset_names.h"
#include "runtime/collision.h"

namespace mossgloom {

void battle_platform::OnCreate() {
  Base::OnCreate();
  Shape();
}

void battle_platform::Shape() {
  image.sprite = sticky ? spr_battle_platform_green : spr_battle_platform_purple;
  // The default width of 48 gives a scale of 12.
  image.scale_x = width / 4;
  image.angle = angle;
  image.alpha = alpha;
}

void battle_platform::OnStep() {
  const auto* soul = Collision_With<battle_soul>(*this);
  if (soul && !soul->IsBorneBy(*this)) Battle_CallSoulEventBulletCollision(*this);
  TouchShot();
}

void battle_platform::OnEndStep() {
  if (!bounce) return;
  Shape();  // its width may have been tweened since it was drawn
  // Two turned half diagonals and their opposites give all four corners, measured from the
  // platform's position.
  const Transform turn = Transform::Place({}, angle);
  const double half_width = SpriteWidth() / 2, half_height = SpriteHeight() / 2;
  const Vec2 falling = turn({half_width, half_height}), rising = turn({half_width, -half_height});
  if (!ConfineStaged(*this, {falling * -1, falling, rising * -1, rising})) return;
  // Both speeds are reversed whichever side was met, so it returns along its path: 2, 1 becomes
  // -2, -1.
  hspeed = -hspeed;
  vspeed = -vspeed;
}

void battle_platform::OnDraw() {
  Shape();
  Base::OnDraw();
}

battle_platform& Battle_MakePlatform(const PlatformArgs& args) {
  auto& platform = Instance_Create<battle_platform>(args.x, args.y);
  platform.width = args.width;
  platform.angle = args.angle;
  platform.hspeed = args.hspeed;
  platform.vspeed = args.vspeed;
  platform.sticky = args.sticky;
  platform.bounce = args.bounce;
  platform.duration = args.duration;
  platform.auto_destroy = args.auto_destroy;
  platform.Shape();  // the soul may land on it before it is first drawn
  return platform;
}

}  // namespace mossgloom
