// There is no word wrap: every text of the fight and of the items has to fit as it was written.

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/boards/battle_board.h"
#include "battle/presentation/battle_dialog_enemy.h"
#include "core/items/items.h"
#include "core/player/player.h"
#include "fight/end_screen.h"
#include "fight/narration.h"
#include "fight/turns/finale/over_the_abyss.h"
#include "fight/turns/turn_kit.h"
#include "runtime/draw/draw_text.h"
#include "runtime/unicode.h"
#include "support/test_fight.h"
#include "text/dialog.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

// The union of two rectangles equals the box exactly when the text lies inside it; a text reaching
// 10 pixels past the right edge would widen the union and fail. Glyphs are checked first, because
// a missing one makes the measured width meaningless.
void ExpectFits(FontId font, std::string_view text, Vec2 corner, Vec2 scale, const Rect& box) {
  for (const char32_t character : DecodeUtf8(text)) {
    EXPECT_TRUE(Font_HasGlyph(font, character)) << "no glyph in " << text;
  }
  const Rect covered =
      Rect::At(corner.x, corner.y, Text_Width(font, text) * scale.x, Font_Height(font) * scale.y);
  EXPECT_TRUE(box.Union(covered) == box) << text << " at " << corner.x << ", " << corner.y;
}

/// Types a text out page by page.
void ExpectFits(TestGame& game, text_typer& shown, const Rect& box) {
  // The typer can be destroyed while frames run, so it is held by a handle, which then turns false
  // and ends the loop.
  const Handle<text_typer> typer = shown;
  SCOPED_TRACE(typer->text.Utf8());
  while (typer) {
    // Set again for each page, so that two frames are enough to put the whole page on the screen.
    typer->_instant = true;
    game.Skip(2);
    if (!typer) return;
    // Without this check an empty page would pass, since the loop below would have nothing to
    // measure.
    EXPECT_FALSE(typer->_list_inst.empty());
    for (const auto& glyph : typer->_list_inst) {
      ExpectFits(glyph->font, glyph->text, glyph->Position(), {glyph->scale_x, glyph->scale_y},
                 box);
    }
    // A typer that is not paused has no further page waiting. Clearing the pause below stands in
    // for the key that a player would press.
    if (!typer->_paused) return;
    typer->_paused = false;
  }
}

void ExpectFitsBattleBox(TestGame& game, std::string_view text) {
  // Some callers may pass an empty text, which is skipped because there is no dialog to measure.
  if (!text.empty()) ExpectFits(game, *Battle_SetDialog(text), The<battle_board>().Edges());
}

TEST(Layout, EverySpeechFitsTheBubble) {
  using namespace speech;
  TestFight game;
  game.OpenMenu(1);
  for (const std::string_view text : {kGreeting,
                                      kAfterAmbush,
                                      kTurn2AfterFight,
                                      kTurn2AfterOther,
                                      kTurn3,
                                      kTurn4,
                                      kTurn5,
                                      kTurn6,
                                      kTurn7,
                                      kTurn8,
                                      kTurn9,
                                      kTurn10,
                                      kTurn11,
                                      kPlea,
                                      kFarewell,
                                      kFarewellToFlirt,
                                      kFarewellToSuitor,
                                      kTurn13,
                                      kTurn14,
                                      kTurn15,
                                      kTurn16,
                                      kTurn17,
                                      kTurn18,
                                      kTurn19,
                                      kTurn20,
                                      kFinale,
                                      kFinaleRare,
                                      kTurn80}) {
    Say(text);
    game.Skip(2);
    const auto& bubble = The<battle_dialog_enemy>();
    // The bubble stores its extents as distances from its own position, so the box is built by
    // subtracting left and up and adding right and down.
    ExpectFits(game, *bubble._inst,
               {bubble.x - bubble.left, bubble.y - bubble.up, bubble.x + bubble.right,
                bubble.y + bubble.down});
    // Clears the bubble so that the next round measures the one it has just opened.
    Instance_DestroyAll<battle_dialog_enemy>();
  }
}

TEST(Layout, AllNarrationFitsTheBattleBox) {
  using namespace narration;
  TestFight game;
  game.OpenMenu(1);
  for (const auto text :
       {kNoLeisure, kKeepAttacking, kSparingYou, kCheck, kSkipped, kSkippedAgain}) {
    ExpectFitsBattleBox(game, text);
  }
  // The flirt text depends on the count, so the range is walked one by one, past the point where a
  // player is likely to stop.
  for (int count = 1; count <= 95; ++count) ExpectFitsBattleBox(game, Flirt(count));

  Battle_SetMenu(BattleMenu::Act);
  // The act menu is laid out in columns, and each has its own typer that must stay inside the
  // board.
  for (const auto& column : The<battle>()._dialog) {
    ExpectFits(game, *column, The<battle_board>().Edges());
  }
}

TEST(Layout, EveryItemsNameAndTextsFitTheBattleBox) {
  TestFight game;
  game.OpenMenu(1);
  Inventory& items = Item_GetInventoryItems();
  for (const std::string& id : Item_GetTypeManager().GetIds()) {
    // With a single item in the inventory, index 0 is the one under test in every call below.
    items.SetRawArray({id});
    if (id != "114514") {  // nobody can get it, and its name fits nowhere
      Battle_SetMenu(BattleMenu::Item);
      ExpectFits(game, *The<battle>()._dialog[0], The<battle_board>().Edges());
      Battle_SetMenu(BattleMenu::Buttons);
    }
    items.InvokeItemInfo(0);
    for (const double hp : {5, 90}) {  // some texts depend on it
      Player_SetHp(hp);
      // Using an item may take it out of the inventory, so it is put back before each use and
      // again before the drop.
      items.SetRawArray({id});
      items.InvokeItemUse(0);
    }
    items.SetRawArray({id});
    if (id != "114514") items.InvokeItemDrop(0);
    // The info, use and drop texts have gathered in the dialog queue. It must not be empty here,
    // or the loop that drains it would check nothing and still pass.
    ASSERT_FALSE(Dialog_IsEmpty());
    while (!Dialog_IsEmpty()) ExpectFitsBattleBox(game, Dialog_Get());
  }
}

TEST(Layout, TheHintAndTheEndScreenFitTheScreen) {
  const TestGame game;
  const Rect screen = Rect::Of(kScreenSize);
  ExpectFits(font_menu, kDoubleJumpHint, {395, 400}, {1, 1}, screen);
  // The titles are drawn at double size, so a title 100 pixels wide covers 200 pixels from x 256.
  for (const auto title : kEndTitles) ExpectFits(font_menu, title, {256, 35}, {2, 2}, screen);
  for (const auto credit : kCredits) ExpectFits(font_menu, credit, {80, 125}, {1, 1}, screen);
}

}  // namespace
}  // namespace mossgloom
