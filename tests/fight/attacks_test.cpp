// The attacks that rest on the order of events within a frame, or on what they remember.

#include <gtest/gtest.h>

#include <vector>

#include "battle/bullets/scripted_bones.h"
#include "battle/souls/battle_soul.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

TEST(Attacks, TheHiddenColorsOfTurn9RepeatItsHintsFromEachSide) {
  TestFight game;
  game.StartTurn(8);
  game.RunTo(340);
  std::vector<BulletType> hinted;
  for (const auto& hint : Instance_All<battle_bullet_bone2>()) {
    hinted.push_back(hint.type == BulletType::Blue ? BulletType::HiddenBlue
                                                   : BulletType::HiddenOrange);
  }
  ASSERT_EQ(hinted.size(), 6u);

  game.RunTo(539);
  EXPECT_FALSE(Instance_Exists<battle_bullet_bone2>());
  std::vector<BulletType> from_the_right, from_the_left;
  for (const auto& bone : Instance_All<battle_bullet_bone>()) {
    if (bone.type == BulletType::White) continue;
    (bone.hspeed < 0 ? from_the_right : from_the_left).push_back(bone.type);
  }
  EXPECT_EQ(from_the_right, hinted);
  EXPECT_EQ(from_the_left, hinted);
}

TEST(Attacks, TheFloorOfTurn13OutlivesItsFlashAndLeapsFromLeftToRight) {
  TestFight game;
  game.StartTurn(12);
  game.RunTo(461);
  std::vector<Handle<battle_bullet_bone2>> floor;
  for (auto& bone : Instance_All<battle_bullet_bone2>()) floor.emplace_back(bone);
  ASSERT_EQ(floor.size(), 22u);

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
  EXPECT_NEAR(The<battle_soul>().y, standing_y, 1);
  game.RunTo(909);
  EXPECT_NEAR(The<battle_soul>().y, standing_y - 53, 2);
}

TEST(Attacks, TheCorridorOfTurn16HurtsInItsWallsOnly) {
  TestFight game;
  game.StartTurn(15);
  game.RunTo(1);
  // Straight to the corridor, with the red soul and nothing else on the board.
  The<battle_turn>().time = 259;
  game.RunTo(261);
  const auto hp_lost_at = [&](double y) {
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
