/*
 * Checks the pictures that accompany a battle: speech bubbles, damage numbers, the dissolving of a
 * defeated enemy, and the bars with the fader. The tests create an instance, set its fields before
 * the first frame runs, and then follow its position, lifetime or drawn pixels. Handles tell when
 * something has removed itself.
 */
#include <gtest/gtest.h>

#include "battle/battle_reader.h"
#include "battle/presentation/battle_damage.h"
#include "battle/presentation/battle_death_particle.h"
#include "battle/presentation/battle_dialog_enemy.h"
#include "battle/presentation/battle_fader.h"
#include "battle/presentation/battle_menu_fight_hp_bar.h"
#include "core/player/player.h"

namespace mossgloom {
namespace {

// Counts exact colour matches across the whole picture, so for a plain bar the result is its
// filled width in pixels.
int CountInRow(const Image& picture, int y, Color color) {
  int count = 0;
  for (int x = 0; x < picture.size.width; ++x) count += picture.At(x, y).ToColor() == color ? 1 : 0;
  return count;
}

TEST(Bubble, ATemplateLaysItOutUnlessItsCreatorDoes) {
  TestBattle game;
  const auto& tiny =
      Battle_Dialog_Enemy_Add({.x = 100, .y = 100, .template_id = BubbleTemplate::Tiny});
  auto& own = Battle_Dialog_Enemy_Add({.x = 300, .y = 100, .template_id = BubbleTemplate::Custom});
  // The layout is worked out in the first frame, so a field set right after creation still counts:
  // 300 - 7 = 293.
  own.left = 7;
  game.Skip(1);
  EXPECT_EQ(tiny._inst->Position(), (Vec2{76, 92}));
  EXPECT_EQ(own._inst->Position(), (Vec2{293, 100}));
}

TEST(Bubble, ConfirmCutsOnlyAFastOneShort) {
  TestBattle game({.turn = SquareBoard(65)});
  const BubbleArgs speech{.text = "A rather long remark."};
  const Handle<battle_dialog_enemy> slow = Battle_Dialog_Enemy_Add(speech);
  const Handle<battle_dialog_enemy> fast = Battle_Dialog_Enemy_Add(speech);
  fast->fast = true;
  // The text gets its own handle, since it cannot be reached through the bubble once that is gone.
  const Handle<text_typer> fast_text = fast->_inst;
  game.Skip(5);
  game.Tap('Z');
  EXPECT_TRUE(slow);
  EXPECT_FALSE(fast);
  EXPECT_FALSE(fast_text);
}

TEST(DamageNumber, HopsOnceWhileItsBarSlides) {
  TestGame game;
  const Handle<battle_damage> number = Instance_Create<battle_damage>(320, 100);
  number->bar_hp_original = 50;
  number->bar_hp_target = 20;
  game.Skip(11);
  EXPECT_LT(number->y, 90);
  // After 46 frames in all the number is back at its starting height and the bar has reached its
  // target.
  game.Skip(35);
  EXPECT_EQ(number->y, 100);
  EXPECT_EQ(number->_bar_hp, 20);
  EXPECT_EQ(game.RunUntil([&] { return !number; }), 16);
}

TEST(Dissolve, EndsWithItsDustWhereverThePictureStands) {
  // The heights lie far above, within and low down in the room. Wherever it starts, the effect has
  // to finish within 80 frames and take its particles and helper with it.
  for (const double y : {-500, 200, 480}) {
    TestGame game;
    const Handle<battle_death_particle> dissolve = Instance_Create<battle_death_particle>(320, y);
    dissolve->sprite = spr_battle_button_act;
    dissolve->scale_y = 2;
    game.Skip(1);
    if (y == 200) {
      EXPECT_EQ(The<particle_system>().Count(), 4 * 110 / 2);
    }
    EXPECT_GE(game.RunUntil([&] { return !dissolve; }, 80), 0) << y;
    EXPECT_FALSE(Instance_Exists<particle_system>());
    EXPECT_FALSE(Instance_Exists<battle_death_particle_collision>());
  }
}

TEST(Dissolve, WithoutAPictureItGoesAtOnce) {
  TestGame game;
  Instance_Create<battle_death_particle>();
  game.Skip(1);
  EXPECT_FALSE(Instance_Exists<battle_death_particle>());
}

TEST(BattlePicture, TheBarsShowHpAndKarmaAndTheFaderCoversThem) {
  TestBattle game({.render = true});
  Player_SetHp(40);
  Player_SetKr(8);
  game.Tap('Z');
  auto& bar = Instance_Create<battle_menu_fight_hp_bar>();
  bar.enemy_slot = 1;
  bar.width = 100;
  bar.hp = 30;

  Image picture = game.Capture();
  // The bar is drawn at 1.25 px a point: 40 HP make 50 px, 8 karma make 10, and the 55 px of red
  // stand for the 44 points lost.
  EXPECT_EQ(CountInRow(picture, 400, kYellow), 50);
  EXPECT_EQ(CountInRow(picture, 400, kMagenta), 10);
  EXPECT_EQ(CountInRow(picture, 400, Rgb(192, 0, 0)), 55);
  EXPECT_EQ(CountInRow(picture, 296, kGreen), 0) << "a bar without a maximum is empty";

  bar.hp_max = 120;
  Battle_FadeFader(1, 2);
  picture = game.Capture();
  // 30 of 120 HP fill a quarter of the 100 px. The enemy's bar keeps its pure green under the
  // fade, while the player's bar loses its yellow.
  EXPECT_EQ(CountInRow(picture, 296, kGreen), 25);
  EXPECT_EQ(CountInRow(picture, 400, kYellow), 0);

  game.Tap('X');
  EXPECT_FALSE(Instance_Exists<battle_menu_fight_hp_bar>());
}

}  // namespace
}  // namespace mossgloom
