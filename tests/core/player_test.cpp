/*
 * Changes the player's numbers through the public functions and checks limits, rounding and
 * refusals. Links to the rest of the game, such as the hurt multiplier and the battle check, are
 * lambdas here, so a test can count calls or switch battle on. Some values go straight into the
 * storage flags, past the setters, to show what the getters make of them.
 */
#include "core/player/player.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/links.h"
#include "core/storage/flags.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

class any_panel : public Instance {
  OBJECT_TYPE(any_panel, Instance);
};
class wide_panel : public any_panel {
  OBJECT_TYPE(wide_panel, any_panel);
};

TEST(Player, HealsAndHurtsStayWithinBoundsAndOnlyRealHurtsAskTheEnemy) {
  TestGame game;
  int asked = 0;
  Service<CoreLinks>().take_hurt_multiplier = [&] { return ++asked, 2.0; };
  const struct {
    double hp, heal, after;
  } cases[] = {{50, 10, 60}, {90, 10, 92}, {200, 1, 92}, {200, 0, 200}, {50, -10, 30}, {5, -10, 0}};
  for (const auto& [hp, heal, after] : cases) {
    Player_SetHp(hp);
    Player_Heal(heal);
    EXPECT_EQ(Player_GetHp(), after) << hp << " healed by " << heal;
    Player_SetHp(hp);
    Player_Hurt(-heal);
    EXPECT_EQ(Player_GetHp(), after) << hp << " hurt by " << -heal;
  }
  // Two negative heals and two positive hurts make 4 calls, and the multiplier of 2 turns their 10
  // into 20. A negative hurt is a heal and asks nothing.
  EXPECT_EQ(asked, 4);

  game.Tap(kKeyF5);
  EXPECT_EQ(Player_GetHp(), 92);
}

TEST(Player, ExpRaisesTheLevelAndSetsTheStatsOfItsRow) {
  TestGame game;
  const struct {
    double exp, lv, atk, def, hp_max;
  } cases[] = {{10, 2, 12, 10, 24},
               {119, 4, 16, 10, 32},
               {120, 5, 18, 11, 36},
               {99998, 19, 46, 14, 92},
               {1e9, 20, 48, 14, 99}};
  for (const auto& [exp, lv, atk, def, hp_max] : cases) {
    // Starting from level 1 gives UpdateLv a change to report. The values 119 and 120 stand on
    // either side of the step to level 5.
    Player_SetLv(1);
    Player_SetExp(exp);
    EXPECT_TRUE(Player_UpdateLv());
    EXPECT_EQ(std::tuple(Player_GetLv(), Player_GetAtk(), Player_GetDef(), Player_GetHpMax()),
              std::tuple(lv, atk, def, hp_max));
    EXPECT_FALSE(Player_UpdateLv());
  }
  EXPECT_EQ(Player_GetHp(), 92);
  Player_SetLv(-1e15);
  EXPECT_FALSE(Player_UpdateLv());
}

TEST(Player, DamageGrowsWithHpAndFallsWithAllDefence) {
  TestGame game;
  auto& links = Service<CoreLinks>();
  links.battle_bonuses = [] { return StatBonuses{.def = 10}; };
  Player_SetDef(10);
  Player_SetDefItem(2.5);
  Player_SetHp(21);
  EXPECT_EQ(Player_CalculateDamage(8), 6);  // 8 + 1 - 2.5, the half going to the even side
  // The bonus counts from here on. The results fit a fifth of the summed defence: 12.5 / 5 = 2.5
  // before, 22.5 / 5 = 4.5 now, and 8 - 4.5 = 3.5 goes to the even 4.
  links.is_in_battle = [] { return true; };
  Player_SetHp(5);
  EXPECT_EQ(Player_CalculateDamage(8), 4);
  EXPECT_EQ(Player_CalculateDamage(1), 0);
  EXPECT_EQ(Player_CalculateDamage(1, 2), 2);
  EXPECT_EQ(Player_CalculateDamage(50, 0, 9), 9);
}

TEST(Player, KarmaNeedsItsSwitch) {
  TestGame game;
  int ticks = 0;
  Service<CoreLinks>().request_karma_tick = [&] { ++ticks; };
  // With the switch off, setting 5 is ignored, so the 6 of the first round remains and no second
  // tick is requested.
  for (const double on : {1, 0}) {
    Global().kr = on;
    Player_SetKr(5 + on);
    Player_HurtKr();
    EXPECT_EQ(Player_GetKr(), 6);
    EXPECT_EQ(ticks, 1);
  }
}

TEST(Player, OnlyRealEquipmentAndRealPanelsAreTaken) {
  TestGame game;
  EXPECT_FALSE(Player_SetItemWeapon("sword"));
  EXPECT_EQ(Player_GetItemWeapon(), "stick");
  EXPECT_TRUE(Player_SetItemArmor(""));

  Object_Register<wide_panel>();
  Service<CoreLinks>().fight_panel_root = &any_panel::Type();
  EXPECT_TRUE(Player_SetBattleFightMenuObj(&wide_panel::Type()));
  EXPECT_FALSE(Player_SetBattleFightMenuObj(Object_Find("world")));
  EXPECT_EQ(Player_GetBattleFightMenuObj(), &wide_panel::Type());
  for (const char* name : {"world", "no_such_type"}) {
    // One name belongs to a type that is no panel, the other to no type; the getter answers null
    // for both.
    Storage_SetStaticFlag("battle_menu_fight_obj", name);
    EXPECT_EQ(Player_GetBattleFightMenuObj(), nullptr) << name;
  }
}

}  // namespace
}  // namespace mossgloom
