/*
 * Plays the shop screen by keys and checks its registry, buying, selling, talking and leaving,
 * with shop 0 and with a host defined here. Enter starts a shop and runs two frames before it
 * hands out the screen; the tests then steer with Tap and compare the typed text, the cursor, the
 * bag and the gold. Shown puts a bar after each typer's text, so a typer without text leaves two
 * bars side by side in the expected strings.
 */
#include "overworld/shop/shop.h"

#include "core/music.h"
#include "core/screen/fader.h"
#include "overworld/overworld_game.h"
#include "overworld/shop/shop_host_test.h"
#include "runtime/draw/draw_text.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

/// Greets, and buys nothing.
class gruff_host : public shop_host_test {
  OBJECT_TYPE(gruff_host, shop_host_test);

 public:
  void OnCreate() override {
    // The base comes first, so that the two settings below are not overwritten by its own.
    Base::OnCreate();
    encounter_text = "* Well?";
    sold_available = false;
  }
  // The hooks only note their names, which lets a test read the order of the calls.
  void OnShopMenu() override { hooks += "menu "; }
  void OnShopSell() override { hooks += "sell "; }

  std::string hooks;
};

class Shop : public testing::Test {
 protected:
  shop& Enter(int id = 0) {
    EXPECT_TRUE(Shop_Start(id));
    game.Run(2);
    return The<shop>();
  }
  static void Carry(int sticks) {
    Item_GetInventoryItems().SetRawArray(std::vector<std::string>(sticks, "stick"));
  }
  static void Price(const char* id, double gold) {
    Item_GetTypeManager().Get(id)->_price_buy = gold;
  }

  OverworldGame game;
};

TEST_F(Shop, TheRegistryReplacesWholeRecordsAndRefusesUnknownShops) {
  EXPECT_FALSE(Shop_Set(-1, {}));
  EXPECT_FALSE(Shop_Start(1));
  EXPECT_EQ(Shop_GetHost(1), nullptr);
  EXPECT_TRUE(Shop_Set(0, {.host = &gruff_host::Type()}));
  // The new record names only a host, and the music of the old one is gone with it.
  EXPECT_EQ(Shop_GetBGM(0), kNoSound);

  Shop_End();
  game.Run();
  EXPECT_TRUE(game.Logged("no room to return to"));
  EXPECT_EQ(Room_Current(), TestGame::EmptyRoom());
}

TEST_F(Shop, SellsOnlyForEnoughGoldAndIntoAFreeSlot) {
  struct Case {
    int held;
    double gold;
    const char* remark;
    int held_after;
    double gold_after;
  };
  Price("toy_knife", 30);
  Enter();
  // The exact price is enough, as 30 of 30 leaves 0. Gold is looked at before space: with a full
  // bag and no gold the remark is about the money.
  for (const Case& order : {Case{7, 30, "Oh,that'sgood.", 8, 0}, Case{7, 29, "Lackmoney.", 7, 29},
                            Case{8, 30, "ToomuchItems.", 8, 30}, Case{8, 0, "Lackmoney.", 8, 0}}) {
    Carry(order.held);
    Player_SetGold(order.gold);
    // The first Z opens the buy list, the second picks the knife and the third answers yes. The X
    // at the end of the round returns to the menu for the next order.
    game.Tap({'Z', 'Z', 'Z'});
    game.Run(60);
    EXPECT_THAT(Shown(), HasSubstr(order.remark));
    EXPECT_THAT(Shown(),
                HasSubstr(fmt::format("|{0}G|{1}/8|", order.gold_after, order.held_after)));
    EXPECT_EQ(Item_GetNumber(), order.held_after);
    game.Tap('X');
  }
  EXPECT_EQ(game.Played(snd_buyitem), 1);
}

TEST_F(Shop, ThePromptTakesTheAnswerThatTheHeartShows) {
  Carry(0);
  Enter();
  game.Tap({'Z', kKeyDown, 'Z', kKeyDown, 'Z'});
  game.Tap({'Z', 'X'});
  EXPECT_THAT(Items(), IsEmpty());
  game.Tap('Z');
  // Both keys go down in the same frame. The heart was still on yes when they were pressed, so Z
  // buys, although down alone would move to no.
  game.TapTogether({kKeyDown, 'Z'});
  EXPECT_THAT(Items(), ElementsAre("stick"));
}

TEST_F(Shop, TheBuyListAlignsItsPricesAndDescribesTheChosenItem) {
  Price("toy_knife", 5);
  Price("stick", 30);
  Price("bandage", 100);
  const shop& screen = Enter();
  game.Tap('Z');
  EXPECT_THAT(screen._typer_left->text.Utf8(),
              HasSubstr("}  5G - Toy Knife& 30G - Stick&100G - Bandage&"));
  EXPECT_EQ(game.RunUntil([&] { return screen.buy_info_inst_y == 40; }), 9);
  EXPECT_THAT(Shown(), HasSubstr("|Toyknife|"));

  // Up from the first item goes round to Exit. That has nothing to describe, so the panel slides
  // back from 40 to 120 and its typer goes away.
  game.Tap(kKeyUp);
  game.Run(10);
  EXPECT_EQ(screen.buy_info_inst_y, 120);
  EXPECT_FALSE(screen._typer_info);
  game.Tap(kKeyUp);
  EXPECT_THAT(Shown(), HasSubstr("|FadedRibbon|"));
}

TEST_F(Shop, TheSellCursorKeepsToTheFilledSlots) {
  constexpr int kExit = shop::kGridExit;
  struct Case {
    int held, from, key, to;
  };
  shop& screen = Enter();
  game.Tap({kKeyDown, 'Z'});
  // Slots run row by row through two columns, even numbers on the left and odd ones on the right.
  // Left and right both switch to the other slot of the row, if it is filled. Down from 4, the
  // last one on the left, reaches Exit, but down from 3 stays, as slot 5 is empty. Up from Exit
  // goes to the lowest filled slot on the left, so with six items to 4 and not to 5.
  for (const Case& move : std::initializer_list<Case>{
           {5, 0, kKeyDown, 2},
           {5, 4, kKeyDown, kExit},
           {5, 3, kKeyDown, 3},
           {5, kExit, kKeyDown, kExit},
           {5, kExit, kKeyUp, 4},
           {6, kExit, kKeyUp, 4},
           {0, kExit, kKeyUp, kExit},
           {5, 3, kKeyUp, 1},
           {5, 1, kKeyUp, 1},
           {5, 2, kKeyLeft, 3},
           {5, 3, kKeyRight, 2},
           {5, 4, kKeyRight, 4},
           {8, kExit, kKeyRight, kExit},
       }) {
    Carry(move.held);
    screen._pre_index = move.from;
    game.Tap(move.key);
    EXPECT_EQ(screen._pre_index, move.to) << move.held << " items, from " << move.from;
  }
}

TEST_F(Shop, SellingPaysAndLeavesTheHeartOnASlotOrOnExit) {
  Item_GetInventoryItems().SetRawArray({"bandage", "stick", "tea"});
  const shop& screen = Enter();
  game.Tap({kKeyDown, 'Z'});
  EXPECT_EQ(Shown(), "1G-Bandage0G-茶Exit|115G-Stick|(0G)|");
  game.Tap({'Z', kKeyRight, 'Z'});
  EXPECT_EQ(Item_GetNumber(), 3);

  // Down goes from slot 0 to the tea in slot 2, which is sold. Two items remain, so the heart
  // falls back to slot 1.
  game.Tap({kKeyDown, 'Z', 'Z'});
  EXPECT_EQ((Vec2{screen._index, screen._indexy}), (Vec2{1, 0}));
  game.Tap({'Z', 'Z', 'Z', 'Z'});
  // The stick brought 115, the bandage 1 and the tea 0, which makes 116.
  EXPECT_EQ(Shown(), "Exit||(116G)|");
  EXPECT_EQ((Vec2{screen._index, screen._indexy}), (Vec2{0, 4}));
  game.Tap('Z');
  EXPECT_EQ(screen._state, ShopState::Menu);
  EXPECT_EQ(screen._index, shop::kSell);
}

TEST_F(Shop, LongNamesStayInTheirColumnOfTheSellGrid) {
  // The dice lie in slots 0 and 1, so each column gets that name.
  Item_GetInventoryItems().SetRawArray({"dice", "dice", "stick", "faded_ribbon"});
  const shop& screen = Enter();
  game.Tap({kKeyDown, 'Z'});
  for (const auto& [column, edge] :
       {std::pair{screen._typer_left, 172}, {screen._typer_right, 316}}) {
    for (const Handle<text_single>& glyph : column->_list_inst) {
      EXPECT_LE(glyph->x + Text_Width(glyph->font, glyph->text) * glyph->scale_x, edge);
    }
  }
}

TEST_F(Shop, AFollowUpReplacesItsTopicOnceThatHasBeenTold) {
  Enter();
  game.Tap({kKeyDown, kKeyDown, 'Z', kKeyDown, 'Z'});
  // Exit belongs to the list of topics, so its absence shows that the list is hidden while the
  // host speaks.
  EXPECT_THAT(game.ReadSpeech(), testing::AllOf(HasSubstr("sj"), Not(HasSubstr("Exit"))));
  EXPECT_THAT(Shown(), HasSubstr("111adadaaadadadrkExit"));

  game.Tap({kKeyDown, kKeyDown, 'Z'});
  game.ReadSpeech();
  EXPECT_THAT(Shown(), HasSubstr("111adadaaadaddjExit"));
  game.Tap('Z');
  EXPECT_THAT(game.ReadSpeech(), HasSubstr("new"));

  The<shop_host>().dialog[0]->title_blend = kGray;
  // The colour is written as one decimal number: 128 * 65536 + 128 * 256 + 128 = 8421504.
  EXPECT_EQ(Shop_GetDialogTitle(0), "{color 8421504}111");
  EXPECT_EQ(Shop_GetDialogTitle(4), std::nullopt);
}

TEST_F(Shop, AHostMayGreetAndRefuseToBuy) {
  Carry(0);
  Shop_Set(1, {.host = &gruff_host::Type()});
  const shop& screen = Enter(1);
  EXPECT_THAT(game.ReadSpeech(), HasSubstr("Well?"));
  game.Tap({kKeyDown, 'Z'});
  EXPECT_EQ(game.ReadSpeech(), "|||*Refuseselling.|");
  EXPECT_EQ(The<gruff_host>().hooks, "menu sell menu ");
  // After a refusal the heart is on Buy again, whereas leaving the sell grid puts it on Sell.
  game.Tap('Z');
  EXPECT_EQ(screen._state, ShopState::Buy);
}

TEST_F(Shop, LeavingFadesPictureAndMusicAndTheNextVisitHasBoth) {
  Enter();
  game.Tap({kKeyUp, 'Z'});
  EXPECT_THAT(game.ReadSpeech(), HasSubstr("ByeBye."));
  ASSERT_NE(game.RunUntil([] { return Room_Current() == TestGame::EmptyRoom(); }, 50), -1);
  EXPECT_GT(The<fader>().alpha, 0.9);
  game.Run(20);
  EXPECT_NEAR(The<fader>().alpha, 0, 1e-9);
  EXPECT_EQ(Voice_GetGain(BGM_GetID(BGM_SLOT_ROOM)), 0);

  Enter();
  // The fade on leaving took the gain to 0, which must not carry over to the next visit.
  EXPECT_EQ(Voice_GetGain(BGM_GetID(BGM_SLOT_ROOM)), 1);
}

}  // namespace
}  // namespace mossgloom
