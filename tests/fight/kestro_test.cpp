// How Kestro answers the menus, and the course that she gives the fight.

#include <gtest/gtest.h>

#include "core/player/player.h"
#include "fight/fight_keys.h"
#include "fight/narration.h"
#include "fight/speeches.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

using enum battle_enemy_test::Action;

TEST(Kestro, JeersAtWhatThePlayerChoseFirst) {
  // The choices are plain function pointers; the lambda captures nothing and so converts to one.
  const std::pair<void (*)(TestGame&), std::string_view> cases[] = {
      {Fight, speech::kTurn2AfterFight},
      {Spare, speech::kTurn2AfterOther},
      {[](TestGame& game) { Act(game, kCheck); }, speech::kTurn2AfterOther}};
  for (const auto& [choose, jeer] : cases) {
    TestFight game;
    game.OpenMenu(1);
    choose(game);
    PlayOn(game, KestroSpeaks);
    EXPECT_EQ(Speech(), jeer);
    game.Skip(2);
    EXPECT_EQ(The<battle_enemy_test>().tou, zem_kestro_4);
  }
}

TEST(Kestro, SwaysAwayFromAStrikeAndNearlyBack) {
  TestFight game;
  game.OpenMenu(1);
  Strike(game);
  const auto& kestro = The<battle_enemy_test>();
  // The sway has to pass x 389 within 30 frames. RunUntil would give a negative number if it did
  // not.
  EXPECT_GE(game.RunUntil([&] { return kestro.kestro_X > 389; }, 30), 0);
  game.RunUntil(KestroSpeaks);
  EXPECT_NEAR(kestro.kestro_X, 325, 10);
  EXPECT_EQ(kestro.miss, 0);
}

TEST(Kestro, AsksAgainAfterAnActOrAnItemAndHeedsOnlyTheLastMenu) {
  TestFight game;
  game.StartTurn(kPleaTurn);
  PlayOn(game);

  // PlayOn would stop at a speech bubble as well, so finding the state at Menu shows that she said
  // nothing before asking again. The turn number has to stay at the choice.
  const auto expect_asked_again = [&] {
    PlayOn(game, KestroSpeaks);
    ASSERT_EQ(Battle_GetState(), BattleState::Menu);
    EXPECT_EQ(Battle_GetTurnNumber(), kChoiceTurn);
    EXPECT_EQ(Battle_GetMenuDialog(), narration::kSparingYou);
  };
  Act(game, kCheck);
  expect_asked_again();
  OpenButton(game, BattleButton::Item);
  game.Tap('Z');
  expect_asked_again();

  // Opens mercy and backs out with X, then fights. The speech of turn 13 instead of a farewell
  // shows that the abandoned choice left no trace.
  OpenButton(game, BattleButton::Mercy);
  game.Tap('X');
  Fight(game);
  PlayOn(game, KestroSpeaks);
  EXPECT_EQ(Speech(), speech::kTurn13);
}

TEST(Kestro, SkipsOnlyOnce) {
  TestFight game;
  game.OpenMenu(1);
  Act(game, kSkip);
  PlayOn(game, KestroSpeaks);
  EXPECT_EQ(Speech(), speech::kPlea);
  PlayOn(game);
  Act(game, kSkip);
  PlayOn(game, KestroSpeaks);
  // The first skip brought a speech; after the second the menu returns before any bubble appears.
  EXPECT_FALSE(KestroSpeaks());
}

TEST(Kestro, ALateSkipNeverDoublesTheMusic) {
  {
    TestFight game;
    game.StartTurn(kPleaTurn);
    PlayOn(game);
    Act(game, kSkip);
    PlayOn(game);
    // The piece was started twice, yet one voice is sounding, so the first was stopped before or
    // when the second began. The second half checks the same for snp_2 with a skip at the choice.
    EXPECT_EQ(game.Played(mus_1), 2);
    EXPECT_EQ(Sound_CountVoices(mus_1), 1);
  }
  TestFight game;
  game.StartTurn(kChoiceTurn);
  PlayOn(game);
  Act(game, kSkip);
  PlayOn(game);
  Fight(game);
  PlayOn(game);
  EXPECT_EQ(game.Played(snp_2), 2);
  EXPECT_EQ(Sound_CountVoices(snp_2), 1);
}

TEST(Kestro, DoublesEverySecondHurtExceptInTheFinale) {
  // Four hurts of 10 cost 10 + 20 + 10 + 20 = 60 in a normal turn and 4 x 10 = 40 in the finale.
  for (const auto& [number, hp_lost] : {std::pair{1, 60}, {kFinaleTurn, 40}}) {
    TestFight game;
    game.PrepareTurn(number);
    for (int hurt = 0; hurt < 4; ++hurt) {
      Player_Hurt(10);
      game.Skip(1);
    }
    EXPECT_EQ(game.HpLost(), hp_lost) << number;
  }
}

}  // namespace
}  // namespace mossgloom
