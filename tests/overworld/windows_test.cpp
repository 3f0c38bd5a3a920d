/*
 * Drives the overworld windows with key taps and checks the text they put on the screen, how they
 * hold and free the player, and what they store. The Windows fixture starts a game with a player;
 * a test then opens a window by the menu key or through Open, taps keys and compares Shown(),
 * whose expected strings carry no spaces. The helpers before the fixture measure glyphs for layout
 * checks and make file writes fail.
 */
#include <sys/resource.h>

#include <csignal>

#include "core/storage/storages.h"
#include "overworld/overworld_game.h"
#include "overworld/windows/ui_box.h"
#include "overworld/windows/ui_menu.h"
#include "overworld/windows/ui_save.h"
#include "runtime/draw/draw_text.h"

namespace mossgloom {
namespace {

/// Where the rightmost glyph on the screen ends.
double RightEdgeOfText() {
  double edge = 0;
  for (const text_single& glyph : Instance_All<text_single>()) {
    edge = std::max(edge, glyph.x + Text_Width(glyph.font, glyph.text) * glyph.scale_x);
  }
  return edge;
}

/// How far the glyphs that stand before a letter on its line keep from it. The letter is the only
/// one of its kind on the screen.
double GapBefore(std::string_view letter) {
  // The letter has to be on the screen, since `mark` is read below as it stands.
  const text_single* mark = nullptr;
  for (const text_single& glyph : Instance_All<text_single>()) {
    if (glyph.text == letter) mark = &glyph;
  }
  double end = 0;
  for (const text_single& glyph : Instance_All<text_single>()) {
    if (std::abs(glyph.y - mark->y) < 1 && glyph.x < mark->x) {
      end = std::max(end, glyph.x + Text_Width(glyph.font, glyph.text) * glyph.scale_x);
    }
  }
  return mark->x - end;
}

/// While it lives, no file can take a single byte.
class FullDisk {
 public:
  // The soft limit alone drops to 0. The hard limit is kept, since a process without privileges
  // could not raise it again and the destructor could not restore the old value.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{.rlim_cur = 0, .rlim_max = _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  // The limit goes back before the handler, so no write can meet the limit of 0 with the default
  // signal action in place.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  // Runs before the constructor's body lowers the limit. SIGXFSZ would by default end the process;
  // ignored, it leaves the write to fail with an error that the game can report.
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _limit{};
};

class Windows : public testing::Test {
 protected:
  Windows() { game.AddPlayer(); }

  template <class T>
  void Open() {
    Instance_Create<T>();
    game.Run(3);
  }

  OverworldGame game;
};

TEST_F(Windows, TheMenuKeyClosesOnlyTheMainList) {
  game.Tap({'C', 'Z', 'Z', 'C'});
  EXPECT_EQ(The<ui_menu>()._menu, ui_menu::Page::ItemActions);
  game.Tap({'X', 'X'});
  EXPECT_FALSE(Player().IsMoveable());
  game.Tap('C');
  game.Run();
  EXPECT_FALSE(Instance_Exists<ui_menu>());
  EXPECT_FALSE(Instance_Exists<text_typer>());
  EXPECT_TRUE(Player().IsMoveable());
}

TEST_F(Windows, TheMenuOffersNothingThatThePlayerLacks) {
  Item_GetInventoryItems().Clear();
  Item_GetInventoryPhones().Clear();
  game.Tap({'C', 'Z'});
  EXPECT_EQ(The<ui_menu>()._menu, ui_menu::Page::Main);
  EXPECT_EQ(Shown(), "DOVRA|ITEMSTAT|");
  // Two presses down on a list of two entries: the cursor must stop at STAT and not wrap to ITEM,
  // which Z would not open.
  game.Tap({kKeyDown, kKeyDown, 'Z'});
  EXPECT_EQ(The<ui_menu>()._menu, ui_menu::Page::Stats);
}

TEST_F(Windows, TheStatsSheetShowsWhole) {
  game.Tap({'C', kKeyDown, 'Z'});
  EXPECT_THAT(Shown(), HasSubstr("\"DOVRA\"LV19HP92/92AT99(0)DF99(0)WEAPON:StickARMOR:Bandage"
                                 "GOLD:0|EXP:0NEXT:99999|"));
  EXPECT_LE(RightEdgeOfText(), 534);

  Player_SetLv(20);
  Player_SetKills(3);
  game.Tap({'X', 'Z'});
  EXPECT_THAT(Shown(), HasSubstr("NEXT:N/AKILLS:3|"));
}

TEST_F(Windows, TheStatsSheetFitsLongGoldBesideTheKills) {
  Player_SetKills(3);
  for (const double gold : {9999.0, 99999.0, 999999.0, 1e9}) {
    Player_SetGold(gold);
    game.Tap({'C', kKeyDown, 'Z'});
    SCOPED_TRACE(Shown());
    EXPECT_THAT(Shown(), HasSubstr("GOLD:" + NumberToText(gold) + "|"));
    // This is the K of KILLS; the one in Stick is lower case, so the letter stands once.
    EXPECT_GT(GapBefore("K"), 4) << "a clear gap before the kills";
    EXPECT_LE(RightEdgeOfText(), 534);
    game.Tap({'X', 'X'});
  }
}

TEST_F(Windows, ShowAnyNameAsSpeltAndSurviveAbsurdStats) {
  const std::string name = "`}{end}&\\";
  Player_SetName(name);
  // Far beyond an int's range, where a plain conversion to one would be undefined behaviour.
  Player_SetLv(1e300);
  Player_SetExp(-1e300);
  Player_SetGold(-0.25);
  game.Tap({'C', kKeyDown, 'Z'});
  EXPECT_THAT(Shown(), testing::StartsWith(name + "|"));
  EXPECT_THAT(Shown(), HasSubstr('"' + name + '"'));
  EXPECT_THAT(Shown(), HasSubstr("GOLD:-0.25"));
  game.Tap({'X', 'X'});

  Open<ui_save>();
  game.Tap('Z');
  EXPECT_THAT(Shown(), testing::StartsWith(name + "|"));
}

TEST_F(Windows, EndWithTheirRoomAfterThePlayer) {
  Open<ui_menu>();
  Open<ui_save>();
  Open<ui_box>();
  game.GoTo(room_area_0);
  game.Run();
  EXPECT_TRUE(Player().IsMoveable());
  EXPECT_FALSE(Instance_Exists<text_typer>());
}

TEST_F(Windows, SavingShowsTheNewSummaryWhole) {
  // 3725 seconds, shown as 62:05: minutes run past 59 and are not turned into hours.
  Storage_SetStaticFlag("time", 62 * 60 + 5);
  Open<ui_save>();
  EXPECT_EQ(Shown(), "EMPTY|LV0|0:00|--|Save|Return|");
  game.Tap('Z');
  EXPECT_EQ(Shown(), "DOVRA|LV19|62:05||FileSaved.|");
  EXPECT_LE(RightEdgeOfText(), 526);
  EXPECT_EQ(game.Played(snd_save), 1);

  game.Tap('Z');
  EXPECT_FALSE(Player().IsMoveable());
  game.Run(19);
  EXPECT_TRUE(Player().IsMoveable());
}

TEST_F(Windows, AFailedSaveIsToldAndLeavesTheOldOne) {
  ASSERT_TRUE(Storage_SaveGame());
  Player_SetLv(20);
  Open<ui_save>();
  {
    const FullDisk full;
    game.Tap('Z');
  }
  EXPECT_EQ(Shown(), "DOVRA|LV19|0:00||Savefailed.|");
  EXPECT_EQ(game.Played(snd_save), 0);
  ASSERT_TRUE(Storage_LoadGame());
  // Level 20 was never written, so the first save's 19 comes back.
  EXPECT_EQ(Player_GetLv(), 19);
}

TEST_F(Windows, TakeNoInputWhileTheyClose) {
  Open<ui_save>();
  // X starts the closing, and Z falls in the time before the window is gone. Were it still heard,
  // it would save.
  game.Tap({'X', 'Z'});
  EXPECT_FALSE(Storage_GetStatic().IsFileExists());
  game.Run(20);

  Player().moveable = false;
  Open<ui_box>();
  game.Tap({'X', 'Z'});
  // The box still exists after both taps, so Z did reach a closing window; yet the player is
  // already free and no item has moved.
  EXPECT_TRUE(Instance_Exists<ui_box>());
  EXPECT_TRUE(Player().IsMoveable());
  EXPECT_EQ(Item_GetInventoryBoxes(0).GetCount(), 0);
}

TEST_F(Windows, TheBoxMovesItemsOnlyWhereThereIsRoom) {
  Inventory& box = Item_GetInventoryBoxes(0);
  box.SetRawArray(std::vector<std::string>(9, "stick"));
  Open<ui_box>();
  game.Tap({kKeyRight, 'Z'});
  EXPECT_EQ(box.GetCount(), 9) << "the inventory is full";

  game.Tap({kKeyLeft, 'Z', 'Z'});
  EXPECT_EQ(box.Get(9), "cigarette");
  EXPECT_EQ(Items().front(), "tea") << "the box is full";

  // Twelve presses overrun the ten rows, so the cursor stops at the last one, where the cigarette
  // lies. The first Z takes it back; the second moves nothing, as the inventory is full again.
  game.Tap(kKeyRight);
  for (int press = 0; press < 12; ++press) game.Tap(kKeyDown);
  game.Tap({'Z', 'Z'});
  EXPECT_EQ(Items().back(), "cigarette");
  EXPECT_EQ(box.GetCount(), 9);

  game.Tap({kKeyLeft, 'Z'});
  EXPECT_EQ(box.GetOrEmpty(9), "cigarette") << "the cursor is held at the inventory's last row";
}

}  // namespace
}  // namespace mossgloom
