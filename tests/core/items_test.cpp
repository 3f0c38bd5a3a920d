/*
 * Uses, moves and drops items in the player's bag and checks the HP, sounds, equipment and dialog
 * texts that follow. The fixture replaces two dialog links with lambdas, so texts land in said and
 * dialog starts are counted. Use clears those records, sets the HP, fills the bag with one item
 * and uses it; the tests then read the bag and said.
 */
#include "core/items/items.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/links.h"
#include "core/markup_escape.h"
#include "core/player/player.h"
#include "core/storage/flags.h"
#include "runtime/draw/draw_text.h"
#include "runtime/unicode.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::ThrowsMessage;
using Texts = std::vector<std::string>;

class Items : public testing::Test {
 protected:
  Items() {
    Service<CoreLinks>().dialog_add = [this](const std::string& text) { said.push_back(text); };
    Service<CoreLinks>().dialog_start = [this] { ++dialogs; };
  }

  /// Uses the only item of an otherwise empty bag.
  void Use(const std::string& id, double hp = 92) {
    said.clear();
    game.sounds.clear();
    dialogs = 0;
    Player_SetHp(hp);
    bag.SetRawArray({id});
    bag.InvokeItemUse(0);
    EXPECT_EQ(dialogs, 1);
  }

  TestGame game;
  Inventory& bag = Item_GetInventoryItems();
  Texts said;
  int dialogs = 0;
};

void ExpectToFitTheBox(const std::string& text) {
  // ASCII takes one column and other characters two, within 3 lines of 2 + 15 * 2 = 32 columns.
  // Markup is not parsed here, so its braces would count as text.
  int lines = 1, column = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    if (character == '&') {
      ++lines;
      column = 0;
    } else {
      column += character < 128 ? 1 : 2;
      EXPECT_TRUE(Font_HasGlyph(font_dialog_wide, character)) << text;
    }
    EXPECT_LE(column, 2 + 15 * 2) << text;
  }
  EXPECT_LE(lines, 3) << text;
}

TEST_F(Items, AnInventoryKeepsItsOrderWithoutGaps) {
  EXPECT_FALSE(bag.Add("stick"));
  EXPECT_TRUE(game.Logged("Failed to insert item stick because inventory is full!"));
  EXPECT_EQ(Item_GetNumber(), 8);

  // Setting an empty id removes the item and closes the gap, and inserting at the count appends.
  // The steps give tea, noodles; stick, tea, noodles; phone_vqn added at 3; and bandage in place
  // of tea.
  bag.SetRawArray({"tea", "dice", "noodles"});
  bag.Set(1, "");
  bag.Insert(0, "stick");
  bag.Insert(3, "phone_vqn");
  bag.Set(1, "bandage");
  EXPECT_EQ(bag.GetRawArray(), (Texts{"stick", "bandage", "noodles", "phone_vqn"}));
  EXPECT_EQ(bag.GetItemName(3), "Call Quenda");
  EXPECT_EQ(bag.GetItemOrUndefined(7), nullptr);
  EXPECT_EQ(Item_GetTypeManager().GetNameOrFallback(bag.GetOrEmpty(7)), "!EMPTY!");
  EXPECT_EQ(Item_GetTypeManager().GetNameOrFallback("sword"), "!UNDEFINED!");

  // The bounds differ: Remove and Get stop below the count of 4, GetOrEmpty below the capacity of
  // 8, and Insert may equal the count. Set checks the type before the index, so the 9 goes
  // unmentioned.
  EXPECT_THAT([&] { bag.Remove(4); },
              ThrowsMessage<FatalError>("Inventory index out of range(4>=4)!"));
  EXPECT_THAT([&] { bag.Get(-1); },
              ThrowsMessage<FatalError>("Inventory index out of range(-1>=4)!"));
  EXPECT_THAT([&] { bag.GetOrEmpty(8); },
              ThrowsMessage<FatalError>("Inventory index out of range(8>=8)!"));
  EXPECT_THAT([&] { bag.Insert(5, "tea"); },
              ThrowsMessage<FatalError>("Inventory index out of range(5>4)!"));
  EXPECT_THAT(
      [&] { bag.Set(9, "sword"); },
      ThrowsMessage<FatalError>("Item type does not exist in inventory's item type manager!"));
}

TEST_F(Items, FoodChangesTheHpAndIsGoneAndItsTextFits) {
  // The cigarette heals fully at 10 HP but costs 10 at 11, so both sides of that edge are listed.
  const struct {
    const char* id;
    double hp, after;
  } cases[] = {{"dice", 1, 61},      {"tea", 1, 91},         {"tea", 92, 92},
               {"114514", 1, 91},    {"mexicantaco", 1, 66}, {"mexicancorntortilla", 1, 61},
               {"hamburger", 1, 46}, {"hamburgers", 1, 41},  {"granules", 1, 41},
               {"noodles", 1, 81},   {"cigarette", 10, 92},  {"cigarette", 11, 1}};
  for (const auto& [id, hp, after] : cases) {
    SCOPED_TRACE(id);
    Use(id, hp);
    EXPECT_EQ(Player_GetHp(), after);
    EXPECT_EQ(bag.GetCount(), 0);
    EXPECT_EQ(game.sounds, std::vector{after < hp ? snd_hurt : snd_item_heal});
    ASSERT_EQ(said.size(), 1u);
    ExpectToFitTheBox(said[0]);
  }
}

TEST_F(Items, TheBandageLooksAtTheHpBeforeItHeals) {
  // At 91 just 1 HP is missing, yet the text gives the nominal 10. Judged after the heal, the HP
  // would be 92 and the other text would appear.
  Use("bandage", 91);
  EXPECT_EQ(said,
            Texts{"* You re-applied the bandage.&{define `HP` 10}* You recovered {insert HP} HP!"});
  Use("bandage", 92);
  EXPECT_TRUE(said.at(0).ends_with("* Your HP was maxed out."));
}

TEST_F(Items, EquipmentSwapsWithWhatWasWorn) {
  Use("toy_knife");
  EXPECT_EQ(bag.GetRawArray(), Texts{"stick"});
  // Using the stick does not equip it, so the knife stays in hand.
  bag.InvokeItemUse(0);
  EXPECT_EQ(bag.GetRawArray(), Texts{"stick"});
  EXPECT_EQ(Player_GetItemWeapon(), "toy_knife");
  EXPECT_EQ(Player_GetAtkTotal(), 102);

  Use("faded_ribbon");
  EXPECT_EQ(bag.GetRawArray(), Texts{"bandage"});
  EXPECT_EQ(Player_GetDefTotal(), 102);
  // Neither value names a real armor, so nothing may come back into the bag in exchange.
  for (const char* worn : {"", "from a damaged save"}) {
    Storage_SetStaticFlag("item_armor", worn);
    Use("faded_ribbon");
    EXPECT_EQ(bag.GetCount(), 0);
    EXPECT_EQ(Player_GetItemArmor(), "faded_ribbon");
  }
}

TEST_F(Items, ThePhoneRingsStaysAndHasNoInfo) {
  Use("phone_vqn");
  bag.InvokeItemInfo(0);
  EXPECT_EQ(said, (Texts{"* Dialing...", "* ...{pause}{clear}* Nobody picked up."}));
  EXPECT_EQ(game.Played(snd_phone_call), 1);
}

TEST_F(Items, DroppingNamesTheItemInOneOfFiveWays) {
  // The texts pile up in said over 200 drops. With even odds, the chance of missing one of five is
  // about 5 * 0.8^200, practically nil.
  for (int drop = 0; drop < 200; ++drop) {
    bag.SetRawArray({"tea", "stick"});
    bag.InvokeItemDrop(1);
    ASSERT_EQ(bag.GetRawArray(), Texts{"tea"});
    ASSERT_TRUE(said.back().starts_with("{define `ITEM` `Stick`}* "));
  }
  EXPECT_EQ(std::set(said.begin(), said.end()).size(), 5u);
}

TEST(MarkupEscape, ANameSurvivesBeingDefinedAndThenInserted) {
  EXPECT_EQ(Markup_Escape(R"({end}&`苔\)"), R"(\{end}\&`苔\\)");
  // There are two layers: escaping gives \{`} \\, then quoting doubles the backslashes and escapes
  // the backtick, so the single backslash ends up as four.
  EXPECT_EQ(Markup_Define("NAME", R"({`} \)"), R"({define `NAME` `\\{\`} \\\\`})");
}

}  // namespace
}  // namespace mossgloom
