/*
 * Plays the splash, the title menu and the naming screen by keys and touches, and checks where
 * they lead and what they do to the player and the saved files. ShownIn(kYellow) reads the entry
 * under the cursor, so one string tells both the page and the choice. The Title fixture goes
 * straight to room_menu; a test that wants Continue calls Save before Open, and Propose starts
 * from the main screen. The moves on the naming grid are checked on plain NamingCursor values,
 * without a game.
 */
#include <gmock/gmock.h>

#include "core/mobilekey.h"
#include "core/player/player.h"
#include "core/screen/border.h"
#include "core/screen/fader.h"
#include "core/storage/storages.h"
#include "overworld/title/logo.h"
#include "overworld/title/menu.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "support/test_game.h"
#include "support/typed_text.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// Everything that is shown in a colour.
std::string ShownIn(Color color) {
  std::string shown;
  for (const text_single& glyph : Instance_All<text_single>()) {
    if (glyph.color_text == color) shown += glyph.text;
  }
  return shown;
}

class Title : public testing::Test {
 protected:
  void Open() {
    game.GoTo(room_menu);
    game.Run();
  }

  /// Saves a game of 62:05, and then plays on without saving.
  void Save(std::string_view name, std::string_view room) {
    Player_SetName(name);
    Player_SetGold(77);
    // 3725 seconds are 62 * 60 + 5, shown as 62:05.
    Storage_SetStaticFlag("time", 3725);
    ASSERT_TRUE(Storage_SaveGame());
    // The room is set after Storage_SaveGame and both files are written again directly, so the
    // caller decides which room the save names, even one that cannot be entered.
    Storage_SetStaticFlag("room", room);
    Storage_SetInfoFlag("room", room);
    ASSERT_TRUE(Storage_GetStatic().SaveToFile() && Storage_GetInfo().SaveToFile());
    // Memory now differs from the files, so 77 after a Continue can only have been loaded.
    Player_SetGold(5);
  }

  /// From the main screen to the question whether this name is right.
  void Propose(const std::string& name) {
    game.Tap('Z');
    The<menu>()._naming_name = name;
    // From A, up leads to Quit, and two steps right pass Backspace to Done.
    game.Tap({kKeyUp, kKeyRight, kKeyRight, 'Z'});
  }

  TestGame game;
};

TEST(Splash, HintsAfterHalfASecondAndLeadsToTheTitle) {
  TestGame game({.empty_room = false});
  ASSERT_NE(game.RunUntil([] { return Instance_Exists<logo>(); }, 2), -1);
  EXPECT_EQ(game.RunUntil([] { return The<logo>()._hint; }), 30);
  EXPECT_EQ(game.Played(snd_logo), 1);
  EXPECT_TRUE(Instance_Exists<mobilekey>());
  EXPECT_EQ(Border_GetSprite(), spr_border_simple);
  game.Tap('Z');
  EXPECT_EQ(ShownIn(kYellow), "BeginGame");
  EXPECT_FALSE(Instance_Exists<mobilekey>());
  EXPECT_TRUE(Instance_Exists<mobilekey_on_touch>());
}

TEST(Splash, TouchesAloneLeadThroughTheTitleIntoTheFight) {
  constexpr Vec2 kZ{600, 430}, kX{520, 430}, kUp{140, 300}, kRight{200, 360};
  TestGame game({.empty_room = false});
  const auto touch = [&](Vec2 at) {
    game.window.SendTouch(0, true, at);
    game.Run(5);
    game.window.SendTouch(0, false, at);
    game.Run();
  };
  touch(kZ);
  ASSERT_EQ(ShownIn(kYellow), "BeginGame") << "the finger that left the splash confirms only once";
  // The first touch begins the game, two type AA, and kX takes one A away. Right and confirm add
  // B, up and two rights reach Done, and a last right picks Yes. Each touch lasts five frames but
  // must count as one press.
  for (const Vec2 at : {kZ, kZ, kZ, kX, kRight, kZ, kUp, kRight, kRight, kZ, kRight, kZ}) touch(at);
  ASSERT_NE(game.RunUntil([] { return Room_Current() == room_battle; }, 240), -1);
  EXPECT_EQ(Player_GetName(), "AB");
}

TEST(NamingCursor, FollowsTheColumnsThroughBothAlphabetsAndTheCommands) {
  // Where each letter leads; 0, 1 and 2 stand for Quit, Backspace and Done.
  const std::string from = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz012";
  // Seven letters make a row, and the last row of each alphabet has only five. Down from T, in the
  // sixth column, therefore skips the row from V to Z and lands on f, and up from f leads back to
  // T. At A, left stays where it is, as right does at z.
  const std::pair<InputId, std::string> arrows[] = {
      {INPUT_UP, "0011122ABCDEFGHIJKLMNOPQRSVWXYZTUabcdefghijklmnopqrsvxt"},
      {INPUT_DOWN, "HIJKLMNOPQRSTUVWXYZfgabcdehijklmnopqrstuvwxyz2200111ACF"},
      {INPUT_LEFT, "AABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy001"},
      {INPUT_RIGHT, "BCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzz122"},
  };
  for (const auto& [arrow, expected] : arrows) {
    std::string reached;
    for (int i = 0; i < std::ssize(from); ++i) {
      NamingCursor cursor =
          i < 52 ? NamingCursor{.letter = i} : NamingCursor{true, 0, NamingCommand{i - 52}};
      cursor.Move(arrow);
      reached += from[cursor.on_commands ? 52 + static_cast<int>(cursor.command) : cursor.letter];
    }
    EXPECT_EQ(reached, expected);
  }
}

TEST_F(Title, ANameIsTypedOnTheGridAndKeptAcrossQuit) {
  Open();
  game.Tap({'Z', 'X', kKeyUp, kKeyRight, kKeyRight, 'Z'});
  EXPECT_EQ(ShownIn(kYellow), "Done") << "an empty name is not done";
  // Up from Done leads to t, and two downs from there pass Done again to F. Six presses add only
  // five F, as a name holds six letters.
  game.Tap({kKeyUp, 'Z', kKeyDown, kKeyDown, 'Z', 'Z', 'Z', 'Z', 'Z', 'Z'});
  EXPECT_EQ(ShownIn(kYellow), "F");
  EXPECT_EQ(The<menu>()._naming_name, "tFFFFF");

  // X and then Backspace take away one F each, and Quit leaves with tFFF, which the next visit
  // still has.
  game.Tap({'X', kKeyUp, kKeyLeft, 'Z', kKeyLeft, 'Z'});
  EXPECT_EQ(ShownIn(kYellow), "BeginGame");
  game.Tap('Z');
  EXPECT_EQ(ShownIn(kYellow), "Quit");
  EXPECT_EQ(The<menu>()._naming_name, "tFFF");
}

TEST_F(Title, ARefusedNameCannotBeTakenInAnyCase) {
  Open();
  Propose("ToLV");
  // Yes is greyed out for a refused name, so right leaves the heart on No.
  game.Tap(kKeyRight);
  EXPECT_THAT(AllTyped(), ElementsAre("mine.", "No", "Yes"));
  EXPECT_EQ(ShownIn(kYellow), "No");
  EXPECT_EQ(ShownIn(kDarkGray), "Yes");
  game.Tap({'Z', 'X', 'Z', kKeyRight});
  EXPECT_EQ(The<menu>()._naming_name, "ToL");
  EXPECT_EQ(ShownIn(kYellow), "Yes");
}

TEST_F(Title, YesFadesToWhiteAndStartsTheFightWithoutSaving) {
  Open();
  Propose("Fern");
  game.Tap(kKeyRight);
  game.Hold('Z');
  game.Run();
  EXPECT_THAT(AllTyped(), ElementsAre());
  // With the frame before, this makes 240. The room is still the menu, and changes on the next
  // frame.
  game.Run(239);
  EXPECT_EQ(The<fader>().color, kWhite);
  EXPECT_GT(The<fader>().alpha, 0.99);
  EXPECT_EQ(Room_Current(), room_menu);
  game.Run();
  EXPECT_EQ(Room_Current(), room_battle);
  EXPECT_EQ(The<fader>().color, kBlack);
  EXPECT_EQ(Player_GetName(), "Fern");
  EXPECT_FALSE(Storage_GetStatic().IsFileExists());
}

TEST_F(Title, ShowsTheSaveAsItIsSpeltAndContinuesIt) {
  // A typer would take this name for a command and a line break, so the title has to escape it.
  Save("{end}&", "room_empty");
  Open();
  EXPECT_THAT(AllTyped(), ElementsAre("{end}&", StartsWith("LV"), "62:05", "", "Continue", "Reset",
                                      "Settings"));
  game.Tap({kKeyRight, kKeyDown, kKeyLeft});
  EXPECT_EQ(ShownIn(kYellow), "Settings");
  game.Tap({kKeyUp, 'Z'});
  EXPECT_EQ(Room_Current(), TestGame::EmptyRoom());
  EXPECT_EQ(Player_GetGold(), 77);
}

TEST_F(Title, ResetKeepsEvenARefusedNameAndTheOldFiles) {
  // Taken before Save changes the gold, to compare with what a reset gives back.
  const double first_gold = Player_GetGold();
  Save("Tolv", "room_area_0");
  Open();
  // The first Z asks whether to reset, and the second answers no, which returns to Reset.
  game.Tap({kKeyRight, 'Z', 'Z'});
  EXPECT_EQ(ShownIn(kYellow), "Reset");
  game.Tap({'Z', kKeyRight, 'Z'});
  ASSERT_NE(game.RunUntil([] { return Room_Current() == room_battle; }, 240), -1);
  EXPECT_EQ(Player_GetName(), "Tolv");
  EXPECT_EQ(Player_GetGold(), first_gold);
  // A reset starts over in memory only; the old save stays on the disk.
  EXPECT_TRUE(Storage_GetStatic().IsFileExists());
}

TEST_F(Title, ContinueStaysWithOneMessageWhenTheSaveLeadsNowhere) {
  const auto expect_refusal = [&](const auto& message) {
    // Messages of an earlier round would count as well, and exactly one is expected.
    game.window.messages.clear();
    Open();
    game.Tap('Z');
    EXPECT_EQ(Room_Current(), room_menu);
    EXPECT_THAT(game.window.messages, ElementsAre(message));
  };
  const std::string no_room = "ERROR:\nAttempt to goto an unexisting room ";

  // The game in memory names a room that exists, but it is not the one on the disk.
  Storage_SetStaticFlag("room", "room_empty");
  // Only the summary is written, so the title offers Continue although there is no saved game
  // behind it.
  ASSERT_TRUE(Storage_GetInfo().SaveToFile());
  expect_refusal(no_room);
  EXPECT_THAT(AllTyped(), testing::IsSupersetOf({"EMPTY", "LV0", "0:00", "--"}));
  ASSERT_TRUE(File_WriteAllText(*Storage_GetStatic().GetFilePath(), "{broken"));
  expect_refusal(StartsWith("Failed to deserialize"));

  for (const char* room : {"room_gone", "room_start"}) {
    Save("Fern", room);
    expect_refusal(no_room + room);
  }
}

}  // namespace
}  // namespace mossgloom
