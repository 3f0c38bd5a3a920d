/*
 * Runs the world object's per-frame duties through a TestGame: the debug and fullscreen keys, the
 * play time and the skipping of drawn frames. Input is held or tapped, frames are run, and the
 * result is read from globals, flags or the window. The last test checks the vector helpers by
 * plain arithmetic.
 */
#include "core/world.h"

#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/storage/flags.h"
#include "core/utilities.h"
#include "core/vector3.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

TEST(World, F5AndTheChordEachToggleDebug) {
  TestGame game;
  game.Tap({'K', 'V', 'O'});
  EXPECT_EQ(Global().debug, 0) << "the letters must go down together";
  game.Tap(kKeyF5);
  EXPECT_EQ(Global().debug, 1);

  // The chord and F5 go down in the same frame and toggle twice, so debug ends at 1 as before. The
  // sound count of 3 proves that both took effect: one earlier tap plus these two.
  for (const int key : {int{'K'}, int{'V'}, int{'O'}, kKeyF5}) game.Hold(key);
  game.Run();
  EXPECT_EQ(Global().debug, 1);
  EXPECT_EQ(game.Played(snd_ding), 3);
}

TEST(World, F4TogglesFullscreenUnlessAModifierIsHeld) {
  TestGame game;
  for (const int modifier : {kKeyAlt, kKeyControl, kKeyShift}) {
    game.Hold(modifier);
    game.Tap(kKeyF4);
    game.Release(modifier);
    EXPECT_FALSE(game.window.fullscreen);
  }
  game.Tap(kKeyF4);
  EXPECT_TRUE(game.window.fullscreen);
}

TEST(World, CountsPlayTimeInWholeSecondsAcrossRooms) {
  TestGame game;
  game.RunUntil([] { return Storage_GetStaticFlag("time") == 1; });
  game.GoTo(TestGame::EmptyRoom());
  // The change of room does not reset the count towards the next second: 59 further frames
  // complete it, not 60.
  EXPECT_EQ(game.RunUntil([] { return Storage_GetStaticFlag("time") == 2; }), 59);
}

TEST(World, AFrameSkipOfTwoDrawsEveryThirdFrame) {
  TestGame game;
  EXPECT_TRUE(Game_SetFrameSkip(2));
  EXPECT_FALSE(Game_SetFrameSkip(-1));
  std::vector<bool> drawn;
  while (drawn.size() < 6) drawn.push_back(game.host.Frame());
  EXPECT_THAT(drawn, testing::ElementsAre(false, false, true, false, false, true));
}

TEST(Utilities, TurnCounterclockwiseOnScreenAndMeasureVectors) {
  // With y pointing down, the offset (1, 0) turned by 90 degrees becomes (0, -1), hence y 199.
  EXPECT_EQ(RotateAround({5, 5}, {6, 5}, {100, 200}, 90), (Vec2{100, 199}));

  Vector3 zero;
  zero.Normalize();
  EXPECT_EQ(zero.Magnitude(), 0);
  Vector3 up = Vector3{2, 0}.Cross({0, 3});
  // The cross product is (0, 0, 6), and its distance to (0, 8, 0) is the root of 36 + 64.
  EXPECT_EQ(up.Distance({0, 8}), 10);
  EXPECT_DOUBLE_EQ(up.Angle({1, 0, 1}), kPi / 4);
  up.Normalize();
  EXPECT_EQ(up.z, 1);
}

}  // namespace
}  // namespace mossgloom
