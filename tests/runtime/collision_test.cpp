/*
 * Checks collision shapes against bounds and touches worked out by hand. Make places a prop with a
 * sprite and style, and the collision functions derive its shape from these.
 */
#include "runtime/collision.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace mossgloom {
namespace {

class prop : public Instance {
  OBJECT_TYPE(prop, Instance);
};

prop& Make(SpriteId sprite, Vec2 position, const SpriteStyle& style = {}) {
  auto& made = Instance_Create<prop>(position.x, position.y);
  made.image = {style, sprite};
  return made;
}

TEST(Collision, ShapesTurnScaleAndMirrorAndKeepTheirEnds) {
  TestGame game;
  // Mirroring turns 5 to 65 into -65 to -5. The bone at half scale and the missing sprite have no
  // shape, so their bounds are empty.
  const struct {
    SpriteId sprite;
    SpriteStyle style;
    Rect bounds;
  } cases[] = {
      {spr_battle_soul, {.scale_x = 2}, {-8, -4, 8, 4}},
      {spr_bone, {.scale_x = 5}, {-30, -3, 30, 3}},
      {spr_bone, {.scale_x = 5, .angle = 90}, {-3, -30, 3, 30}},
      {spr_bone_2, {.scale_x = 5}, {5, -3, 65, 3}},
      {spr_bone_2, {.scale_x = -5}, {-65, -3, -5, 3}},
      {spr_bone, {.scale_x = 0.5}, {}},
      {spr_battle_platform_green, {.scale_x = 0.75}, {-24, -8, 24, 8}},
      {kNoSprite, {}, {}},
  };
  for (const auto& [sprite, style, bounds] : cases) {
    EXPECT_EQ(Collision_Bounds(Make(sprite, {}, style)), bounds) << sprite << " " << style.scale_x;
  }
}

TEST(Collision, ATurnedShapeIsNotItsBoxAndASharedEdgeIsNoTouch) {
  TestGame game;
  // At 45 degrees the bone runs from lower left to upper right, so of the places equally far from
  // its centre only those on that diagonal touch.
  const prop& slanted = Make(spr_bone, {100, 100}, {.scale_x = 10, .angle = 45});
  EXPECT_TRUE(Collision_Overlap(slanted, Make(spr_battle_soul, {130, 70})));
  EXPECT_FALSE(Collision_Overlap(slanted, Make(spr_battle_soul, {130, 130})));
  EXPECT_TRUE(Collision_Contains(slanted, {70, 130}));
  EXPECT_FALSE(Collision_Contains(slanted, {70, 70}));

  const prop& wall = Make(spr_block, {300, 300});
  // The soul's right edge is at 296 + 4 = 300, just on the wall's left edge.
  const prop& soul = Make(spr_battle_soul, {296, 310});
  EXPECT_EQ(Collision_With<prop>(soul), nullptr);
  EXPECT_EQ(Collision_With<prop>(soul, {0.01, 0}), &wall);
  // The circle's centre is 3 and 4 away from the wall's corner, a distance of exactly 5, which
  // counts; with 4 and 4 it is 5.66.
  EXPECT_TRUE(Collision_BoundsMeetCircle(wall, {297, 296}, 5));
  EXPECT_FALSE(Collision_BoundsMeetCircle(wall, {296, 296}, 5));
}

}  // namespace
}  // namespace mossgloom
