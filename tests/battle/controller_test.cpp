/*
 * Drives whole battles through their states and checks the order of hooks, what holds a state
 * open, the enemy slots, karma and the debug keys. An enemy and a turn that write their hooks into
 * one shared log show how the two interleave. The other tests switch states by the battle
 * functions or by key taps, and measure in frames how long a state lasts. Requests that do not fit
 * the current state or slot are expected to return false and change nothing that the tests read
 * afterwards.
 */
#include <gmock/gmock.h>

#include "battle/battle_reader.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/debug_overlay.h"
#include "battle/presentation/battle_dialog_enemy.h"
#include "core/globals.h"
#include "core/items/items.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "runtime/control.h"
#include "runtime/room.h"
#include "text/dialog.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;

// Kept as a service so that the enemy and the turn write into the same list, which gives one order
// across both.
struct HookLog {
  std::vector<std::string> hooks;
};

void Note(const char* hook) { Service<HookLog>().hooks.emplace_back(hook); }

class noting_turn : public battle_turn {
  OBJECT_TYPE(noting_turn, battle_turn);

 public:
  void OnSetup() override { Note("setup"); }
  void OnSetupEnd() override { Note("setup end"); }
  void OnBegin() override {
    Note("begin");
    Base::OnBegin();
  }
  void OnFrame(int frame) override {
    // Left alive on purpose when the turn ends five frames later, to see that it is cleared away.
    if (frame == 5) Instance_Create<battle_bullet>(20, 20);
    if (frame < 10) return;
    // The first call ends the turn and a second one in the same frame is refused. It would also
    // fail if the turn had further frames after this one.
    EXPECT_TRUE(Battle_EndTurn());
    EXPECT_FALSE(Battle_EndTurn());
  }
  void OnFinish() override {
    Note("finish");
    Base::OnFinish();
  }
};

class noting_enemy : public battle_enemy {
  OBJECT_TYPE(noting_enemy, battle_enemy);

 public:
  void OnSlotAssign() override { Note("slot"); }
  void OnBattleStart() override { Note("battle"); }
  void OnMenuStart() override {
    Note("menu");
    // Closes the first menu from inside its own start hook, so the enemy moves first. The turn
    // number has gone up by the next menu, which therefore stays open.
    if (Battle_GetTurnNumber() == 0) Battle_EndMenu();
  }
  void OnMenuChange() override { Note("menu change"); }
  void OnChoiceChange() override { Note("choice change"); }
  void OnMenuEnd() override { Note("menu end"); }
  void OnDialogStart() override { Note("dialog"); }
  void OnDialogEnd() override { Note("dialog end"); }
  void OnPrepareStart() override {
    Note("prepare");
    // The turn has to exist before preparation ends, since its setup hook runs between the enemy's
    // two preparation hooks.
    Instance_Create<noting_turn>();
  }
  void OnPrepareEnd() override { Note("prepare end"); }
  void OnTurnStart() override { Note("turn"); }
  void OnTurnEnd() override { Note("turn end"); }
  void OnBoardResetStart() override { Note("reset"); }
  void OnBoardResetEnd() override { Note("reset end"); }
};

TEST(Controller, AnAmbushRunsEveryHookInOrderAndLeavesNothingBehind) {
  TestBattle game({.encounter = {.enemies = {&noting_enemy::Type()}}});
  // The first menu is over within its starting frame, so the state found here is the menu after
  // the whole first turn.
  ASSERT_GT(RunUntilState(game, BattleState::Menu), 0);
  game.Tap({kKeyRight, 'Z'});

  EXPECT_THAT(Service<HookLog>().hooks,
              ElementsAre("slot", "battle", "menu", "menu end", "dialog", "dialog end", "prepare",
                          "setup", "prepare end", "setup end", "turn", "begin", "turn end",
                          "finish", "reset", "reset end", "menu", "choice change", "menu change"));
  EXPECT_EQ(Battle_GetTurnNumber(), 1);
  EXPECT_FALSE(Instance_Exists<battle_turn>());
  EXPECT_FALSE(Instance_Exists<battle_bullet>());
  // Neither state is current in the menu, so both requests are refused.
  EXPECT_FALSE(Battle_EndDialog());
  EXPECT_FALSE(Battle_EndTurnPreparation());
}

TEST(Controller, DialogAndPreparationWaitForLinesBubblesAndTheirSwitches) {
  TestBattle game;
  Battle_SetDialogAutoEnd(false);
  Battle_SetTurnPreparationAutoEnd(false);
  Dialog_Add("one");
  Dialog_Add("two");
  Battle_EndMenu();
  for (const char* line : {"one", "two"}) {
    EXPECT_EQ(ReadBox(game), line);
    game.Tap('Z');
  }
  game.Skip(20);
  // That this succeeds shows the dialog was still open 20 frames after its last line was closed.
  EXPECT_TRUE(Battle_EndDialog());
  game.Skip(20);
  EXPECT_EQ(Battle_GetState(), BattleState::TurnPreparation);

  // From here on just the enemy's bubble holds the preparation open, and it does so until the key
  // closes it.
  Battle_SetTurnPreparationAutoEnd(true);
  Battle_Dialog_Enemy_Add({.x = 420, .y = 100, .text = "Hm."});
  game.Skip(60);
  EXPECT_EQ(Battle_GetState(), BattleState::TurnPreparation);
  game.Tap('Z');
  game.Skip(1);
  EXPECT_EQ(Battle_GetState(), BattleState::Turn);
}

TEST(Controller, TurnInformationMovesTheBoardAndTimesTheTurn) {
  TestBattle game({.encounter = {.enemies = {&battle_enemy::Type()}}});
  const battle_board& board = The<battle_board>();
  Battle_SetTurnInfo(TurnInfo::Time, 7);
  Battle_SetTurnInfo(TurnInfo::SoulX, 12);
  Battle_SetTurnInfo(TurnInfo::BoardY, 220);
  // A speed of 0 moves the board at once, so y is already 220 after one frame, while its left edge
  // still travels.
  Battle_SetTurnInfo(TurnInfo::MoveSpeed, 0);
  Battle_SetTurnInfo(TurnInfo::BoardLeft, 78);  // 20.5 frames at 10 pixels each
  Battle_SetTurnInfo(TurnInfo::ResetSizeMode, 1);
  Battle_SetTurnInfo(TurnInfo::ResetSizeDuration, 40);

  Battle_SetState(BattleState::TurnPreparation);
  EXPECT_EQ(The<battle_soul>().Position(), (Vec2{332, 320}));
  game.Skip(1);
  EXPECT_EQ(board.y, 220);
  // A tween is removed in the step after its last one.
  EXPECT_EQ(1 + RunUntilState(game, BattleState::Turn), 20 + 1);
  EXPECT_EQ(board.left, 78);
  // The turn lasts the 7 frames set as its time. The reset then takes its duration of 40 plus the
  // step that removes the tween.
  EXPECT_EQ(RunUntilState(game, BattleState::BoardReset), 7);
  EXPECT_EQ(RunUntilState(game, BattleState::Menu), 40 + 1);
  EXPECT_EQ(board.Edges(), (Rect{37, 255, 603, 385}));
}

TEST(Controller, SlotsAnswerOnlyWhileTheirEnemyLives) {
  TestBattle game;
  battle_enemy& first = *Battle_GetEnemy(1);
  EXPECT_EQ(first.Position(), (Vec2{320, 240}));
  EXPECT_EQ(Battle_GetEnemyCenterPosY(1), 160);
  // Slot 3 is out of range, a turn is not an enemy, and slot 0 is empty, so nothing is set. The
  // same goes for a seventh action.
  EXPECT_FALSE(Battle_SetEnemy(test_enemy::Type(), 3));
  EXPECT_FALSE(Battle_SetEnemy(battle_turn::Type(), 1));
  EXPECT_FALSE(Battle_SetEnemyName(0, "nobody"));
  EXPECT_FALSE(Battle_SetEnemyActionNumber(1, 7));
  EXPECT_FALSE(Battle_SetEnemyActionName(1, 6, "seventh"));
  EXPECT_EQ(Battle_GetEnemyActionName(1, 6), "");
  EXPECT_FALSE(Battle_CallEnemyEvent(&battle_enemy::OnMenuEnd, 3));

  // Giving an enemy another slot empties its old one, and its name goes with it.
  ASSERT_TRUE(Battle_SetEnemy(first, 2));
  EXPECT_EQ(Battle_GetEnemy(1), nullptr);
  EXPECT_EQ(Battle_GetEnemyName(2), "* Puffball");
  EXPECT_EQ(Battle_GetEnemyCenterPosX(2), 0);

  Battle_SetEnemy(test_enemy::Type(), 0);
  // The menu lists just the filled slots, here 0 and 2, so its second entry is slot 2, and the
  // empty slot 1 has no entry.
  EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(1), 2);
  EXPECT_EQ(Battle_ConvertEnemySlotToMenuChoiceEnemy(2), 1);
  EXPECT_EQ(Battle_ConvertEnemySlotToMenuChoiceEnemy(1), -1);

  Battle_SetEnemy(test_enemy::Type(), 2);
  // Replacing an enemy takes its slot away but does not destroy it.
  EXPECT_TRUE(first.Exists());
  EXPECT_EQ(first._enemy_slot, -1);

  Battle_GetEnemy(0)->Destroy();
  EXPECT_EQ(Battle_GetEnemyName(0), "");
  EXPECT_EQ(Battle_GetEnemyNumber(), 1);
}

TEST(Controller, PutsTheDiceFourthUnlessThereAreFewerItems) {
  TestBattle game;
  Inventory& items = Item_GetInventoryItems();
  EXPECT_EQ(items.Get(3), "dice");
  items.SetRawArray({"tea", "tea", "tea"});
  // Entering the battle room again sets the items up anew, and with three there is no fourth place
  // to move the dice to.
  game.GoTo(room_battle);
  EXPECT_THAT(items.GetRawArray(), ElementsAre("tea", "tea", "tea"));
}

TEST(Controller, BonusesLastForTheBattle) {
  TestBattle game;
  const double attack = Player_GetAtkTotal();
  Battle_SetPlayerTempAtk(5);
  EXPECT_EQ(Player_GetAtkTotal(), attack + 5);
  game.GoTo(TestGame::EmptyRoom());
  EXPECT_EQ(Player_GetAtkTotal(), attack);
}

TEST(Karma, TicksCostHpThenKarmaAndKillWhenBothAreSpent) {
  // HP is spent first, down to 1, and karma after it: from HP 2 and KR 2 one tick leaves 1 and 2,
  // the next 1 and 1. The player dies once HP is at 1 and karma is not above 0.
  struct Case {
    double hp, kr;
    int ticks;
    double hp_after, kr_after;
    bool dies;
  };
  for (const Case& c :
       {Case{20, 4, 4, 16, 4, false}, Case{20, 7, 4, 16, 5, false}, Case{2, 0, 1, 1, 0, true},
        Case{2, 2, 2, 1, 1, false}, Case{1, 0, 1, 1, -1, true}}) {
    SCOPED_TRACE(testing::Message() << "HP " << c.hp << ", KR " << c.kr);
    TestBattle game;
    Player_SetHp(c.hp);
    Player_SetKr(c.kr);
    for (int tick = 0; tick < c.ticks; ++tick) {
      Player_HurtKr();
      // The second request in the same frame must cost nothing more, so four rounds take 4 HP and
      // play four hurt sounds.
      Player_HurtKr();
      game.Skip(1);
    }
    EXPECT_EQ(Player_GetHp(), c.hp_after);
    EXPECT_EQ(Player_GetKr(), c.kr_after);
    EXPECT_EQ(game.Played(snd_hurt), c.ticks);
    EXPECT_EQ(Room_Current() == room_gameover, c.dies);
  }
}

TEST(Karma, DrainsEvery25FramesDownToNothing) {
  TestBattle game;
  Player_SetKr(2);
  // Waiting for the first drop lines the test up with the drain, so the next wait measures a full
  // interval.
  game.RunUntil([] { return Player_GetKr() == 1; });
  EXPECT_EQ(game.RunUntil([] { return Player_GetKr() == 0; }), 25);
  game.Skip(60);
  EXPECT_EQ(Player_GetKr(), 0);
}

TEST(DebugOverlay, ItsKeysActOnlyInDebugMode) {
  TestBattle game({.turn = SquareBoard(65)});
  Instance_Create<DEBUG>();
  Player_SetHp(5);
  game.Tap('0');
  EXPECT_EQ(Battle_GetState(), BattleState::Turn);
  EXPECT_EQ(Player_GetHp(), 5);

  Global().debug = 1;
  game.Tap('0');
  EXPECT_EQ(Player_GetHp(), Player_GetHpMax());
  game.Hold(kKeyControl);
  game.Tap({kKeyRight, kKeyRight, kKeyLeft});
  game.Release(kKeyControl);
  EXPECT_EQ(Battle_GetTurnNumber(), 2);

  for (const double camera_x : {0, 3, 4, 4}) {  // off, while held, once per press, off again
    game.Hold('5');
    game.Skip(3);
    game.Release('5');
    // Switches the mode for the next pass. The camera gains 0, then 3 for three held frames, then
    // 1 for one press, then 0 again.
    game.Tap(kKeyTab);
    EXPECT_EQ(The<camera>().x, camera_x);
  }

  game.Hold(kKeyShift);
  // After thirteen presses the speed must still be above 0, and one press back raises it from 5 to
  // 10.
  for (int press = 0; press < 13; ++press) game.Tap(kKeyLeft);
  EXPECT_EQ(Game_GetSpeed(), 5);
  game.Tap(kKeyRight);
  EXPECT_EQ(Game_GetSpeed(), 10);
}

}  // namespace
}  // namespace mossgloom
