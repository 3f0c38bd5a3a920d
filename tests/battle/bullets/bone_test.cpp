/*
 * Puts bones at worked-out places around the soul and the board, runs a few frames, and reads back
 * karma, HP, pixels or the bone's own pose. It covers what colours do to a still or moving soul,
 * how bullets end, how they follow the board or another bone, and how scripted bones change their
 * rates. Bones that may vanish during a test are held by a Handle, which turns false once they are
 * gone. Where the phase of creation matters, the maker runs inside InStep or InTimer.
 */
#include "battle/bullets/bullet_range.h"
#include "battle/souls/battle_soul_yellow.h"
#include "core/player/player.h"
#include "core/screen/fader.h"

namespace mossgloom {
namespace {

using enum BulletType;

TEST(Bone, CostsKarmaInEveryFrameByItsColourAndTheSoulsMotion) {
  struct Case {
    // The two numbers are karma ticks over three frames, so 3 means one in each frame and 0 means
    // the colour spares that soul.
    BulletType type;
    int still, moving;
  };
  BulletRange game;
  for (const auto [type, still, moving] : {Case{White, 3, 3},
                                           {Blue, 0, 3},
                                           {Orange, 3, 0},
                                           {Green, 0, 0},
                                           {Yellow, 3, 3},
                                           {HiddenBlue, 0, 3},
                                           {HiddenOrange, 3, 0}}) {
    SCOPED_TRACE(static_cast<int>(type));
    // The previous colour's run to the right has moved the soul, so it is put back onto the next
    // bone.
    The<battle_soul>().x = 320;
    auto& bone = Battle_MakeBone({.x = 320, .y = 320, .length = 100, .color = type});
    // These frames are not counted: the bone has to be drawn before it can hurt, and the soul must
    // have come to rest.
    game.Run(2);
    EXPECT_EQ(game.KarmaIn(3), still);
    game.Hold(kKeyRight);
    // In the first frame of the key the soul is still judged as standing, so orange costs 3 / 3 =
    // 1 and blue 0.
    EXPECT_EQ(game.KarmaIn(1), still / 3) << "it goes by the motion of the frame before";
    EXPECT_EQ(game.KarmaIn(3), moving);
    game.Release(kKeyRight);
    bone.Destroy();
  }
}

// Green gives 1 HP a frame at alpha 1, so three frames lead from 5 to 8, while three frames at
// 0.99 give nothing.
TEST(Bone, HealsOrKillsOnlyWhenFullyOpaque) {
  BulletRange game;
  Player_SetHp(5);
  auto& bone = Battle_MakeBone({.x = 320, .y = 320, .length = 100, .color = Green});
  bone.alpha = 0.99;
  game.Run(3);
  EXPECT_EQ(Player_GetHp(), 5);
  bone.alpha = 1;
  game.Run(3);
  EXPECT_EQ(Player_GetHp(), 8);

  // The key is held for a frame before the bone turns fatal. Motion is judged by the frame before,
  // so without that lead the soul would count as still and die at once.
  game.Hold(kKeyRight);
  game.Run();
  bone.type = Fatal;
  game.Run(3);
  EXPECT_GT(Player_GetHp(), 0);
  game.Release(kKeyRight);
  // The first frame after the release still counts as moving, so death needs the second. It takes
  // the maximum HP to 0 as well.
  game.Run(2);
  EXPECT_EQ(Player_GetHp(), 0);
  EXPECT_EQ(Player_GetHpMax(), 0);
}

TEST(Bone, HurtsOnlyWhereItHasBeenDrawn) {
  BulletRange game;
  game.InTimer([] {
    // None of these may cost anything: the first is carried 60 pixels off the soul's place before
    // it is shown there, the second has no length, and the third stands 15 pixels to the side.
    Battle_MakeBone({.x = 320, .y = 320, .length = 50, .hspeed = 60, .angle = 90});
    Battle_MakeBoneSCR({.x = 320, .y = 320, .c = 0});
    Battle_MakeBoneSCR({.x = 335, .y = 320, .d = 90, .c = 100});
  });
  game.Run(3);
  // Run does not reset the count, so this includes the frame in which the bones were made.
  EXPECT_EQ(game.KarmaTicks(), 0);

  game.InTimer([] { Battle_MakeBoneSCR({.x = 320, .y = 360, .d = 90, .c = 88, .time = 1}); });
  EXPECT_EQ(game.KarmaIn(5), 1) << "a bone that shows for one frame hurts once";
}

TEST(Bone, IsClippedToTheBoardUnlessItIsOutFromItsFirstFrame) {
  BulletRange game(true);
  game.InStep([] {
    // Both bones reach from x 170 to 470, and the board from 255 to 385. The point at x 200
    // therefore lies on the bone but outside the board, where just the one marked out may show.
    Battle_MakeBone({.x = 320, .y = 280, .length = 300, .color = Blue});
    Battle_MakeBone({.x = 320, .y = 360, .length = 300, .color = Green, .out = true});
  });
  const Image picture = game.Picture();
  const auto color_at = [&](int x, int y) {
    // The picture can be larger than the game's screen, so screen coordinates are scaled up before
    // a pixel is read.
    const int scale = picture.size.width / kScreenSize.width;
    return picture.At(x * scale, y * scale).ToColor();
  };
  EXPECT_EQ(color_at(300, 280), 16761876u);
  EXPECT_NE(color_at(200, 280), 16761876u);
  EXPECT_EQ(color_at(300, 360), kGreen);
  EXPECT_EQ(color_at(200, 360), kGreen);
}

TEST(Bone, TakesItsSpriteFromItsPointAndTheTurnNumber) {
  BulletRange game;
  auto &plain = Battle_MakeBone({}), &pointed = Battle_MakeBone({.point = true});
  game.Run();
  EXPECT_EQ(plain.image.sprite, spr_bone);
  EXPECT_EQ(pointed.image.sprite, spr_bone_2);
  Battle_SetTurnNumber(18);
  // Bones that already exist change their sprite with the turn number, and at 18 the point makes
  // no difference any more.
  game.Run();
  EXPECT_EQ(plain.image.sprite, spr_bone_1);
  EXPECT_EQ(pointed.image.sprite, spr_bone_1);
}

TEST(Bullet, EndsByItsLifetimeOutsideTheRoomOrWithTheTurn) {
  BulletRange game;
  const Handle brief = Battle_MakeBone({.duration = 1});
  const Handle leaving = Battle_MakeBone({.y = 100, .hspeed = -10, .destroy = 1});
  // It flies off just like the one before, but without destroy it stays alive outside the room,
  // and a duration of 0 sets no limit.
  const Handle kept = Battle_MakeBone({.y = 100, .hspeed = -10, .duration = 0});
  // Its middle is at y 500, but half of its length reaches up to 450, so it still touches the room
  // and must stay.
  const Handle reaching_in =
      Battle_MakeBone({.x = 100, .y = 500, .length = 100, .angle = 90, .destroy = 1});
  const Handle scripted = Battle_MakeBoneSCR({});
  game.Run();
  EXPECT_FALSE(brief);
  game.Run(3);
  EXPECT_FALSE(leaving);
  EXPECT_TRUE(kept);
  ASSERT_TRUE(reaching_in);

  // The same flag ends a plain bone but merely parks a scripted one far away, where it goes on
  // existing until the turn ends.
  reaching_in->shanchu = scripted->shanchu = 1;
  game.Run();
  EXPECT_FALSE(reaching_in);
  EXPECT_THAT(*scripted, IsAt(99999, 99999));

  Battle_EndTurn();
  EXPECT_EQ(BoneCount(), 0);
}

TEST(Bullet, APlainOneStunsWithoutCostAndAYellowOneCanBeShot) {
  BulletRange game;
  const double hp = Player_GetHp();
  const Handle plain = Instance_Create<battle_bullet_test>(200, 320);
  plain->type = Yellow;
  // The check takes an instance or a type. Platforms pass as bullets, the soul does not.
  EXPECT_TRUE(Battle_IsBulletValid(plain));
  EXPECT_TRUE(Battle_IsBulletValid(battle_platform::Type()));
  EXPECT_FALSE(Battle_IsBulletValid(battle_soul::Type()));
  game.Run();
  EXPECT_GT(The<battle_soul>()._inv, 0);
  EXPECT_EQ(Player_GetHp(), hp);
  EXPECT_FALSE(plain);

  // The white bone stands between the shot and the yellow one, so the shot has to pass through it,
  // and is used up on the yellow one.
  const Handle white = Battle_MakeBone({.x = 320, .y = 290, .length = 40});
  const Handle yellow = Battle_MakeBone({.x = 320, .y = 260, .length = 40, .color = Yellow});
  const Handle shot = Instance_Create<battle_soul_yellow_bullet>(320, 320);
  EXPECT_GT(game.RunUntil([&] { return !shot; }), 0);
  EXPECT_FALSE(yellow);
  EXPECT_TRUE(white);
}

TEST(Bullet, AFollowerKeepsItsPlaceInTheArena) {
  BulletRange game;
  auto& board = The<battle_board>();
  board.angle = 90;
  auto& bone = Battle_MakeBone(
      {.x = 370, .y = 320, .hspeed = 5, .angle = 10, .obj = true, .follow_board = true});
  // The place is turned with the board already on creation: (50, 0) from the centre becomes (0,
  // -50) under 90 degrees. With obj set, the hspeed of 5 does not carry it away from there.
  EXPECT_THAT(bone, IsAt(320, 270));
  game.Run(3);
  EXPECT_THAT(bone, IsAt(320, 270));
  board.angle = 180;
  board.x = 300;
  game.Run();
  // At 180 degrees the offset is (-50, 0) from the board's new centre at x 300, and the drawn
  // angle is 10 + 180.
  EXPECT_THAT(bone, IsAt(250, 320));
  EXPECT_EQ(bone.image.angle, 190);
}

TEST(Bullet, ALateFollowerDriftsOnAndOutlivesItsTarget) {
  BulletRange game;
  auto& target = Battle_MakeBone({.x = 100, .y = 100, .angle = 90});
  auto& bone = Battle_MakeBone({.x = 108, .y = 100, .hspeed = 2, .follow_target = target});
  auto& pinned =
      Battle_MakeBone({.x = 60, .obj = true, .follow_angle = -90, .follow_x = 50, .follow_y = 0});
  game.Run();
  bone.follow = true;
  game.Run();
  // The bone had drifted from 108 to 110 before it began to follow. Its offset of (10, 0) turns
  // with the target's 90 degrees into (0, -10).
  EXPECT_THAT(bone, IsAt(100, 90));
  target.Destroy();
  game.Run();
  // With the target gone, the bone keeps the turned frame, so its hspeed of 2 now carries it up
  // from 90 to 88.
  EXPECT_THAT(bone, IsAt(100, 88));
  // Without a target it turns about the given point: (60, 0) lies 10 to the right of (50, 0), and
  // -90 degrees puts it 10 below.
  EXPECT_THAT(pinned, IsAt(50, 10));
}

TEST(Bullet, PointsAwayFromWhereItGoesAndStaysSoAtRest) {
  BulletRange game;
  auto& bone = Battle_MakeBone({.vspeed = -1, .point_at = true});
  game.Run();
  bone.vspeed = 0;
  game.Run();
  // It moved up, so it points down, and losing its speed must not reset that angle.
  EXPECT_EQ(bone.image.angle, 270);
}

TEST(BoneMakers, EdgeBonesAndPairsStandOnTheSidesOfTheBoard) {
  BulletRange game;
  // The lower end keeps 5 pixels from the edge at 385: 385 - 5 - 40 / 2 = 360. A pointed bone is
  // placed on the edge itself.
  EXPECT_THAT(Battle_MakeBoneBottom({.x = 300, .length = 40}), IsAt(300, 360));
  EXPECT_THAT(Battle_MakeBoneBottom({.x = 300, .length = 40, .point = true}), IsAt(300, 385));

  const auto [top, bottom] = Battle_MakeBoneTwoV({.x = 300, .y = 330, .hspeed = 3, .gap = 20});
  const auto [left, right] = Battle_MakeBoneTwoH({.x = 330, .y = 300, .vspeed = 3, .gap = 20});
  const auto pose = [](const Handle<battle_bullet_bone>& bone) {
    return std::array{bone->x, bone->y, bone->length, bone->angle, bone->hspeed, bone->vspeed};
  };
  // The gap runs from 320 to 340 and the bones keep 5 pixels from it and from the board's edges.
  // The upper one therefore fills 260 to 315, which gives the middle 287.5 and the length 55.
  EXPECT_THAT(pose(top), testing::ElementsAre(300, 287.5, 55, 270, 3, 0));
  EXPECT_THAT(pose(bottom), testing::ElementsAre(300, 362.5, 35, 90, 3, 0));
  EXPECT_THAT(pose(left), testing::ElementsAre(287.5, 300, 55, 0, 0, 3));
  EXPECT_THAT(pose(right), testing::ElementsAre(362.5, 300, 35, 180, 0, 3));
}

TEST(ScriptedBone, RunsOnItsRatesAndSwitchesThemOnce) {
  BulletRange game;
  auto& bone = Battle_MakeBonekvo({.d = 90,
                                   .c = 20,
                                   .xx = 1,
                                   .yy = 2,
                                   .dd = 3,
                                   .cc = 4,
                                   .xxx = 5,
                                   .yyy = 6,
                                   .ddd = 7,
                                   .ccc = 8,
                                   .time = 3,
                                   .speedx = -1,
                                   .speedy = -2,
                                   .speedd = -3,
                                   .speedc = -4,
                                   .speedxx = -5,
                                   .speedyy = -6,
                                   .speeddd = -7,
                                   .speedcc = -8});
  const auto pose = [&] { return std::array{bone.x, bone.y, bone.angle, bone.length}; };
  game.Run(2);
  // Position and angle raise their rate before they move, so x gains 1 + 5, then 1 + 5 + 5. Length
  // moves first and raises its rate afterwards, so it gains 4, then 4 + 8.
  EXPECT_THAT(pose(), testing::ElementsAre(6 + 11, 8 + 14, 90 + 10 + 17, 20 + 4 + 12));
  game.Run(3);
  // The second set replaces the rates in the third frame and starts unraised, with -1 for x.
  // Length lags a frame behind: it still gains 20 by the old rate before -4 and -12.
  EXPECT_THAT(pose(), testing::ElementsAre(17 - 1 - 6 - 11, 22 - 2 - 8 - 14, 117 - 3 - 10 - 17,
                                           36 + 20 - 4 - 12));
}

TEST(ScriptedBone, EndsAfterItsTimeOrInACut) {
  BulletRange game;
  const Handle timed = Battle_MakeBoneSCR({.time = 120});
  Battle_MakeBoneSCR({});
  Battle_MakeBonekvo({});
  const Handle plain = Battle_MakeBone({});
  EXPECT_EQ(game.RunUntil([&] { return !timed; }), 121);
  EXPECT_EQ(BoneCount(), 3);
  // A fully opaque fader ends the two scripted bones that are left, while the plain bone stays.
  The<fader>().alpha = 1;
  game.Run();
  EXPECT_EQ(BoneCount(), 1);
  EXPECT_TRUE(plain);
}

}  // namespace
}  // namespace mossgloom
