// Every turn, played from its speech to its end.

#include <gtest/gtest.h>

#include "battle/boards/battle_board_rect.h"
#include "battle/bullets/battle_bullet_bone.h"
#include "battle/bullets/battle_bullet_vorn.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "fight/fight_keys.h"
#include "fight/turns/turns.h"
#include "runtime/sound.h"
#include "support/test_battle.h"

namespace mossgloom {
namespace {

// `number` counts from zero, so number 1 is the type battle_turn_2. `frames` is the frame on which
// the turn is destroyed: a turn of 750 still exists at 749.
struct TurnCase {
  int number;
  int frames;
};

// Googletest finds this by its name and signature and uses it to show the parameter of a failing
// case.
void PrintTo(const TurnCase& turn, std::ostream* out) { *out << "number " << turn.number; }

class EveryTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(EveryTurn, LastsItsFramesAndLeavesNothingBehind) {
  const auto [number, frames] = GetParam();
  TestFight game;
  game.StartTurn(number);
  // A handle, since the turn destroys itself during the test and a reference would then dangle.
  const Handle<battle_turn> turn = The<battle_turn>();
  EXPECT_EQ(turn->GetType().name, fmt::format("battle_turn_{0}", number + 1));

  game.RunTo(frames - 1);
  ASSERT_TRUE(turn);
  game.Skip(1);
  ASSERT_FALSE(turn);
  EXPECT_EQ(Battle_GetTurnNumber(), number + 1);

  // Gives the camera, the fader and Kestro time to glide home. They approach their places by
  // fractions, hence the small tolerance in the checks below.
  game.Skip(90);
  EXPECT_EQ(Battle_GetState(), BattleState::Menu);
  EXPECT_EQ(Instance_All<battle_bullet>().Count(), 0);
  EXPECT_NEAR(The<fader>().alpha, 0, 1e-5);
  EXPECT_NEAR(The<camera>().scale_x, 1, 1e-5);
  EXPECT_NEAR(The<battle_enemy_test>().kestro_X, battle_enemy_test::kHomeX, 1e-5);
  EXPECT_FALSE(game.Logged("No variable"));
}

// Changing the length of a turn means changing its entry here, because the test checks the exact
// frame of the end.
constexpr TurnCase kTurns[] = {{1, 750},   {2, 737},   {3, 640},   {4, 929},  {5, 740},
                               {6, 916},   {7, 865},   {8, 788},   {9, 788},  {10, 1020},
                               {11, 5},    {12, 1160}, {13, 440},  {14, 340}, {15, 750},
                               {16, 1020}, {17, 740},  {18, 1020}, {19, 650}};

// Names each case after its turn number, so that a single turn can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Fight, EveryTurn, testing::ValuesIn(kTurns),
                         [](const auto& turn) { return std::to_string(turn.param.number); });

TEST(Opening, EndsOnlyWhenTheTauntIsReadAndStartsTheMusic) {
  TestFight game;
  ReadBubble(game);
  // After the first bubble 600 frames pass without the turn ending or the music starting; reading
  // the second one does both within a frame.
  game.RunTo(600);
  EXPECT_EQ(Battle_GetTurnNumber(), kOpeningTurn);
  EXPECT_EQ(Sound_CountVoices(snp_1), 0);

  ReadBubble(game);
  game.Skip(1);
  EXPECT_EQ(Battle_GetTurnNumber(), 1);
  EXPECT_EQ(Sound_CountVoices(snp_1), 1);
  EXPECT_EQ(Instance_All<battle_bullet>().Count(), 0);
}

TEST(Finale, TheFloorBearsTheSoulAndTheAbyssHurts) {
  TestFight game;
  game.StartTurn(kFinaleTurn);
  game.RunTo(1090);
  // The soul rests near y 400 while the floor holds. Ten frames after the floor has gone it is
  // below 480 and has lost at least 10 hp.
  EXPECT_NEAR(The<battle_soul>().y, 400, 10);

  game.RunTo(1160);  // the floor has sunk away, and nothing else is thrown
  const double hp_lost = game.HpLost();
  game.RunTo(1170);
  EXPECT_GT(The<battle_soul>().y, 480);
  EXPECT_GE(game.HpLost() - hp_lost, 10);
}

TEST(Finale, TheCarouselFiresFourBlastersOnlyAtFullPace) {
  TestFight game;
  game.StartTurn(kFinaleTurn);
  const auto blasters_in_30_frames = [&](int from) {
    game.RunTo(from);
    // Removes the blasters already present, so the count covers those fired in the 30 frames that
    // follow.
    Instance_DestroyAll<battle_bullet_vorn>();
    game.RunTo(from + 30);
    return Instance_All<battle_bullet_vorn>().Count();
  };
  // Three volleys of two at the slow pace, six volleys of four at the full one, and none once the
  // carousel is over.
  EXPECT_EQ(blasters_in_30_frames(1680), 3 * 2);
  EXPECT_EQ(blasters_in_30_frames(2400), 6 * 4);
  EXPECT_EQ(blasters_in_30_frames(2760), 0);
}

TEST(DebugTurns, ANumberWithoutATurnPassesAndTheJokeNeverEnds) {
  TestFight game;
  // Starts the music by hand, since jumping straight to this turn skips the fight that would have
  // started it. The silence checked later would otherwise prove nothing.
  Sound_Play(snp_2, {.loop = true});
  // This number has no turn of its own, so PlayOn must come out at the menu with the number
  // already one higher.
  game.PrepareTurn(kJokeTurn - 1);
  PlayOn(game);
  ASSERT_EQ(Battle_GetTurnNumber(), kJokeTurn);

  Fight(game);
  PlayOn(game, KestroSpeaks);
  EXPECT_EQ(Sound_CountVoices(snp_2), 0);
  ReadBubble(game);
  game.Skip(600);
  EXPECT_EQ(game.Played(bing), 1);
  // After 600 frames the state is still Turn, where any normal turn would give way to the menu.
  EXPECT_EQ(Battle_GetState(), BattleState::Turn);
}

TEST(DebugTurns, TheWorkbenchAnswersSpaceAndAlt) {
  TestBattle game({.turn = SquareBoard(65)});
  Instance_Create(turn_test_type());
  game.Tap(kKeySpace);
  // The point lies outside the small starting square, so it is open only if Space has widened the
  // board.
  EXPECT_TRUE(Board_IsOpen({235, 235}));
  The<battle_soul>().SetPosition({320, 370});
  game.Skip(180);
  EXPECT_NEAR(The<battle_bullet_bone>().length, 300, 1e-5);

  game.Tap(kKeyAlt);
  EXPECT_EQ(Instance_All<battle_bullet_vorn>().Count(), 1);
}

}  // namespace
}  // namespace mossgloom
