/*
 * Brings a test to a chosen point of the fight by setting the battle's turn number and state,
 * rather than by playing up to it. OpenMenu and PrepareTurn first drop the turn already prepared,
 * so that its objects do not mix with the new one's; StartTurn then reads the speech and waits for
 * the preparation to end. Meanwhile test_medic undoes the player's losses and adds them up.
 */
#include "support/test_fight.h"

#include "battle/boards/battle_board.h"
#include "battle/presentation/battle_dialog_enemy.h"
#include "core/anim/anim.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "fight/end_screen.h"

namespace mossgloom {
namespace {

void DropPreparedTurn() {
  Instance_DestroyAll<battle_turn>();
  Instance_DestroyAll<battle_dialog_enemy>();
  Anim_Destroy(battle_board::Type());
  Fader_Fade(0, 0, 1);
}

}  // namespace

void test_medic::OnEndStep() {
  if (Player_GetHpMax() > 0) _hp_max = Player_GetHpMax();  // a fatal bone takes that as well
  // With a maximum of 92, HP of 80 adds 12. A hit that leaves both at 0 adds 92, as the last
  // positive maximum is kept.
  hp_lost += _hp_max - Player_GetHp();
  Player_SetHpMax(_hp_max);
  Player_SetHp(_hp_max);
  Player_SetKr(0);
}

void ReadBubble(TestGame& game) {
  for (int press = 0; Instance_Exists<battle_dialog_enemy>(); ++press) {
    if (press == 200) Fatal("The speech bubble does not end.");
    const int key = press % 2 == 0 ? 'X' : 'Z';
    game.Hold(key);
    game.Skip(1);
    game.Release(key);
    // A frame with the key up separates one press from the next. It is left out once the bubble is
    // gone, so that the battle runs no further than needed.
    if (Instance_Exists<battle_dialog_enemy>()) game.Skip(1);
  }
}

bool IsEndScreenShown() {
  return The<camera>().x == kEndScreenX && The<battle_turn>().time > kFinaleLastFrame;
}

TestFight::TestFight(const TestFightOptions& options)
    : TestGame({.seed = options.seed, .render = options.render, .audio = options.audio}) {
  Instance_Create<test_medic>();
  GoTo(room_battle);
  if (RunUntil(Instance_Exists<battle_turn>, 10) < 0) Fatal("The fight does not open.");
}

void TestFight::OpenMenu(int number) {
  DropPreparedTurn();
  Battle_SetTurnNumber(number);
  Battle_SetState(BattleState::BoardReset);
  RunUntil([] { return Battle_GetState() == BattleState::Menu; });
}

void TestFight::PrepareTurn(int number) {
  DropPreparedTurn();
  Battle_SetTurnNumber(number);
  Battle_SetState(BattleState::TurnPreparation);
}

void TestFight::StartTurn(int number) {
  PrepareTurn(number);
  ReadBubble(*this);
  RunUntil([] { return Battle_GetState() != BattleState::TurnPreparation; });
}

void TestFight::RunTo(int frame) {
  RunUntil([frame] {
    const battle_turn* turn = Instance_First<battle_turn>();
    return !turn || turn->time >= frame;
  });
}

}  // namespace mossgloom
