/*
 * Follows an encounter from its registration through the transition into the battle room, and out
 * again by victory, flight or death. A small instance linked in as the room's player lets the
 * transition run without the real one, and shows whether movement is blocked. Most steps wait for
 * a room change and compare the frames it took. The way back is stored when an encounter starts,
 * so a battle entered directly has none.
 */
#include <gmock/gmock.h>

#include "battle/battle_reader.h"
#include "battle/encounters/encounter_anim.h"
#include "battle/gameover.h"
#include "battle/links.h"
#include "battle/presentation/battle_result_flee.h"
#include "core/music.h"
#include "core/player/player.h"
#include "core/screen/fader.h"
#include "core/storage/flags.h"
#include "runtime/room.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kId = 7;

int RunUntilRoom(TestGame& game, RoomId room) {
  return game.RunUntil([=] { return Room_Current() == room; });
}

class stand_in : public Instance {
  OBJECT_TYPE(stand_in, Instance);

 public:
  bool moveable = true;
};

stand_in& MakePlayer() {
  auto& links = Service<BattleLinks>();
  // The links look players up at the time of the call and hold no reference, so a player made
  // after a room change is found too.
  links.player = Instance_First<stand_in>;
  links.set_player_moveable_encounter = [](bool moveable) {
    for (stand_in& player : Instance_All<stand_in>()) player.moveable = moveable;
  };
  auto& player = Instance_Create<stand_in>(100, 90);
  player.image.sprite = spr_char_dovra_down;
  return player;
}

TEST(Encounter, AnUnknownIdReadsAsQuickAndStartsNothing) {
  TestGame game;
  EXPECT_FALSE(Encounter_Set(-1, {}));
  // An id that is not set reads as quick, while one set with defaults does not.
  EXPECT_TRUE(Encounter_IsQuick(kId));
  EXPECT_FALSE(Encounter_Start(kId));
  EXPECT_TRUE(game.Logged("Encounter ID 7 doesn't exists!"));

  Encounter_Set(kId, {.enemies = {&test_enemy::Type()}, .bgm = snp_1});
  EXPECT_EQ(Encounter_GetEnemy(kId, 3), nullptr);
  // Setting an id again replaces the whole entry, so the earlier music is gone.
  Encounter_Set(kId, {});
  EXPECT_EQ(Encounter_GetBGM(kId), kNoSound);
  EXPECT_FALSE(Encounter_IsQuick(kId));
}

TEST(Encounter, TheTransitionKeepsItsTimeline) {
  struct Case {
    bool quick;
    std::vector<int> flashes;
    // Frame numbers from the start: the one in which the soul begins to glide, and the one in
    // which the battle room is entered.
    int glide, battle;
  };
  for (const Case& c : {Case{false, {3, 11, 19}, 23, 63}, Case{true, {3, 7, 11}, 13, 33}}) {
    TestGame game;
    const stand_in& player = MakePlayer();
    Encounter_Set(kId, {.enemies = {&test_enemy::Type()}, .quick = c.quick});
    Encounter_Start(kId, true, false);
    const encounter_anim& transition = The<encounter_anim>();

    std::vector<int> flashes;
    for (int frame = 1; frame < c.battle; ++frame) {
      // Cleared before each frame, so that a sound found afterwards belongs to that frame.
      game.sounds.clear();
      game.Skip(1);
      ASSERT_FALSE(player.moveable);
      if (game.Played(snd_noise) > 0) flashes.push_back(frame);
      EXPECT_EQ(game.Played(snd_encounter_soul_move), frame == c.glide ? 1 : 0) << frame;
      EXPECT_EQ(transition._draw_player, frame >= 2 && frame < c.glide) << frame;
      if (frame == 2) {
        // The player stands at y 90, and the screen shows the room at twice its size: 2 * 77 =
        // 154.
        EXPECT_EQ(transition._draw_soul_y, 2 * (90 - 30 + 17));
      }
    }
    EXPECT_EQ(flashes, c.flashes);
    // The soul has landed by the last frame before the battle room, which follows one frame later.
    EXPECT_EQ((Vec2{transition._draw_soul_x, transition._draw_soul_y}), kSoulLanding);
    EXPECT_EQ(RunUntilRoom(game, room_battle), 1);
  }
}

TEST(Encounter, ATransitionThatLosesItsPlayerStartsNoBattle) {
  TestGame game;
  stand_in& player = MakePlayer();
  Encounter_Set(kId, {});
  Encounter_Start(kId);
  player.Destroy();
  // Far longer than the 63 frames of a slow transition, so a battle that was going to start would
  // have done so.
  game.Skip(120);
  EXPECT_EQ(Room_Current(), TestGame::EmptyRoom());
}

TEST(Encounter, VictoryPaysAndReturnsToTheRoomAsItWasLeft) {
  TestGame game;
  MakePlayer();
  Player_SetLv(1);
  BGM_Play(BGM_SLOT_ROOM, mus_1);
  Encounter_Set(kId, {.enemies = {&test_enemy::Type()}, .bgm = snp_1});
  Encounter_Start(kId);
  game.Skip(1);
  // The exclamation's length is read from the instance and added to the expected time below.
  const int startled = The<exclamation>().time;
  EXPECT_EQ(RunUntilRoom(game, room_battle), 61 + startled);
  // The room's music is paused and not stopped, so that it can go on after the battle.
  EXPECT_TRUE(BGM_IsPaused(BGM_SLOT_ROOM));
  EXPECT_TRUE(BGM_IsPlaying(BGM_SLOT_BATTLE));

  // A battle that is started from within a battle keeps the first one's way back.
  Encounter_Start(kId);
  game.Skip(1);
  // Stands in for a won fight: the rewards are paid and the last enemy removed as the menu closes,
  // and the 10 EXP are enough for the next level.
  The<test_enemy>().on_menu_end = [] {
    Battle_RewardExp(10);
    Battle_RewardGold(3);
    Battle_RemoveEnemy(0);
  };
  OpenMenu(game, BattleButton::Mercy);
  game.Tap('Z');
  EXPECT_EQ(ReadBox(game), "*YouWON!|*Youearned10EXPand3GOLD.|*YourLOVEincreased.");
  EXPECT_EQ(Player_GetGold(), 3);
  EXPECT_EQ(Player_GetLv(), 2);
  EXPECT_FALSE(BGM_IsPlaying(BGM_SLOT_BATTLE));

  game.Tap('Z');
  ASSERT_GE(RunUntilRoom(game, TestGame::EmptyRoom()), 0);
  EXPECT_TRUE(The<stand_in>().moveable);
  EXPECT_FALSE(BGM_IsPaused(BGM_SLOT_ROOM));
  // The fade back into the room still runs for 20 frames after the room has changed.
  EXPECT_EQ(game.RunUntil([] { return The<fader>().alpha == 0; }), 20);
}

TEST(Encounter, FlightRunsOffTheScreenAndBackToTheRoom) {
  TestBattle game;
  Battle_SetTurnNumber(6);
  Battle_RewardGold(4);
  OpenMenu(game, BattleButton::Mercy);
  // Fleeing is the second mercy choice. The gold earned so far is paid out even so.
  game.Tap({kKeyDown, 'Z'});
  EXPECT_EQ(BoxText(), "*Ranawaywith0EXP|and4GOLD.");
  EXPECT_EQ(The<battle_result_flee>().y, 318);
  EXPECT_EQ(Player_GetGold(), 4);
  EXPECT_GT(RunUntilRoom(game, TestGame::EmptyRoom()), 60);
  EXPECT_EQ(game.Played(snd_flee), 1);
}

TEST(Encounter, ABattleWithNoWayBackSaysSoOnceAndKeepsTrying) {
  TestGame game;
  Encounter_Set(0, {});
  // Entered directly, with no enemies in encounter 0, so the battle is won at once and no room to
  // return to was stored.
  game.GoTo(room_battle);
  EXPECT_EQ(ReadBox(game), "*YouWON!|*Youearned0EXPand0GOLD.");
  game.Tap('Z');
  game.Skip(30);
  // The message comes once in 30 frames, though the return is tried again and again: as soon as
  // the flag is set, the next frame leaves.
  EXPECT_THAT(game.window.messages, ElementsAre("Room to return doesn't exist: -1!"));

  Storage_SetTempFlag("battle_room_return", TestGame::EmptyRoom());
  EXPECT_EQ(RunUntilRoom(game, TestGame::EmptyRoom()), 1);
}

TEST(GameOver, TheHeartBreaksAndTheGameRestartsAfterBothPages) {
  TestBattle game({.turn = SquareBoard(65)});
  // Braces and an ampersand in the name must be typed out as they are, not read as text commands.
  Player_SetName("{end}&");
  Player_SetHp(0);
  ASSERT_EQ(RunUntilRoom(game, room_gameover), 1);
  const gameover& screen = The<gameover>();
  // The heart appears where the soul stood in the battle.
  EXPECT_EQ(screen.Position(), (Vec2{320, 320}));
  EXPECT_EQ(screen.image.color, kRed);

  // The heart breaks after 40 frames and bursts into shards 80 frames later.
  EXPECT_EQ(game.RunUntil([&] { return screen.image.sprite != spr_battle_soul; }), 40);
  EXPECT_EQ(game.RunUntil(Instance_Exists<gameover_shard>), 80);
  game.Skip(1000);
  EXPECT_FALSE(Instance_Exists<gameover_shard>());
  EXPECT_NEAR(screen.image.alpha, 1, 0.011);

  game.Tap('Z');
  game.Skip(1000);
  ASSERT_TRUE(screen.a);
  EXPECT_THAT(TypedText(*screen.a), HasSubstr("{end}&!!|"));
  game.Tap('Z');
  EXPECT_NEAR(RunUntilRoom(game, room_logo), 100, 3);
  // The player arrived here with 0 HP and restarts with full HP, and the music of this screen has
  // stopped.
  EXPECT_EQ(Player_GetHp(), Player_GetHpMax());
  EXPECT_EQ(Sound_CountVoices(snd_gameover), 0);
}

}  // namespace
}  // namespace mossgloom
