/*
 * Moves characters and picks their sprites. Other code fills `move` with a number of frames;
 * OnStep spends one per direction in each frame, and Walk goes as far as the walls allow. A sprite
 * set is applied only when the pose changes, so a running animation is not restarted.
 */
#include "overworld/characters/character.h"

#include <algorithm>

#include "overworld/characters/char_player.h"
#include "runtime/collision.h"

namespace mossgloom {
namespace {

constexpr double kSubStepsPerPixel = 20;
constexpr double kDepthAtTop = -2000;

/// The solid walls that a walk could touch, so that its many sub-steps need not test the rest.
std::vector<const block*> WallsAlong(const character& walker, Vec2 walk) {
  const Rect from = Collision_Bounds(walker);
  const Rect swept =
      from.Union(Rect::At(from.left + walk.x, from.top + walk.y, from.Width(), from.Height()));
  std::vector<const block*> walls;
  for (const block& wall : Instance_All<block>()) {
    // A character is a block too, and would be stopped by itself without the first test.
    if (&wall != &walker && wall.block_enabled && Collision_Bounds(wall).Overlaps(swept)) {
      walls.push_back(&wall);
    }
  }
  return walls;
}

}  // namespace

void character::OnCreate() {
  Base::OnCreate();
  for (const Facing facing : kFacings) {
    const bool flip_x = facing == Facing::Left;
    res_idle[facing] = {.sprite = image.sprite, .image = 0, .speed = 0, .flip_x = flip_x};
    res_move[facing] = {.sprite = image.sprite, .image = 1, .speed = 1.0 / 3, .flip_x = flip_x};
    res_talk[facing] = {.sprite = image.sprite, .image = 1, .speed = 0.5, .flip_x = flip_x};
  }
}

void character::SetViews(SpriteId up, SpriteId down, SpriteId side) {
  for (const Facing facing : kFacings) {
    const SpriteId view = facing == Facing::Up ? up : facing == Facing::Down ? down : side;
    res_idle[facing].sprite = res_move[facing].sprite = view;
  }
}

void character::OnStep() {
  for (const Facing way : kFacings) {
    if (move[way] <= 0) continue;
    // With two ways at once, the later one in kFacings wins: up and right faces up, up and left
    // faces left.
    if (!dir_locked) dir = way;
    Walk(way);
    --move[way];
  }
  // Read after the countdown, so a `move` of 1 still takes its step but already counts as
  // standing.
  const Pose pose{.dir = dir, .talking = talking, .walking = move[dir] > 0};
  if (!res_override && pose != _pose_previous) ChooseSprite();
  _pose_previous = pose;
}

void character::Walk(Facing way) {
  const auto after = [=](int sub_steps) { return Ahead(way) * (sub_steps / kSubStepsPerPixel); };
  // A speed of 2 gives 40 sub-steps of 0.05 pixels each.
  const int wanted = ToInt(RoundHalfEven(move_speed[way] * kSubStepsPerPixel));
  const auto walls = collision ? WallsAlong(*this, after(wanted)) : std::vector<const block*>();
  const auto is_free = [&](Vec2 offset) {
    return std::ranges::none_of(
        walls, [&](const block* wall) { return Collision_Overlap(*this, *wall, offset); });
  };
  // Ends at the last free sub-step: if the 13th overlaps a wall, 12 are taken, which is 0.6
  // pixels.
  int taken = 0;
  while (taken < wanted && is_free(after(taken + 1))) ++taken;
  SetPosition(Position() + after(taken));
}

void character::ChooseSprite() {
  const bool walking = std::ranges::any_of(kFacings, [&](Facing way) { return move[way] > 0; });
  const SpriteSet& set = (walking ? res_move : talking ? res_talk : res_idle)[dir];
  image.sprite = set.sprite;
  image.frame = set.image;
  image.speed = set.speed;
  // Only the sign changes, so a scaled character keeps its size.
  image.scale_x = std::copysign(image.scale_x, set.flip_x ? -1 : 1);
}

// Whoever stands lower on the screen is nearer, and so is drawn on top.
void character::OnEndStep() { depth = kDepthAtTop - y; }

void character::OnInteract() {
  const char_player* player = Instance_First<char_player>();
  if (player && !dir_locked) dir = Opposite(player->dir);
  interacting = true;
}

}  // namespace mossgloom
