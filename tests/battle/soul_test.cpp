// What all souls share, shown with the red one: walls, the arena's sides, hits and death.
#include "support/soul_test.h"

#include "battle/bullets/battle_bullet.h"
#include "battle/souls/afterimages.h"
#include "battle/souls/battle_soul_blue.h"
#include "battle/souls/battle_soul_red.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "core/storage/flags.h"
#include "runtime/room.h"

namespace mossgloom {
namespace {

class RedSoul : public SoulTest {
 protected:
  // Bound when the fixture is built, so it must not be used after the soul has been replaced.
  battle_soul_red& soul = The<battle_soul_red>();
};

TEST_F(RedSoul, FollowsTheArrowsAndReportsMoving) {
  // Shift halves the speed, and opposite keys cancel out, which also counts as not moving.
  const struct {
    std::vector<int> keys;
    Vec2 way;
  } cases[] = {
      {{kKeyRight}, {2, 0}},
      {{kKeyLeft, kKeyUp}, {-2, -2}},
      {{kKeyDown, kKeyShift}, {0, 1}},
      {{kKeyLeft, kKeyRight}, {0, 0}},
  };
  for (const auto& [keys, way] : cases) {
    EXPECT_THAT(Steer(keys), IsAt(way.x, way.y));
    EXPECT_EQ(Global().moving, way != Vec2{});
    game.Run();
  }
  soul.moveable = false;
  EXPECT_THAT(Steer({kKeyRight}), IsAt(0, 0));
}

TEST_F(RedSoul, ComesToRestInEveryCorner) {
  for (const int across : {kKeyLeft, kKeyRight}) {
    for (const int upright : {kKeyUp, kKeyDown}) {
      Steer({across, upright}, 100);
      // The centre stays between 228 and 412 on both axes. Pushing against a corner must neither
      // make the soul tremble nor report movement.
      EXPECT_THAT(soul.Position(),
                  IsAt(across == kKeyLeft ? 228 : 412, upright == kKeyUp ? 228 : 412));
      EXPECT_EQ(Global().moving, 0);
      game.Run();
    }
  }
}

TEST_F(RedSoul, AnAbsurdSpeedNeitherStallsTheGameNorLosesTheSoul) {
  // Covering such a distance in small steps without a limit would never end, so the soul has to
  // reach the wall in bounded time.
  Player_SetSpd(1e15);
  Steer({kKeyRight}, 3);
  game.Run();
  EXPECT_THAT(soul.Position(), IsAt(412, 320));
}

TEST_F(RedSoul, StopsAtWallsAndIsPushedOutOfThem) {
  // Turning block_enabled off does not open the wall to the soul.
  MakeWall({340, 300, 360, 340}).block_enabled = false;
  Steer({kKeyRight}, 20);
  // The soul's centre stops 8 px short of the wall's left side at 340.
  EXPECT_NEAR(soul.x, 332, 0.11);

  // Puts the soul 4 px into the wall, and a single frame has to bring it back out.
  soul.x = 336;
  game.Run();
  EXPECT_NEAR(soul.x, 332, 0.011);
}

TEST_F(RedSoul, IsShovedClearByAPushingWallInItsTurnedDirection) {
  block& wall = MakeWall({300, 340, 340, 380});
  wall.image.angle = 90;  // it now lies from (300, 300) to (340, 340)
  wall.pushSoulEnabled = true;
  // Called directly, so that the shove is seen without a frame of the soul's own. It goes to the
  // right and leaves the height as it was.
  wall.OnStep();
  EXPECT_NEAR(soul.x, 344, 0.11);
  EXPECT_NEAR(soul.y, 320, 1e-5);
}

TEST_F(RedSoul, BlinksAndIsSparedForAWhileAfterAHit) {
  Instance_Create<battle_bullet_test>(soul.x, soul.y);
  std::vector<int> hits, frames;
  for (int i = 0; i < 5; ++i) {
    game.Run();
    hits.push_back(game.Played(snd_hurt));
    frames.push_back(static_cast<int>(soul.image.frame));
  }
  // The bullet keeps touching the soul, but after the first hit the next one counts four frames
  // later.
  EXPECT_THAT(hits, testing::ElementsAre(1, 1, 1, 1, 2));
  EXPECT_THAT(frames, testing::ElementsAre(0, 1, 0, 0, 1));

  // The bullet has to go first, or it would hit again and restart the blinking.
  Instance_DestroyAll<battle_bullet>();
  game.Run(5);
  EXPECT_EQ(soul.image.frame, 0);
  EXPECT_EQ(soul.image.speed, 0);
}

TEST_F(RedSoul, IsReplacedInPlaceButOnlyByASoul) {
  // A type that is not a soul is refused and the present one stays. The two event calls likewise
  // refuse a soul passed as a bullet.
  EXPECT_FALSE(Battle_SetSoul(block::Type()));
  EXPECT_FALSE(Battle_CallSoulEventBulletCollision(soul));
  EXPECT_FALSE(Battle_CallBulletEventSoulCollision(soul, soul));
  ASSERT_TRUE(soul.Exists());

  soul.y = 300;
  EXPECT_THAT(Become<battle_soul_blue>().Position(), IsAt(320, 300));
  EXPECT_EQ(Instance_All<battle_soul>().Count(), 1);
}

TEST_F(RedSoul, HandsItsPlaceOnScreenAndItsColourToTheGameOver) {
  The<camera>().SetPosition({20, 5});
  Player_SetHp(0);
  game.Run();
  EXPECT_EQ(Room_Current(), room_gameover);
  // Places are handed over relative to the camera: 320 - 20 = 300 and 320 - 5 = 315.
  EXPECT_EQ(Storage_GetTempFlag("gameover_soul_x"), 300);
  EXPECT_EQ(Storage_GetTempFlag("gameover_soul_y"), 315);
  EXPECT_EQ(Storage_GetTempFlag("gameover_soul_color"), kRed);
}

TEST_F(RedSoul, LeavesAfterimagesThatFadeAndEndWithTheTurn) {
  game.Run(10);
  EXPECT_FALSE(Instance_Exists<soul_afterimage>());
  soul.canying = true;
  game.Run(100);
  // Images fade as new ones appear, so their number settles instead of growing with the 100
  // frames.
  EXPECT_THAT(Instance_All<battle_soul_moving_2>().Count(), testing::AnyOf(6, 7));
  Battle_EndTurn();
  game.Run();
  EXPECT_FALSE(Instance_Exists<soul_afterimage>());
}

}  // namespace
}  // namespace mossgloom
