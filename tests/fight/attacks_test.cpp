// The attacks that rest on the order of events within a frame, or on what they remember.

#include <gtest/gtest.h>

#include <vector>

#include "battle/bullets/bone_circle.h"
#include "battle/bullets/scripted_bones.h"
#include "battle/souls/battle_soul.h"
#include "core/screen/fader.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

TEST(Attacks, TheHiddenColorsOfTurn9RepeatItsHintsFromEachSide) {
  TestFight game;
  // Turn numbers count from zero and the names from one, so number 8 is the turn called 9. The
  // same holds for the other tests here.
  game.StartTurn(8);
  game.RunTo(340);
  std::vector<BulletType> hinted;
  for (const auto& hint : Instance_All<battle_bullet_bone2>()) {
    // Translates each hint into the hidden color that its bone should have later, keeping the
    // order of the hints.
    hinted.push_back(hint.type == BulletType::Blue ? BulletType::HiddenBlue
                                                   : BulletType::HiddenOrange);
  }
  ASSERT_EQ(hinted.size(), 6u);

  game.RunTo(539);
  EXPECT_FALSE(Instance_Exists<battle_bullet_bone2>());
  std::vector<BulletType> from_the_right, from_the_left;
  // White bones are not part of the pattern. The others are sorted by direction: a negative hspeed
  // moves left, so that bone came from the right. Both lists must match the hints in order as well
  // as in number.
  for (const auto& bone : Instance_All<battle_bullet_bone>()) {
    if (bone.type == BulletType::White) continue;
    (bone.hspeed < 0 ? from_the_right : from_the_left).push_back(bone.type);
  }
  EXPECT_EQ(from_the_right, hinted);
  EXPECT_EQ(from_the_left, hinted);
}

TEST(Attacks, EveryPoleOfTheSlalomOfTurn11ComesWithAPoke) {
  TestFight game;
  game.StartTurn(10);
  game.RunTo(525);
  // No poke exists yet at frame 525, so the ten counted 60 frames later all belong to this one
  // cycle.
  ASSERT_FALSE(Instance_Exists<battle_bullet_bone2>());
  game.RunTo(585);  // one cycle: five poles high, a pause, five low
  EXPECT_EQ(Instance_All<battle_bullet_bone2>().Count(), 10);
}

TEST(Attacks, TheFloorOfTurn13OutlivesItsFlashAndLeapsFromLeftToRight) {
  TestFight game;
  game.StartTurn(12);
  game.RunTo(461);
  std::vector<Handle<battle_bullet_bone2>> floor;
  // Handles turn false when their instance is destroyed, so the loop below can tell a bone that
  // vanished with the flash from one still lying there.
  for (auto& bone : Instance_All<battle_bullet_bone2>()) floor.emplace_back(bone);
  ASSERT_EQ(floor.size(), 22u);

  // One bone leaps per frame: the first at 880, the second at 881 and the 22nd at 901. Each is
  // checked at rest on the frame before its own.
  int leap_frame = 880;
  for (const auto& bone : floor) {
    game.RunTo(leap_frame - 1);
    ASSERT_TRUE(bone);
    EXPECT_EQ(bone->y, 365);
    game.RunTo(leap_frame++);
    EXPECT_LT(bone->y, 365);
  }
}

TEST(Attacks, ThePlatformOfTurn13CarriesAStandingSoulUp) {
  TestFight game;
  game.StartTurn(12);
  game.RunTo(500);
  const double standing_y = The<battle_soul>().y;
  EXPECT_NEAR(standing_y, 328, 5);
  game.RunTo(885);
  // At 885 the soul has not moved yet; by 909 it has risen 53 pixels, y growing downwards.
  EXPECT_NEAR(The<battle_soul>().y, standing_y, 1);
  game.RunTo(909);
  EXPECT_NEAR(The<battle_soul>().y, standing_y - 53, 2);
}

TEST(Attacks, TheTossedBoneOfTurn14LeavesWithTheRatesItsTweensReached) {
  TestFight game;
  game.StartTurn(13);
  game.RunTo(300);
  Handle<battle_bullet_bone2> tossed;
  for (auto& bone : Instance_All<battle_bullet_bone2>()) {
    // Length tells the tossed bone from the others on the board.
    if (bone.length > 180) tossed = bone;
  }
  ASSERT_TRUE(tossed);

  game.RunTo(334);  // still sinking on the rates it was made with
  EXPECT_GT(tossed->vspeed, 0);
  EXPECT_NEAR(tossed->yyy, 0.1, 1e-9);
  // One frame later vspeed flips from downwards to -3 and yyy doubles, so both values must be
  // handed over in the same frame.
  game.RunTo(335);
  EXPECT_NEAR(tossed->vspeed, -3, 1e-9);
  EXPECT_NEAR(tossed->yyy, 0.2, 1e-9);
}

TEST(Attacks, TheCageOfTurn17OutlivesItsFlashAndTurnsBlueAtTheEnd) {
  TestFight game;
  game.StartTurn(16);
  game.RunTo(400);
  Handle<bone_circle> cage;
  for (auto& ring : Instance_All<bone_circle>()) {
    // The turn has several rings; this number picks out the cage.
    if (ring.number == 12) cage = ring;
  }
  ASSERT_TRUE(cage);

  game.RunTo(486);
  // The flash covers the screen here. The handle is tested again at 1019, the last frame before
  // the turn ends at 1020.
  EXPECT_GT(The<fader>().alpha, 0.99);
  game.RunTo(1019);
  ASSERT_TRUE(cage);
  EXPECT_EQ(cage->type, BulletType::Blue);
}

TEST(Attacks, TheCorridorOfTurn16HurtsInItsWallsOnly) {
  TestFight game;
  game.StartTurn(15);
  // The turn has to be running before its clock can be set forward.
  game.RunTo(1);
  // Straight to the corridor, with the red soul and nothing else on the board.
  The<battle_turn>().time = 259;
  game.RunTo(261);
  const auto hp_lost_at = [&](double y) {
    // Damage adds up over the whole fight, so each position is judged by the difference over its
    // own 8 frames.
    const double before = TestFight::HpLost();
    The<battle_soul>().SetPosition({320, y});
    game.Skip(8);
    return TestFight::HpLost() - before;
  };
  EXPECT_EQ(hp_lost_at(319), 0);
  EXPECT_GE(hp_lost_at(370), 4);
}

}  // namespace
}  // namespace mossgloom
