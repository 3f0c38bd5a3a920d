// Each ending, reached from the splash screen by keys alone.

#include <gtest/gtest.h>

#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "fight/end_screen.h"
#include "fight/fight_keys.h"
#include "fight/speeches.h"
#include "runtime/room.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

using enum battle_enemy_test::Action;

// RunUntil gives a negative number when the 600 frames pass without the room being reached.
bool Reaches(TestGame& game, RoomId room) {
  return game.RunUntil([room] { return Room_Current() == room; }, 600) >= 0;
}

/// Past the splash, Begin Game, the name "A", Done, Yes.
void BeginGame(TestGame& game) {
  // An ASSERT in a helper leaves that helper alone, which is why the tests wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(Reaches(game, room_logo));
  game.Tap('Z');
  ASSERT_TRUE(Reaches(game, room_menu));
  game.Skip(5);
  game.Tap({'Z', 'Z', kKeyUp, kKeyRight, kKeyRight, 'Z', kKeyRight, 'Z'});
  ASSERT_TRUE(Reaches(game, room_battle));
}

TEST(Ending, StandingStillInTheAmbushIsDeath) {
  TestGame game({.empty_room = false});
  ASSERT_NO_FATAL_FAILURE(BeginGame(game));
  PlayOn(game);
  ASSERT_EQ(Room_Current(), room_gameover);
  // The music snp_1 starts after the opening, so a death in the ambush comes before it.
  EXPECT_EQ(game.Played(snp_1), 0);

  // The bound on the taps turns a game over screen that cannot be left into a failed check instead
  // of an endless loop.
  for (int taps = 0; taps < 2000 && Room_Current() == room_gameover; ++taps) game.Tap('Z');
  EXPECT_NE(Room_Current(), room_gameover);
}

TEST(Ending, MercyGivesTheFarewellThatTheFlirtsEarnedAndRestarts) {
  // The counts sit on the edges of the ranges: the second farewell begins at 3 flirts and still
  // holds at 5, the third begins at 6.
  const std::pair<int, std::string_view> cases[] = {{2, speech::kFarewell},
                                                    {3, speech::kFarewellToFlirt},
                                                    {5, speech::kFarewellToFlirt},
                                                    {6, speech::kFarewellToSuitor}};
  for (const auto& [flirts, farewell] : cases) {
    SCOPED_TRACE(flirts);
    TestGame game({.empty_room = false});
    Instance_Create<test_medic>();
    ASSERT_NO_FATAL_FAILURE(BeginGame(game));
    PlayOn(game);
    // Skipping jumps ahead to the plea, so the flirts are made at the menu where mercy ends the
    // fight.
    Act(game, kSkip);
    PlayOn(game);
    for (int flirt = 0; flirt < flirts; ++flirt) {
      Act(game, kFlirt);
      PlayOn(game);
    }

    Spare(game);
    PlayOn(game, KestroSpeaks);
    EXPECT_EQ(Speech(), farewell);
    EXPECT_EQ(Sound_CountVoices(mus_1), 1);
    PlayOn(game);
    EXPECT_TRUE(Reaches(game, room_logo));
    EXPECT_EQ(Sound_CountVoices(mus_1), 0);
  }
}

TEST(Ending, FightingOnLeadsThroughEveryTurnToAnEndScreenThatStaysUntilF2) {
  TestGame game({.empty_room = false});
  Instance_Create<test_medic>();
  ASSERT_NO_FATAL_FAILURE(BeginGame(game));
  for (int number = 1; number <= kFinaleTurn; ++number) {
    PlayOn(game);
    ASSERT_EQ(Battle_GetTurnNumber(), number);
    // The music follows the turn number: snp_1 before the choice, mus_1 at it, snp_2 after it.
    // Each comparison counts as 1 or 0, so it also catches a piece playing twice at once.
    EXPECT_EQ(Sound_CountVoices(snp_1), number < kChoiceTurn) << number;
    EXPECT_EQ(Sound_CountVoices(mus_1), number == kChoiceTurn) << number;
    EXPECT_EQ(Sound_CountVoices(snp_2), number > kChoiceTurn) << number;
    Fight(game);
  }

  PlayOn(game, [] { return The<camera>().x == kEndScreenX; });
  game.Skip(60);
  const double hp_lost = TestFight::HpLost();
  // Neither key may do anything here: after 600 more frames the camera, the fader and the lost hp
  // are unchanged.
  game.Tap({'Z', 'X'});
  game.Skip(600);
  EXPECT_EQ(The<camera>().x, kEndScreenX);
  EXPECT_EQ(The<fader>().alpha, 0);
  EXPECT_EQ(Sound_CountVoices(snp_2), 0);
  EXPECT_EQ(TestFight::HpLost(), hp_lost);
  EXPECT_FALSE(game.Logged("No variable"));

  game.Tap(kKeyF2);
  EXPECT_TRUE(Reaches(game, room_logo));
}

}  // namespace
}  // namespace mossgloom
