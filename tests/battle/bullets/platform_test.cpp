/*
 * Checks platforms as things that collide, travel and carry a soul: their bounds, their bounce off
 * the board's sides, and when touching one stuns.
 */
#include "battle/bullets/bullet_range.h"
#include "battle/souls/battle_soul_blue.h"
#include "runtime/collision.h"

namespace mossgloom {
namespace {

TEST(Platform, CollidesAtItsDrawnWidthFromItsCreation) {
  BulletRange game;
  const auto& platform = Battle_MakePlatform({.x = 100, .y = 100, .width = 2.5});
  // The bounds are right before a frame has run, and 16 pixels wide per unit of width: 2.5 * 16 =
  // 40.
  EXPECT_EQ(Collision_Bounds(platform), (Rect{80, 92, 120, 108}));
}

TEST(Platform, BouncesOffTheBoardsSidesOrLeavesTheRoom) {
  BulletRange game;
  PlatformArgs args{.x = 340, .y = 280, .width = 4, .hspeed = 5, .vspeed = 1};
  const Handle leaving = Battle_MakePlatform(args);
  args.bounce = true;
  const Handle bouncing = Battle_MakePlatform(args);
  game.Run(3);
  EXPECT_NEAR(bouncing->x, 385 - 32, 1);
  // Only the right side was reached, yet both speeds turn round. The next frame must not turn them
  // back.
  EXPECT_EQ((Vec2{bouncing->hspeed, bouncing->vspeed}), (Vec2{-5, -1}));
  game.Run();
  EXPECT_EQ(bouncing->hspeed, -5);
  game.Run(100);
  EXPECT_FALSE(leaving);
  EXPECT_NEAR(bouncing->x, 320, 65 - 32);
}

TEST(Platform, StunsASoulThatBumpsIntoItButNotOneThatItBears) {
  BulletRange game;
  Battle_SetSoul<battle_soul_blue>();
  Battle_MakePlatform({.x = 320, .y = 360, .width = 4, .hspeed = 0.25, .sticky = true});
  game.Run(60);
  EXPECT_TRUE(The<battle_soul_blue>().on_platform);
  EXPECT_EQ(game.Played(snd_hurt), 0);

  Battle_SetSoul<battle_soul>();
  // The red soul is pushed down into the platform, which stuns with the hurt sound but asks for no
  // karma.
  The<battle_soul>().y += 8;
  game.Run();
  EXPECT_EQ(game.Played(snd_hurt), 1);
  EXPECT_EQ(game.KarmaTicks(), 0);
}

}  // namespace
}  // namespace mossgloom
