// The uneven, orange, aqua, green, yellow and purple souls.
#include "battle/boards/battle_board_ellipse.h"
#include "battle/bullets/battle_bullet_arrow.h"
#include "battle/souls/afterimages.h"
#include "battle/souls/battle_soul_aqua.h"
#include "battle/souls/battle_soul_chang.h"
#include "battle/souls/battle_soul_green.h"
#include "battle/souls/battle_soul_orange.h"
#include "battle/souls/battle_soul_purple.h"
#include "battle/souls/battle_soul_red.h"
#include "battle/souls/battle_soul_yellow.h"
#include "runtime/input/input.h"
#include "support/soul_test.h"

namespace mossgloom {
namespace {

using UnevenSoul = SoulTest;
using OrangeSoul = SoulTest;
using AquaSoul = SoulTest;
using GreenSoul = SoulTest;
using YellowSoul = SoulTest;
using PurpleSoul = SoulTest;

// Right moves 3 px a frame, up the usual 2 and left 1.
TEST_F(UnevenSoul, IsFastToTheRightAndSlowToTheLeft) {
  Become<battle_soul_chang>();
  EXPECT_THAT(Steer({kKeyRight, kKeyUp}), IsAt(3, -2));
  EXPECT_THAT(Steer({kKeyLeft}), IsAt(-1, 0));
}

TEST_F(OrangeSoul, KeepsItsLastHeadingAndLeavesAShrinkingTrail) {
  Become<battle_soul_orange>();
  // Without a key pressed so far, the soul sets out to the right.
  EXPECT_THAT(Steer({}), IsAt(3, 0));
  const Vec2 up_left = Polar(3, 135);
  // Up wins over Down when both are held, which leaves up and left, or 135 degrees at the same 3
  // px a frame.
  EXPECT_THAT(Steer({kKeyUp, kKeyDown, kKeyLeft}), IsAt(up_left.x, up_left.y));
  EXPECT_THAT(Steer({}), IsAt(up_left.x, up_left.y));
  // Shift halves the speed: 9 frames of 1.5 px make 13.5.
  EXPECT_THAT(Steer({kKeyDown, kKeyShift}, 9), IsAt(0, 13.5));
  EXPECT_NEAR(The<battle_soul_moving_effect>().image.scale_x, 0.5, 1e-9);
}

TEST_F(AquaSoul, JumpsToItsConfinedCursorWhenTheArrowsAreLetGo) {
  Become<battle_soul_aqua>();
  // While the arrow is held just the cursor travels, 30 frames of 2 px. Letting go moves the soul
  // those 60 px at once.
  EXPECT_THAT(Steer({kKeyRight}, 30), IsAt(0, 0));
  EXPECT_THAT(Steer({}), IsAt(60, 0));
  Steer({kKeyRight}, 30);
  // From 380 the cursor would reach 440, but it is held at 412, where the soul itself would stop
  // at the wall.
  EXPECT_THAT(The<soul_auxiliary>().Position(), IsAt(412, 320));

  Become<battle_soul_red>();
  EXPECT_FALSE(Instance_Exists<soul_auxiliary>());
}

TEST_F(AquaSoul, InProximityModeMovesOnlyNearABullet) {
  Become<battle_soul_aqua>().type = AquaMode::Proximity;
  auto& bullet = Instance_Create<battle_bullet_test>(320, 400);
  bullet.image.scale_x = bullet.image.scale_y = 1;
  game.Run();
  EXPECT_THAT(Steer({kKeyLeft}, 3), IsAt(0, 0));
  // The bullet is now 25 px below the soul instead of 80, which is near enough to let it move its
  // 2 px a frame.
  bullet.y = 345;
  game.Run();
  EXPECT_THAT(Steer({kKeyLeft}, 3), IsAt(-6, 0));
}

TEST_F(GreenSoul, TurnsItsShieldWhileAnArrowIsHeld) {
  Become<battle_soul_green>();
  // The shield turns 4 degrees a frame, or 2 with Shift, the shorter way round and not past its
  // goal, so 177 ends at 180 and -182, which equals 178, goes to 174. The opposite key leaves it
  // still at 0 and at 90, yet from 180 Right does turn it.
  const struct {
    double from;
    std::vector<int> keys;
    double to;
  } cases[] = {
      {90, {kKeyLeft}, 94},    {90, {kKeyRight, kKeyShift}, 88},
      {177, {kKeyLeft}, 180},  {-100, {kKeyLeft}, -104},
      {-182, {kKeyUp}, 174},   {0, {kKeyDown}, -4},
      {0, {kKeyLeft}, 0},      {90, {kKeyDown}, 90},
      {180, {kKeyRight}, 176},
  };
  // A reference to the shield's own angle, so writing to it sets up the next case.
  double& angle = The<soul_block>().image.angle;
  for (const auto& [from, keys, to] : cases) {
    angle = from;
    EXPECT_THAT(Steer(keys), IsAt(0, 0));
    EXPECT_EQ(angle, to) << "from " << from;
    game.Run();
  }
  Battle_EndTurn();
  game.Run();
  EXPECT_FALSE(The<soul_block>().visible);
  EXPECT_EQ(angle, 90);
  Become<battle_soul_red>();
  EXPECT_FALSE(Instance_Exists<soul_block>());
}

TEST_F(GreenSoul, SnapsItsShieldOneTurnAtATime) {
  Become<battle_soul_green>();
  auto& shield = The<soul_block>();
  shield.type = ShieldTurning::Snap;
  game.Tap(kKeyLeft);
  EXPECT_GT(shield.moving, 0);
  // Down arrives while the shield is still turning and is dropped. The shield ends on the left,
  // which is held as -180 here.
  game.Tap(kKeyDown);
  game.Run(10);
  EXPECT_NEAR(shield.image.angle, -180, 1e-9);

  for (const auto& [key, angle] : {std::pair{kKeyUp, 90}, {kKeyDown, -90}, {kKeyRight, 0}}) {
    game.Tap(key);
    game.Run(10);
    EXPECT_NEAR(shield.image.angle, angle, 1e-9);
  }
}

TEST_F(GreenSoul, MarksTheOldestPlainArrow) {
  Become<battle_soul_green>();
  // The blue arrow is the oldest but not a plain one, so the mark goes to the next.
  Instance_Create<battle_bullet_arrow>().type = BulletType::Blue;
  const auto& next = Instance_Create<battle_bullet_arrow>();
  const auto& later = Instance_Create<battle_bullet_arrow>();
  game.Run(2);
  EXPECT_EQ(next.image.frame, 1);
  EXPECT_EQ(later.image.frame, 0);
}

TEST_F(YellowSoul, ShootsUpOnConfirmAndTowardATap) {
  Become<battle_soul_yellow>();
  // Holding the key fires once. The shot has made three steps of 8 px by the fourth frame.
  Steer({'Z'}, 4);
  EXPECT_THAT(The<battle_soul_yellow_bullet>().Position(), IsAt(320, 320 - 3 * 8));
  game.Run(45);
  EXPECT_FALSE(Instance_Exists<battle_soul_yellow_bullet>());

  game.window.SendTouch(0, true, {350, 360});
  game.Run();
  game.window.SendTouch(0, false, {350, 360});
  game.Run(5);
  // The tap lies (30, 40) from the soul, a distance of 50. Five steps of 8 px cover 40 of it,
  // which is (24, 32).
  EXPECT_THAT(The<battle_soul_yellow_bullet>().Position(), IsAt(320 + 24, 320 + 32));
  EXPECT_EQ(game.Played(snd_shoot), 2);
}

TEST_F(YellowSoul, InAimingModeMakesItsTargetAndFacesIt) {
  auto& soul = Become<battle_soul_yellow>();
  soul.type = YellowMode::Aim;
  game.Tap('Z');
  EXPECT_EQ(game.Played(snd_shoot), 0);
  EXPECT_EQ(Instance_All<battle_soul_yellow_target>().Count(), 1);
  // At angle 0 the soul's picture points down, so a quarter turn is added to the direction of the
  // target.
  EXPECT_NEAR(soul.image.angle, Direction(soul.Position(), Mouse_RoomPosition()) + 90, 1e-9);

  Become<battle_soul_red>();
  EXPECT_FALSE(Instance_Exists<battle_soul_yellow_target>());
}

TEST_F(PurpleSoul, SlidesAlongItsLineAndGlidesToAnOpenNeighbour) {
  Become<battle_soul_purple>();
  // With no other line to go to, Up has no effect and the soul slides right at 2 px a frame.
  EXPECT_THAT(Steer({kKeyUp, kKeyRight}, 5), IsAt(10, 0));
  for (const double y : {360, 280, 225}) Purplesoul_Addpoint({.y = y, .horizontal = true});
  game.Run();

  // The first frame just starts the glide. Ten steps of 4 px then cover the 40 px to the line at
  // 280, and Left is ignored on the way: 8 px in two frames, then the remaining 32.
  Steer({kKeyUp});
  EXPECT_THAT(Steer({kKeyLeft}, 2), IsAt(0, -8));
  EXPECT_THAT(Steer({}, 9), IsAt(0, -32));
  EXPECT_THAT(Steer({kKeyUp}, 12), IsAt(0, 0)) << "there is no room for it on the top line";
  EXPECT_THAT(Steer({kKeyDown}, 12), IsAt(0, 40));
  game.Run();
  // The cover lies where the soul would arrive, at (330, 360), so that line is closed although it
  // is the nearest one below.
  Battle_CreateBoardCircle({.x = 330, .y = 370, .radius = 5, .cover = true});
  EXPECT_THAT(Steer({kKeyDown}, 12), IsAt(0, 0));
}

TEST_F(PurpleSoul, TurnsAtACrossingAndStopsMidGlideWhenALineDies) {
  auto& soul = Become<battle_soul_purple>();
  Purplesoul_Addpoint({.x = 324, .vertical = true});
  const SoulLineRef far = Purplesoul_Addpoint({.x = 374, .vertical = true});
  // The soul is carried onto the upright line at 324, which is the 4 px sideways, and climbs it at
  // 2 px a frame.
  EXPECT_THAT(Steer({kKeyUp}, 10), IsAt(4, -20));
  // A glide has ten steps whatever the gap, so 50 px give 5 px a step. After the starting frame
  // four steps make 20, and the soul hangs between two lines.
  EXPECT_THAT(Steer({kKeyRight}, 5), IsAt(20, 0));
  far->destroyed = true;
  game.Run();
  EXPECT_EQ(soul.cross_step, 0);
  EXPECT_THAT(Steer({kKeyUp, kKeyLeft}, 5), IsAt(0, 0)) << "off every line it cannot move";
}

TEST_F(PurpleSoul, ItsLinesDriftAndExpire) {
  const auto& soul = Become<battle_soul_purple>();
  Purplesoul_Addpoint({.duration = 3});
  Purplesoul_Addpoint({.x = 7, .hspeed = -2, .auto_destroy = true});
  const SoulLineRef lasting = Purplesoul_Addpoint({.vspeed = -2});
  game.Run(3);
  // The soul's own line and the three added ones. The second stands at 7 - 3 * 2 = 1, and the next
  // frame takes it below 0 and ends it.
  EXPECT_EQ(soul.point.size(), 4U);
  game.Run();
  EXPECT_EQ(soul.point.size(), 2U);
  EXPECT_EQ(lasting->y, -8);
}

}  // namespace
}  // namespace mossgloom
