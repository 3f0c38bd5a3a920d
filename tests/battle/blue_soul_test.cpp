// The blue soul: standing, jumping, slams, and platforms.
#include "battle/bullets/battle_platform.h"
#include "battle/souls/battle_soul_blue.h"
#include "core/anim/anim.h"
#include "core/player/player.h"
#include "support/soul_test.h"

namespace mossgloom {
namespace {

// A gravity, as an angle in degrees where 270 is down and 180 is left, with the key that points
// against it and the two that run along its floor.
struct Pull {
  double dir;
  int jump;
  std::array<int, 2> sideways;
};

constexpr Pull kPulls[] = {
    {270, kKeyUp, {kKeyLeft, kKeyRight}},
    {90, kKeyDown, {kKeyLeft, kKeyRight}},
    {0, kKeyLeft, {kKeyUp, kKeyDown}},
    {180, kKeyRight, {kKeyUp, kKeyDown}},
};

class BlueSoul : public SoulTest {
 protected:
  BlueSoul() { Battle_SetSoul<battle_soul_blue>(); }

  static battle_soul_blue& Soul() { return The<battle_soul_blue>(); }
  static bool Stands() { return Soul().jump_state == JumpState::Standing; }

  void Land() {
    // One frame goes by first, so that a change the test has just made takes effect and an old
    // standing state is not mistaken for the landing.
    game.Run();
    ASSERT_NE(game.RunUntil(Stands, 200), -1);
  }

  // A failed ASSERT leaves this helper but not the test that called it, which runs on.
  void ExpectToStandStill() {
    for (int frame = 0; frame < 20; ++frame) {
      game.Run();
      ASSERT_TRUE(Stands()) << "frame " << frame;
      ASSERT_EQ(Global().moving, 0) << "frame " << frame;
    }
  }

  /// Holds the jump input until the rise ends, and returns the height reached.
  double Jump(const Pull& pull) {
    const Vec2 start = Soul().Position();
    game.Hold(pull.jump);
    // The soul has to see the key before the wait begins, since a soul that still stands also
    // counts as not rising.
    game.Run();
    game.RunUntil([] { return Soul().jump_state != JumpState::Rising; }, 100);
    game.Release(pull.jump);
    // Projects the way back to the start onto the pull, so a rise is positive under each gravity.
    // With gravity 270, going from y = 412 to 332.8 gives 79.2.
    return Dot(start - Soul().Position(), Polar(1, pull.dir));
  }
};

/// Makes its platform anew in every frame, each living for one.
class platform_spawner : public Instance {
  OBJECT_TYPE(platform_spawner, Instance);

 public:
  void OnCreate() override { _spawn.Start(Timer::Repeat{}); }

 private:
  // The platform takes the spawner's place at that moment, so a test moves the platform by moving
  // the spawner.
  Timer _spawn{*this, [this] {
                 Battle_MakePlatform({.x = x, .y = y, .width = 3, .sticky = true, .duration = 1});
               }};
};

TEST_F(BlueSoul, StandsStillAndJumps79PixelsInEveryCornerUnderEveryGravity) {
  for (const double board_angle : {0, 180}) {
    The<battle_board>().angle = board_angle;
    // The fractions keep the board's edges off whole pixels, where rounding could make a standing
    // soul tremble.
    The<battle_board>().SetPosition({320.1, 319.7});
    for (const Pull& pull : kPulls) {
      for (const int sideways : pull.sideways) {
        SCOPED_TRACE(fmt::format("board {}, gravity {}, key {}", board_angle, pull.dir, sideways));
        Battle_setsoulangle(pull.dir);
        // Long enough to reach the new floor. The 100 frames with the sideways key then take the
        // soul into a corner, and the key stays down during the jump.
        game.Run(120);
        ExpectToStandStill();
        game.Hold(sideways);
        game.Run(100);
        ExpectToStandStill();
        EXPECT_NEAR(Jump(pull), 79.2, 1e-6);
        game.Release(sideways);
      }
    }
  }
}

TEST_F(BlueSoul, StandsStillOnABoardThatSlidesAndIsLiftedByOneThatRises) {
  Land();
  // The slide takes 20 frames, just as many as ExpectToStandStill watches.
  Anim_Create(battle_board::Type(), "x", {.start = 320, .change = 33.3, .duration = 20});
  ExpectToStandStill();

  Battle_SetBoardSize({.down = 30, .time = 17});
  // The floor rises from 420 to 350 in 17 frames, and -1 says that the soul stood throughout the
  // 30. It ends at 350 - 8 = 342, while x is still 320: the sliding board did not carry it along.
  EXPECT_EQ(game.RunUntil([] { return !Stands(); }, 30), -1);
  EXPECT_THAT(Soul().Position(), IsAt(320, 342));
}

TEST_F(BlueSoul, AJumpIsCutShortByLettingGoOrByACeiling) {
  Land();
  Steer({kKeyUp}, 5);
  EXPECT_EQ(Global().moving, 1);
  game.Run();
  // Letting go cuts the rise to -1, and the same frame adds 0.15 of gravity.
  EXPECT_NEAR(Soul().move, -1 + 0.15, 1e-9);
  game.Run();
  EXPECT_EQ(Global().moving, 0) << "a straight fall is no movement";
  Steer({kKeyLeft});
  EXPECT_EQ(Global().moving, 1);

  Land();
  // A negative `up` puts the top edge below the board's middle, at 370. That leaves 50 pixels
  // above the floor at 420, of which the soul itself takes 16.
  Battle_SetBoardSize({.up = -50, .time = 0});
  EXPECT_NEAR(Jump(kPulls[0]), 50 - 16, 1e-6);
  // The ceiling stops the rise at once, so all the speed there is comes from one frame of gravity.
  EXPECT_NEAR(Soul().move, 0.15, 1e-9);
}

TEST_F(BlueSoul, ASlamThumpsOnceEvenWhenItStartsAtTheOppositeSide) {
  // Resting against the right side, the soul has the whole width to cross, from 412 to 228.
  Soul().x = 412;
  BlueSoulControl(180);
  EXPECT_EQ(game.RunUntil(Stands), 17);
  EXPECT_THAT(Soul().Position(), IsAt(228, 320));
  EXPECT_EQ(Soul().image.angle, -90);
  // A plain jump and landing after the slam must add no second thump.
  Jump(kPulls[3]);
  Land();
  EXPECT_EQ(game.Played(snd_dong), 1);
}

TEST_F(BlueSoul, StandsOnAWallAndWalksOffIt) {
  MakeWall({300, 360, 340, 380});
  Land();
  game.Run();
  EXPECT_NEAR(Soul().y, 352, 1);
  ExpectToStandStill();
  // Walking at one pixel a frame, the soul gets to 350. The wall ends at 340 and the soul reaches
  // 8 to each side, so it is clear of the wall from 348 on.
  Steer({kKeyRight, kKeyShift}, 30);
  Land();
  EXPECT_THAT(Soul().Position(), IsAt(350, 412));
}

TEST_F(BlueSoul, HasOneExtraJumpForEachFallWhileItLeavesAfterimages) {
  // Without `canying` the key gives no extra jump in the air.
  game.Tap('Z');
  EXPECT_EQ(game.Played(snd_ding), 0);
  Soul().canying = true;
  Steer({'Z'});
  EXPECT_EQ(Soul().move, -3);
  game.Run();
  // The second press in the same fall adds no sound; after the landing below, the jump is there
  // again.
  game.Tap('Z');
  EXPECT_EQ(game.Played(snd_ding), 1);
  Land();
  Jump(kPulls[0]);
  game.Tap('Z');
  EXPECT_EQ(game.Played(snd_ding), 2);
}

TEST_F(BlueSoul, LandsOnPlatformsUnhurtAndRidesOnlyStickyOnes) {
  for (const bool sticky : {true, false}) {
    auto& platform = Battle_MakePlatform({.x = 320, .y = 380, .width = 8, .sticky = sticky});
    Soul().SetPosition({320, 240});
    BlueSoulControl(270);
    Land();
    EXPECT_NEAR(Soul().y, 367.5, 0.5) << "its tip rests on the drawn top";
    ExpectToStandStill();

    platform.hspeed = 1;
    game.Run(20);
    // 20 frames at one pixel each carry the soul from 320 to 340 on a sticky platform, while the
    // other kind slides away beneath it.
    EXPECT_NEAR(Soul().x, sticky ? 340 : 320, 1e-6);
    platform.SetMotion(3, 90);
    game.Run(10);
    platform.SetMotion(0, 0);
    Land();
    EXPECT_NEAR(Jump(kPulls[0]), 79.2, 1e-6);
    platform.Destroy();
  }
  EXPECT_EQ(game.Played(snd_hurt), 0);
}

TEST_F(BlueSoul, IsLiftedUnhurtByAPlatformThatIsMadeAnewInEveryFrame) {
  auto& spawner = Instance_Create<platform_spawner>(320, 360);
  Land();
  ExpectToStandStill();
  // The steps shrink from 4.5 pixels to 0.1, 52.9 in all. Each platform lives for one frame, so
  // the soul has to pass from the old one to the new one at every step.
  for (int tenths = 45; tenths > 0; tenths -= 2) {
    spawner.y -= tenths / 10.0;
    game.Run();
    ASSERT_TRUE(Stands());
    ASSERT_NEAR(Soul().y, spawner.y - 12.5, 0.501);
  }
  EXPECT_EQ(game.Played(snd_hurt), 0);
}

TEST_F(BlueSoul, IsTouchedByAnotherPlatformThatSweepsThroughItWhileItRides) {
  auto& ridden = Battle_MakePlatform({.x = 320, .y = 380, .width = 8, .hspeed = 1, .sticky = true});
  Land();
  // Its middle is below the soul's, as a platform's under it is.
  Battle_MakePlatform({.x = 200, .y = 372, .width = 3, .hspeed = 4, .sticky = true});
  // The second platform gains 3 pixels a frame on the first and starts 120 behind, so their
  // middles meet 40 frames after both are made.
  game.Run(60);
  EXPECT_GT(game.Played(snd_hurt), 0);
  // HP is still full after the touch, so the sound is what proves it.
  EXPECT_EQ(Player_GetHp(), Player_GetHpMax());
  EXPECT_TRUE(Stands());
  EXPECT_EQ(Soul().inst_plat.Get(), &ridden);
}

TEST_F(BlueSoul, LandsOnOneOfTwoPlatformsAndIsTouchedByTheOther) {
  // The soul comes down midway, 32 pixels from either middle. It lands on the platform made first,
  // and the other one touches it a single time.
  auto& landed_on = Battle_MakePlatform({.x = 288, .y = 380, .width = 4});
  Battle_MakePlatform({.x = 352, .y = 380, .width = 4});
  Land();
  EXPECT_EQ(game.Played(snd_hurt), 1);
  EXPECT_EQ(Soul().inst_plat.Get(), &landed_on);
  ExpectToStandStill();
  EXPECT_EQ(game.Played(snd_hurt), 1);
}

TEST_F(BlueSoul, TouchesAPlatformThatItJumpsIntoFromBelow) {
  Land();
  Battle_MakePlatform({.x = 320, .y = 380, .width = 3});
  Jump(kPulls[0]);
  EXPECT_GT(game.Played(snd_hurt), 0);
}

TEST_F(BlueSoul, FallsThroughAllPlatformsWhileTheOldestIsFaded) {
  // This platform is far from the soul's path, yet its alpha decides for the opaque one at 360 as
  // well, and the soul falls on to the floor.
  Battle_MakePlatform({.x = 100, .y = 100, .width = 3}).alpha = 0.5;
  Battle_MakePlatform({.x = 320, .y = 360, .width = 3});
  Land();
  EXPECT_THAT(Soul().Position(), IsAt(320, 412));
}

TEST_F(BlueSoul, HangsWhereItIsUnderAGravityThatIsNoneOfTheFour) {
  auto& platform = Battle_MakePlatform({.x = 320, .y = 360, .width = 3});
  Land();
  const Vec2 place = Soul().Position();
  // The platform now lies right across the soul, which would be pushed out under one of the four
  // gravities. The place is compared exactly, since not even a rounding error may move it.
  platform.y = place.y;  // there is no way out of it now
  Battle_setsoulangle(45);
  Steer({kKeyUp}, 5);
  EXPECT_EQ(Soul().Position(), place);
}

}  // namespace
}  // namespace mossgloom
