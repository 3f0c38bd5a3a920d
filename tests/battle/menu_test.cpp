/*
 * Plays the battle menu with simulated keys and compares what the player would see and hear with
 * fixed expectations. A test builds its own battle, walks from the button row into a list or the
 * fight panel, and then reads the menu state, the box text and the soul, which serves as the
 * menu's cursor. Choices are followed to the end of the menu, where the enemy's callback or the
 * next battle state shows their effect. Key order matters throughout, because a press acts on the
 * position that the previous one left.
 */
#include <gtest/gtest.h>

#include "battle/battle_reader.h"
#include "battle/menus/battle_button.h"
#include "battle/menus/battle_menu_item_scrollbar.h"
#include "battle/presentation/battle_menu_fight_anim_knife.h"
#include "battle/presentation/battle_menu_fight_knife.h"
#include "core/anim/anim.h"
#include "core/items/items.h"
#include "core/player/player.h"
#include "core/storage/flags.h"
#include "runtime/sound.h"
#include "text/dialog.h"

namespace mossgloom {
namespace {

Vec2 Cursor() { return The<battle_soul>().Position(); }

// Rows are 32 px apart and columns 256 px, so Entry(1) is {72, 318} and Entry(0, 1) is {328, 286}.
Vec2 Entry(int row, int column = 0) { return {72.0 + 256 * column, 286.0 + 32 * row}; }

// Passes on the result of RunUntil, which the fight tests compare with exact frame counts.
int RunUntilMenu(TestGame& game, BattleMenu menu) {
  return game.RunUntil([=] { return Battle_GetMenu() == menu; });
}

TEST(Menu, TheButtonsWrapRoundAndHoldTheSoul) {
  TestBattle game;
  EXPECT_EQ(Cursor(), kSoulLanding);
  game.Tap(kKeyLeft);
  EXPECT_EQ(Cursor(), (Vec2{516, 454}));
  EXPECT_EQ(The<battle_button_mercy>().image.frame, 1);
  EXPECT_EQ(The<battle_button_fight>().image.frame, 0);

  // Right wraps from Mercy back to Fight, and the second press goes on to Act, so confirm opens
  // the act targets. Right stays held from here on.
  game.Tap(kKeyRight);
  game.Hold(kKeyRight);
  game.Tap('Z');
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::ActTarget);
  game.Tap('X');
  game.Skip(60);
  EXPECT_EQ(BoxText(), "*Mossdrips.");
}

TEST(Menu, TheTargetListHoldsTheLivingAndMarksTheSpareable) {
  // The empty slot in the middle makes list rows and enemy slots differ: row 1 is slot 2.
  TestBattle game({.encounter = {.enemies = {&test_enemy::Type(), nullptr, &test_enemy::Type()}}});
  Battle_SetEnemyName(2, "* Cap");
  Battle_SetEnemySpareable(0, true);
  // Confirm opens the list. Up at the top and the second Down at the bottom do nothing, which is
  // why the switch sound is expected just once below.
  game.Tap({'Z', kKeyUp, kKeyDown, kKeyDown});

  EXPECT_EQ(BoxText(), "*Puffball|*Cap");
  // The first glyph belongs to the spareable enemy's name and the last one to the other's, so
  // their colours must differ.
  const auto& glyphs = The<battle>()._dialog[0]->_list_inst;
  EXPECT_NE(glyphs.front()->color_text, glyphs.back()->color_text);
  EXPECT_EQ(ChosenEnemySlot(), 2);
  EXPECT_EQ(Cursor(), Entry(1));
  EXPECT_EQ(game.Played(snd_menu_switch), 1);
}

TEST(Menu, ActsLieInTwoColumnsAndTheEnemyAnswersTheChosenOne) {
  TestBattle game;
  // Has the enemy speak the number of the chosen act, so that it can be read from the box later.
  The<test_enemy>().on_menu_end = [] { Dialog_Add(std::to_string(Battle_GetMenuChoiceAction())); };
  OpenMenu(game, BattleButton::Act);
  game.Tap('Z');
  EXPECT_EQ(BoxText(0), "*Check|*Water");
  EXPECT_EQ(BoxText(1), "*Poke");

  // Three acts leave the lower right place empty. Down from the right column and Right from the
  // lower row therefore stay put, as do moves past the outer edges.
  const std::pair<int, Vec2> moves[] = {{kKeyLeft, Entry(0)},     {kKeyRight, Entry(0, 1)},
                                        {kKeyRight, Entry(0, 1)}, {kKeyDown, Entry(0, 1)},
                                        {kKeyLeft, Entry(0)},     {kKeyDown, Entry(1)},
                                        {kKeyLeft, Entry(1)},     {kKeyRight, Entry(1)}};
  for (const auto& [key, cursor] : moves) {
    game.Tap(key);
    EXPECT_EQ(Cursor(), cursor) << "after key " << key;
  }

  // Acts are numbered along the rows, Check 0, Poke 1 and Water 2, so the cursor on row 1, column
  // 0 gives 2.
  game.Tap('Z');
  EXPECT_EQ(ReadBox(game), "2");
  EXPECT_EQ(BoxText(1), "");
  game.Tap('Z');
  EXPECT_GE(RunUntilState(game, BattleState::Turn), 0);
}

TEST(Menu, TheItemListScrollsAndUsesTheChosenItem) {
  TestBattle game;
  Inventory& items = Item_GetInventoryItems();
  // The list shows three rows at a time, so five items are enough to make it scroll.
  items.SetRawArray({"stick", "stick", "stick", "stick", "noodles"});
  Player_SetHp(1);
  OpenMenu(game, BattleButton::Item);
  // The handle turns false once its instance is gone, which shows below that using an item clears
  // the dots away.
  const Handle<Instance> dot = Instance_Create<battle_menu_item_dot>();
  game.Tap({kKeyDown, kKeyDown, kKeyDown});
  // Three presses choose item 3, and the window moves just far enough to show it: first item 1,
  // row 3 - 1 = 2. Going up to item 2 then moves the cursor and not the window.
  EXPECT_EQ(The<battle>()._menu_choice_item_first, 1);
  EXPECT_EQ(Cursor(), Entry(2));
  game.Tap(kKeyUp);
  EXPECT_EQ(Cursor(), Entry(1));
  // Five items allow the choices 0 to 4, so 5 is refused.
  EXPECT_FALSE(Battle_SetMenuChoiceItem(5));
  EXPECT_TRUE(dot);

  // From item 2 the presses lead to 3 and 4, and the last one stops at the end, on the noodles.
  game.Tap({kKeyDown, kKeyDown, kKeyDown, 'Z'});
  EXPECT_EQ(Battle_GetMenuItemUsedLast(), "noodles");
  EXPECT_EQ(items.GetCount(), 4);
  EXPECT_GT(Player_GetHp(), 1);
  EXPECT_NE(ReadBox(game), "");
  EXPECT_FALSE(Instance_Exists<battle_menu_item_scrollbar>());
  EXPECT_FALSE(dot);

  // The choice now lies beyond the inventory.
  Battle_SetState(BattleState::Menu);
  // Choice 4 is one past the four items left, 0 to 3. Ending the menu must still succeed and
  // consume nothing.
  EXPECT_TRUE(Battle_EndMenu());
  EXPECT_EQ(items.GetCount(), 4);
}

/// Whether anything but the board's black lies in the scroll bar's column, 3 px about a height.
bool ShowsInScrollBar(const Image& picture, double y) {
  for (int row = ToInt(y) - 3; row <= ToInt(y) + 3; ++row) {
    for (int column = 580; column <= 594; ++column) {
      // The comparison is exact, so even a faint trace of an arrow counts as shown.
      if (picture.At(column, row).ToColor() != kBlack) return true;
    }
  }
  return false;
}

TEST(Menu, TheScrollBarsArrowsShowWhereTheListGoesOn) {
  TestBattle game({.render = true});
  Inventory& items = Item_GetInventoryItems();
  items.SetRawArray({"tea", "tea", "tea", "tea", "tea"});
  OpenMenu(game, BattleButton::Item);

  // Five dots from 300 to 340; the arrows have not begun to pulse yet.
  struct Case {
    // Presses are added to those of the earlier cases, because the menu stays open from one case
    // to the next.
    int downs;
    bool top, bottom;
  };
  // With three rows in view the first entry shown is 0, then 1, then 2. At 1 there is one tea
  // hidden above and one below, hence both arrows.
  for (const Case& c : {Case{0, false, true}, Case{3, true, true}, Case{1, true, false}}) {
    for (int down = 0; down < c.downs; ++down) game.Tap(kKeyDown);
    const Image picture = game.Capture();
    SCOPED_TRACE(testing::Message()
                 << "first entry shown " << The<battle>()._menu_choice_item_first);
    // The arrows are looked for 10 px beyond the outermost dots.
    EXPECT_EQ(ShowsInScrollBar(picture, 290), c.top);
    EXPECT_EQ(ShowsInScrollBar(picture, 350), c.bottom);
  }

  // As if something had eaten all but two while the list was scrolled down: two dots at 310 and
  // 320, and no arrow.
  items.SetRawArray({"tea", "tea"});
  const Image picture = game.Capture();
  // Again 10 px beyond the outer dots. The bands searched, 297 to 303 and 327 to 333, do not touch
  // the dots' centres.
  EXPECT_FALSE(ShowsInScrollBar(picture, 300));
  EXPECT_FALSE(ShowsInScrollBar(picture, 330));
}

TEST(Menu, WithoutItemsTheButtonIsGreyAndSilent) {
  TestBattle game;
  Item_GetInventoryItems().Clear();
  OpenMenu(game, BattleButton::Item);
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::Buttons);
  EXPECT_EQ(Sound_CountVoices(snd_menu_confirm), 0);
  EXPECT_EQ(The<battle_button_item>().image.sprite, spr_battle_button_item_empty);
}

TEST(Menu, MercyOffersFlightOnlyWhenEnabledOrAnEnemysOwnLines) {
  TestBattle game;
  OpenMenu(game, BattleButton::Mercy);
  // Two entries let the first Down move and make the second one stop at row 1.
  game.Tap({kKeyDown, kKeyDown});
  EXPECT_EQ(BoxText(), "*饶恕|*Flee");
  EXPECT_EQ(Cursor(), Entry(1));

  Battle_SetMenuMercyFleeEnabled(false);
  // Leaving the list and entering it again shows it without the flight line, so Down has nowhere
  // to go.
  game.Tap({'X', 'Z', kKeyDown});
  EXPECT_EQ(BoxText(), "*饶恕");
  EXPECT_EQ(Cursor(), Entry(0));

  Battle_SetMenuChoiceMercyOverride(true);
  EXPECT_FALSE(Battle_SetMenuChoiceMercyOverrideNumber(4));
  Battle_SetMenuChoiceMercyOverrideNumber(3);
  for (int line = 0; line < 4; ++line) {
    EXPECT_EQ(Battle_SetMenuChoiceMercyOverrideName(line, std::to_string(line)), line < 3);
  }
  game.Tap({'X', 'Z', kKeyDown, kKeyDown, kKeyDown});
  EXPECT_EQ(BoxText(), "0|1|2");
  EXPECT_EQ(Cursor(), Entry(2));

  // The second line is a flight whatever it says, and that is still switched off.
  Battle_SetTurnNumber(6);
  // Up leads from row 2 to row 1, the flight line. On turn 6 an enabled flight would be certain,
  // so reaching the enemy's turn proves that it was refused.
  game.Tap({kKeyUp, 'Z'});
  EXPECT_GE(RunUntilState(game, BattleState::Turn), 0);
}

TEST(Menu, FlightIsAnEvenChanceAtFirstAndSureFromTurnSix) {
  TestBattle game;
  Battle_SetMenuChoiceButton(BattleButton::Mercy);
  Battle_SetMenuChoiceMercy(kMercyFlee);
  const auto flights_in_400 = [](int turn) {
    int flights = 0;
    // The outcome is read as the menu ends and then reset, so that one flight neither ends the
    // battle nor counts for the next attempt. The callback refers to this call's own counter, so a
    // new call must install its own before it ends a menu.
    The<test_enemy>().on_menu_end = [&] {
      flights += Battle_IsFleeable() ? 1 : 0;
      Battle_SetFleeable(false);
    };
    Battle_SetTurnNumber(turn);
    for (int attempt = 0; attempt < 400; ++attempt) {
      Battle_SetState(BattleState::Menu);
      Battle_EndMenu();
    }
    return flights;
  };
  // 400 even chances average 200 with a standard deviation of 10, so 35 allows three and a half
  // deviations.
  EXPECT_NEAR(flights_in_400(0), 200, 35);
  EXPECT_LT(flights_in_400(5), 400);  // A roll of 0 makes exactly a half, which rounds down.
  EXPECT_EQ(flights_in_400(6), 400);
}

TEST(Fight, AHitSlashesTheEnemyAndEndsTheMenuAfterBothStages) {
  TestBattle game;
  game.Tap({'Z', 'Z'});
  // After this wait and the frame of the strike the mark stands at 320, the middle of the board.
  game.Skip(43);
  EXPECT_EQ(Battle_GetMenu(), BattleMenu::FightAim);
  game.Hold('Z');
  game.Skip(1);

  EXPECT_NEAR(The<battle_menu_fight_knife>()._aim_x, 320, 1e-6);
  EXPECT_EQ(The<battle_menu_fight_anim_knife>().Position(), (Vec2{320, 160}));
  EXPECT_EQ(game.Played(snd_slice), 1);
  EXPECT_EQ(RunUntilMenu(game, BattleMenu::FightDamage), 51);
  EXPECT_FALSE(Instance_Exists<battle_menu_fight_anim_knife>());
  // The slash is over by now, so its length can no longer be changed.
  EXPECT_FALSE(Battle_SetMenuFightAnimTime(10));
  EXPECT_EQ(RunUntilMenu(game, BattleMenu::None), 46);
  // The panel outlives the menu state by 30 frames, so its instance is no sign that the menu is
  // still open.
  EXPECT_EQ(game.RunUntil([] { return !Instance_Exists<battle_menu_fight>(); }), 30);
}

TEST(Fight, DamageFallsOffWithTheDistanceFromTheMiddle) {
  struct Case {
    // Damage has a random part, so a case gives a range. With attack 120 and defence 20 the base
    // is 100, and 12 px off still gives about 2.2 times that, while 140 px off gives it once. Too
    // far out, or with defence above attack, or both together, the result stays at 1.
    double off_centre, defence, least, most;
  };
  for (const Case& c : {Case{12, 20, 220, 224}, Case{-13, 20, 191, 195}, Case{140, 20, 100, 102},
                        Case{285, 20, 1, 1}, Case{0, 500, 1, 1}, Case{285, 500, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << c.off_centre << " px off, defence " << c.defence);
    TestBattle game;
    // Fills the attack up to exactly 120, whatever the player's own total is.
    Battle_SetPlayerTempAtk(120 - Player_GetAtkTotal());
    Battle_SetEnemyDEF(1, c.defence);
    game.Tap({'Z', 'Z'});
    auto& panel = The<battle_menu_fight_knife>();
    // The mark is moved by a tween, which would overwrite the position set next.
    Anim_Destroy(panel);
    panel._aim_x = 320 + c.off_centre;
    game.Tap('Z');
    EXPECT_GE(Battle_GetMenuFightDamage(), c.least);
    EXPECT_LE(Battle_GetMenuFightDamage(), c.most);
  }
}

TEST(Fight, AMarkThatLeavesTheBoardMissesEvenIfStruckInThatFrame) {
  // Several seeds show that the miss does not hang on one random draw.
  for (const std::uint32_t seed : {1, 2, 3, 4}) {
    TestBattle game({.seed = seed});
    game.Tap({'Z', 'Z'});
    game.Skip(88);
    EXPECT_EQ(Battle_GetMenu(), BattleMenu::FightAim);
    game.Hold('Z');
    game.Skip(1);
    EXPECT_EQ(Battle_GetMenuFightDamage(), kMiss);
    // A miss skips the slash and damage stages, so the menu ends after 2 frames and no slice is
    // heard.
    EXPECT_EQ(RunUntilMenu(game, BattleMenu::None), 2);
    EXPECT_EQ(game.Played(snd_slice), 0);
  }
}

TEST(Fight, AnUnknownPanelInThePlayersDataFallsBackToTheKnife) {
  TestBattle game;
  Storage_GetStaticGeneral().OnClear();
  // Entering the aiming stage is what creates the panel, so the storage has to be cleared before
  // it.
  Battle_SetMenu(BattleMenu::FightAim);
  EXPECT_TRUE(Instance_Exists<battle_menu_fight_knife>());
  EXPECT_TRUE(game.Logged("Falling back to battle_menu_fight_knife"));
}

}  // namespace
}  // namespace mossgloom
