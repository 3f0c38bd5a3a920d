/*
 * Plays the overworld's characters by keys and by dialog commands, and checks where they stop,
 * which way they face and which windows they open. Each test builds its own OverworldGame, and the
 * loops build a new one for each case, so no lock or position carries over. AddPlayer puts the
 * player at (100, 100) facing down, and AddInFront puts something 15 below, within reach of Z.
 */
#include "overworld/characters/char_box.h"
#include "overworld/characters/char_sign.h"
#include "overworld/overworld_game.h"
#include "overworld/windows/ui_box.h"
#include "overworld/windows/ui_menu.h"
#include "overworld/windows/ui_save.h"
#include "text/dialog.h"

namespace mossgloom {
namespace {

TEST(Characters, ATapWalksTwoFramesAndFacesTheLaterWay) {
  struct Case {
    std::initializer_list<int> keys;
    Vec2 walked;
    Facing facing;
    SpriteId sprite;
  };
  // Of two keys at right angles, the way that comes later in the order right, up, left, down gives
  // the facing: up with right faces up, but up with left faces left. Of opposite keys, up beats
  // down and left beats right, for the step as well.
  for (const Case& tap : std::initializer_list<Case>{
           {{kKeyRight}, {4, 0}, Facing::Right, spr_char_dovra_right},
           {{kKeyUp, kKeyLeft}, {-4, -4}, Facing::Left, spr_char_dovra_right},
           {{kKeyUp, kKeyRight}, {4, -4}, Facing::Up, spr_char_dovra_up},
           {{kKeyDown, kKeyLeft}, {-4, 4}, Facing::Down, spr_char_dovra_down},
           {{kKeyUp, kKeyDown}, {0, -4}, Facing::Up, spr_char_dovra_up},
           {{kKeyLeft, kKeyRight}, {-4, 0}, Facing::Left, spr_char_dovra_right},
       }) {
    OverworldGame game;
    const char_player& player = game.AddPlayer();
    game.TapTogether(tap.keys);
    game.Run(3);
    EXPECT_EQ(player.Position(), player.start_position + tap.walked);
    EXPECT_EQ(player.dir, tap.facing);
    EXPECT_EQ(player.image.sprite, tap.sprite);
    EXPECT_EQ(player.image.scale_x, tap.facing == Facing::Left ? -1 : 1);
    EXPECT_EQ(player.image.speed, 0);
  }
}

TEST(Characters, StopAtEnabledWallsAndAtOneAnother) {
  OverworldGame game;
  const char_player& player = game.AddPlayer();
  auto& wall = Instance_Create<block>(120.52, 85);
  Instance_Create<char_tolv>(200, 100);

  game.Hold(kKeyRight);
  game.Run(30);
  // Strides of 2 from 100 reach 112, so 112.5 means that the last step is shortened to fit the
  // gap.
  EXPECT_NEAR(player.x, 112.5, 1e-9);
  EXPECT_GT(player.image.speed, 0);

  wall.block_enabled = false;
  game.Run(60);
  EXPECT_NEAR(player.x, 184, 1e-9);
}

TEST(Characters, EachLockStopsEveryInput) {
  for (const char_player::Lock lock :
       {&char_player::moveable, &char_player::_moveable_dialog, &char_player::_moveable_menu,
        &char_player::_moveable_save, &char_player::_moveable_warp,
        &char_player::_moveable_encounter, &char_player::_moveable_shop}) {
    OverworldGame game;
    char_player& player = game.AddPlayer();
    // Without a lock, Z would talk to this sign, C would open the menu and left would walk, so one
    // run tries all three.
    const auto& sign = game.AddInFront<char_sign>();
    player.*lock = false;
    game.Tap({'Z', 'C', kKeyLeft});
    EXPECT_EQ(player.Position(), player.start_position);
    EXPECT_FALSE(sign.interacting);
    EXPECT_FALSE(Instance_Exists<ui_menu>());
  }
}

TEST(Characters, ThePlayerReachesOnlyWhatItFaces) {
  for (const Facing side : kFacings) {
    for (const Facing facing : kFacings) {
      OverworldGame game;
      game.AddPlayer().dir = facing;
      const Vec2 spot = Player().Position() + Ahead(side) * 20;
      const auto& sign = Instance_Create<char_sign>(spot.x, spot.y);
      game.Run();
      game.Tap('Z');
      EXPECT_EQ(sign.interacting, side == facing);
      EXPECT_EQ(sign.dir, Facing::Down);
    }
  }
}

TEST(Characters, TolvFacesThePlayerWhileHeTalks) {
  OverworldGame game;
  game.AddPlayer();
  const auto& tolv = game.AddInFront<char_tolv>();
  game.Tap('Z');
  // Tolv stands below the player, so turning to the player means facing up.
  EXPECT_EQ(tolv.image.sprite, spr_char_tolv_up);
  EXPECT_THAT(game.ReadDialog(), HasSubstr("Hello."));
  EXPECT_EQ(tolv.dir, Facing::Down);
  EXPECT_FALSE(tolv.interacting);
  EXPECT_TRUE(Player().IsMoveable());
}

TEST(Characters, TextsMoveTurnAndAnimateThemById) {
  OverworldGame game;
  const char_player& player = game.AddPlayer();
  const auto& tolv = Instance_Create<char_tolv>(200, 100);
  // The first number names the character: 1 is tolv, 0 the player. Five strides of 2 take tolv
  // from 200 to 190.
  Dialog_Add(
      "{char_move 1 DIR.LEFT 5}{char_dir 0 DIR.UP}{char_player_moveable 0}"
      "{char_link 1}Flutter, flutter.");
  Dialog_Start();
  game.Run(10);
  EXPECT_EQ(tolv.x, 190);
  EXPECT_EQ(tolv.image.speed, 0.5);
  EXPECT_EQ(player.dir, Facing::Up);
  EXPECT_EQ(player.x, 100);

  game.ReadDialog();
  EXPECT_EQ(tolv.image.speed, 0);
  // The end of the dialog does not undo the lock that the text itself has set.
  EXPECT_FALSE(player.IsMoveable());
}

TEST(Characters, TheSavePointHealsAndOpensItsWindowAfterItsText) {
  OverworldGame game;
  game.AddPlayer();
  auto& point = game.AddInFront<char_save>();
  Player_SetHp(1);
  game.Tap('Z');
  game.Run(10);
  EXPECT_EQ(Player_GetHp(), Player_GetHpMax());
  EXPECT_EQ(game.Played(snd_item_heal), 1);
  EXPECT_EQ(The<ui_save>()._state, ui_save::State::Waiting);
  game.ReadDialog();
  EXPECT_EQ(The<ui_save>()._state, ui_save::State::Choosing);

  game.Tap('X');
  game.Run(20);
  point.text = "";
  game.Tap('Z');
  EXPECT_EQ(The<ui_save>()._state, ui_save::State::Choosing);
}

TEST(Characters, TheBoxOpensOnlyOnYes) {
  for (const bool yes : {true, false}) {
    OverworldGame game;
    game.AddPlayer();
    game.AddInFront<char_box>();
    // Z talks, X finishes the typing, the arrow picks the answer and the last Z confirms it.
    game.Tap({'Z', 'X', yes ? kKeyLeft : kKeyRight, 'Z'});
    game.Run(2);
    EXPECT_EQ(Instance_Exists<ui_box>(), yes);
    EXPECT_EQ(Player().IsMoveable(), !yes);
  }
}

}  // namespace
}  // namespace mossgloom
