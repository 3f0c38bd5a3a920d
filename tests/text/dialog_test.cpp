/*
 * Plays dialogue and closed captions frame by frame in a headless game. Text goes in through
 * Dialog_Add or CC_Add, frames and key presses move it on, and the glyphs, box fields and sounds
 * are then read back. Entries of the Service tables are replaced to stand in for the player or the
 * battle.
 */
#include "text/dialog.h"

#include <gmock/gmock.h>

#include "core/links.h"
#include "support/test_game.h"
#include "support/typed_text.h"
#include "text/closed_captions.h"
#include "text/links.h"
#include "text/ui_dialog.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;

TEST(Dialog, ShowsTheQueueInTurnAndFreesThePlayerAFrameAfterTheLastConfirm) {
  bool moveable = true;
  TestGame game;
  Service<TextLinks>().set_player_moveable_dialog = [&](bool value) { moveable = value; };
  Dialog_Add("one");
  ASSERT_TRUE(Dialog_Start());
  Dialog_Add("two");
  // The box is already open, so this start is refused; "two" stays queued and the open box shows
  // it next.
  EXPECT_FALSE(Dialog_Start());
  EXPECT_FALSE(moveable);

  game.Run(10);
  EXPECT_THAT(AllTyped(), ElementsAre("one"));
  game.Tap('Z');
  EXPECT_THAT(AllTyped(), ElementsAre("t"));
  game.Tap('X');
  game.Hold('Z');
  game.Run();
  EXPECT_FALSE(moveable);
  game.Run();
  EXPECT_TRUE(moveable);
  EXPECT_FALSE(Instance_Exists<ui_dialog>());
}

TEST(Dialog, LeavesItsTextsQueuedInABattle) {
  TestGame game;
  Service<CoreLinks>().is_in_battle = [] { return true; };
  Dialog_Add("one");
  EXPECT_FALSE(Dialog_Start());
  // Dialog_Get takes the text out of the queue, so the second call finds nothing and returns an
  // empty string.
  EXPECT_EQ(Dialog_Get(), "one");
  EXPECT_EQ(Dialog_Get(), "");
}

TEST(Dialog, MovesToTheTopForAPlayerLowInTheView) {
  TestGame game;
  for (const auto& [player_y, text_y] : {std::pair(160.0, 340), std::pair(161.0, 30)}) {
    Service<TextLinks>().player_stance = [y = player_y] { return PlayerStance{y, 30}; };
    Dialog_Add("A");
    Dialog_Start();
    game.Run(4);
    EXPECT_EQ(The<text_single>().y, text_y);
    game.Tap('Z');
  }
}

TEST(Dialog, TakesAChoiceOnlyWhenItsTextIsTypedAndKeepsItForTheNext) {
  TestGame game;
  Dialog_Add("Q?");
  Dialog_Add("R?");
  Dialog_Start(true, "Yes", "No");
  const ui_dialog& box = The<ui_dialog>();
  game.Tap({kKeyRight, 'X', kKeyLeft});
  EXPECT_EQ(box._choose, 0);
  game.Tap({kKeyRight, kKeyRight, 'Z', 'X'});
  EXPECT_THAT(AllTyped(), ElementsAre("R?YesNo"));
  EXPECT_EQ(box._choose, 1);
  // One switch for both taps: the Right pressed while typing, the Left at the first answer and the
  // second Right at the last are silent.
  EXPECT_EQ(game.Played(snd_menu_switch), 1);
  EXPECT_EQ(game.Played(snd_menu_confirm), 1);
}

TEST(Captions, FadeInStayFadeOutAndTakeTheBoxWithThem) {
  TestGame game;
  const closed_captions& box = The<closed_captions>();
  CC_Add("A&B");
  game.Run(11);
  const Handle<text_single> glyph = The<text_single>();
  EXPECT_NEAR(glyph->alpha, 0.5, 1e-9);
  EXPECT_EQ(glyph->Position(), (Vec2{70, 336}));
  EXPECT_NEAR(box._alpha, 1, 1e-9);
  EXPECT_NEAR(box._up, 64, 1e-9);

  game.Run(49);
  EXPECT_NEAR(glyph->alpha, 1, 1e-9);
  game.Run();
  EXPECT_NEAR(glyph->alpha, 0.9, 1e-9);
  // A tenth goes each frame: 0.9 after frame 61, so nine more end the glyph and empty its handle.
  EXPECT_EQ(game.RunUntil([&] { return !glyph; }), 9);
  EXPECT_EQ(game.RunUntil([&] { return Near(box._alpha, 0); }), 5);
}

TEST(Captions, AShortOneWaitsForTheOlderAboveItAndALostOneExpires) {
  TestGame game;
  CC_Add("A", 120);
  CC_Add("B", 30);
  game.Run(119);
  std::vector<double> tops;
  for (const text_single& glyph : Instance_All<text_single>()) tops.push_back(glyph.y);
  EXPECT_THAT(tops, ElementsAre(336, 368));
  // B asked for only 30 frames but goes together with A, at 119 + 11 = 130: A's 120 and ten of
  // fading.
  EXPECT_EQ(game.RunUntil([] { return AllTyped().size() < 2; }), 11);
  EXPECT_THAT(AllTyped(), ElementsAre());

  CC_Add("C", 1000);
  game.Run(20);
  game.GoTo(TestGame::EmptyRoom());
  EXPECT_EQ(game.RunUntil([] { return Near(The<closed_captions>()._alpha, 0); }), 16);
}

}  // namespace
}  // namespace mossgloom
