/*
 * Puts a game into a battle by registering an encounter, starting it and running two frames; if a
 * turn is asked for, it also ends the menu and runs on until the turn state. Sounds are cleared
 * last, so a test counts only its own.
 */
#include "support/test_battle.h"

namespace mossgloom {
namespace {

constexpr int kTestEncounter = 1;

}  // namespace

void test_enemy::OnSlotAssign() {
  Battle_SetEnemyName(_enemy_slot, "* Puffball");
  Battle_SetEnemyActionNumber(_enemy_slot, 3);
  Battle_SetEnemyActionName(_enemy_slot, 0, "* Check");
  Battle_SetEnemyActionName(_enemy_slot, 1, "* Poke");
  Battle_SetEnemyActionName(_enemy_slot, 2, "* Water");
}

void test_enemy::OnPrepareStart() { Instance_Create<battle_turn>(); }

TestBattle::TestBattle(const TestBattleOptions& options)
    : TestGame({.seed = options.seed, .render = options.render}) {
  Encounter_Set(kTestEncounter, options.encounter);
  Encounter_Start(kTestEncounter);
  Skip(2);
  if (options.turn) StartTurn(*options.turn);
  sounds.clear();
}

void TestBattle::StartTurn(BoardSizeArgs size) {
  Battle_EndMenu();
  RunUntil([] { return Battle_GetState() == BattleState::Turn; });
  // The board is to change without a duration, so that the single frame below is enough.
  size.time = 0;
  Battle_SetBoardSize(size);
  Skip(1);  // The board's shape follows in its step.
  sounds.clear();
}

}  // namespace mossgloom
