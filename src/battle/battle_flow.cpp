/*
 * Moves a battle through its states and tells enemies, turns and bullets about each change.
 * Setting a state stores it and runs its entry actions, which first name the usual successor and
 * then call hooks that may name another. The three functions that end a state check that it is the
 * current one, send the closing hooks and go on to the stored successor. All the data lives in the
 * controller, and the small getters and setters just reach into it.
 */
#include "battle/battle_flow.h"

#include "battle/battle.h"
#include "battle/battle_turn.h"
#include "battle/boards/battle_board.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/links.h"
#include "battle/souls/battle_soul.h"
#include "runtime/objects/instances.h"
#include "text/dialog.h"

namespace mossgloom {
namespace {

// Reaches every turn object that exists, and none is needed: a battle without one simply gets no
// calls.
void CallTurnEvent(void (battle_turn::*hook)()) {
  for (battle_turn& turn : Instance_All<battle_turn>()) (turn.*hook)();
}

void EnterMenu() {
  // Comes before the hook, so a successor chosen in OnMenuStart is not overwritten.
  Battle_SetNextState(BattleState::Dialog);
  Battle_SetMenuChoiceEnemy(0, false);
  Battle_SetMenuChoiceAction(0, false);
  Battle_SetMenu(BattleMenu::Buttons, false);
  Battle_CallEnemyEvent(&battle_enemy::OnMenuStart);
}

void EnterDialog() {
  Battle_SetNextState(BattleState::TurnPreparation);
  Battle_CallEnemyEvent(&battle_enemy::OnDialogStart);
}

// The order matters: enemies make their turn objects in OnPrepareStart, OnSetup then reaches those
// objects, and the turn info is read only after both had the chance to set it.
void EnterTurnPreparation() {
  Battle_SetNextState(BattleState::Turn);
  Battle_CallEnemyEvent(&battle_enemy::OnPrepareStart);
  CallTurnEvent(&battle_turn::OnSetup);
  Battle_SetTurnTime(ToInt(Battle_GetTurnInfo(TurnInfo::Time)));
  const Vec2 offset{Battle_GetTurnInfo(TurnInfo::SoulX), Battle_GetTurnInfo(TurnInfo::SoulY)};
  // The offset counts from the arena's place before MoveBoardForTurn is called: with the centre at
  // (320, 320), an offset of (0, -20) puts the soul at (320, 300).
  PlaceSoul(The<battle_board>().Position() + offset);
  MoveBoardForTurn();
}

void EnterTurn() {
  Battle_SetNextState(BattleState::BoardReset);
  Battle_CallEnemyEvent(&battle_enemy::OnTurnStart);
  // The basic OnBegin replaces the time set during preparation with kEndlessTurn, so that time
  // counts only when no turn object does this.
  CallTurnEvent(&battle_turn::OnBegin);
}

void EnterBoardReset() {
  Battle_SetNextState(BattleState::Menu);
  // Called before the hook, so enemies that respond to it find the board's return already ordered.
  MoveBoardForMenu();
  Battle_CallEnemyEvent(&battle_enemy::OnBoardResetStart);
}

}  // namespace

BattleState Battle_GetState() { return The<battle>()._state; }

// The state is stored before its entry actions run, so hooks that ask for the state get the new
// one. Setting the current state again repeats its entry actions.
bool Battle_SetState(BattleState state) {
  The<battle>()._state = state;
  switch (state) {
    case BattleState::Menu: EnterMenu(); break;
    case BattleState::Dialog: EnterDialog(); break;
    case BattleState::TurnPreparation: EnterTurnPreparation(); break;
    case BattleState::Turn: EnterTurn(); break;
    case BattleState::BoardReset: EnterBoardReset(); break;
    case BattleState::NotStarted:
    case BattleState::Over: break;
  }
  return true;
}

BattleState Battle_GetNextState() { return The<battle>()._state_next; }

void Battle_SetNextState(BattleState state) { The<battle>()._state_next = state; }

// The successor is passed by value, so the entry action is free to store the one after it.
void Battle_GotoNextState() { Battle_SetState(Battle_GetNextState()); }

bool Battle_EndDialog() {
  if (Battle_GetState() != BattleState::Dialog) return false;
  // Clearing comes before the hook; lines that an enemy queues in OnDialogEnd are not wiped here.
  Dialog_Clear();
  Battle_CallEnemyEvent(&battle_enemy::OnDialogEnd);
  Battle_GotoNextState();
  return true;
}

bool Battle_EndTurnPreparation() {
  if (Battle_GetState() != BattleState::TurnPreparation) return false;
  // Enemies hear of the end before their turn objects do, and both while the state is still
  // TurnPreparation.
  Battle_CallEnemyEvent(&battle_enemy::OnPrepareEnd);
  CallTurnEvent(&battle_turn::OnSetupEnd);
  Battle_GotoNextState();
  return true;
}

bool Battle_EndTurn() {
  if (Battle_GetState() != BattleState::Turn) return false;
  Service<BattleLinks>().forget_menu_choice();
  // Raised before the hooks, so OnTurnEnd of the first turn sees 1 where its preparation saw 0,
  // unless the number was set by hand.
  ++The<battle>()._turn_number;
  Battle_CallEnemyEvent(&battle_enemy::OnTurnEnd);
  CallTurnEvent(&battle_turn::OnFinish);
  // Bullets are dismissed after OnFinish, which includes those that a turn makes while finishing.
  for (battle_bullet& bullet : Instance_All<battle_bullet>()) bullet.OnDismiss();
  Battle_GotoNextState();
  return true;
}

bool Battle_SetDialogAutoEnd(bool enabled) {
  The<battle>()._dialog_auto_end = enabled;
  return true;
}

bool Battle_IsDialogAutoEnd() { return The<battle>()._dialog_auto_end; }

// The flag's name speaks of the enemy dialog, but it holds back the whole end of preparation, even
// when the board is still.
bool Battle_SetTurnPreparationAutoEnd(bool enabled) {
  The<battle>()._dialog_enemy_auto_end = enabled;
  return true;
}

bool Battle_IsTurnPreparationAutoEnd() { return The<battle>()._dialog_enemy_auto_end; }

int Battle_GetTurnNumber() { return The<battle>()._turn_number; }

bool Battle_SetTurnNumber(int number) {
  The<battle>()._turn_number = number;
  return true;
}

int Battle_GetTurnTime() { return The<battle>()._turn_time; }

// A positive number is counted down, 0 ends the turn at its next step, and kEndlessTurn turns the
// countdown off.
bool Battle_SetTurnTime(int frames) {
  The<battle>()._turn_time = frames;
  return true;
}

}  // namespace mossgloom
