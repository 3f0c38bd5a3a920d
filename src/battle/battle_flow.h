// The cycle of a battle: menu, dialog, turn preparation, turn, board reset. Like all the battle's
// functions, these may be called only while the controller exists.
#pragma once

namespace mossgloom {

enum class BattleState { NotStarted = -1, Menu, Dialog, TurnPreparation, Turn, BoardReset, Over };

BattleState Battle_GetState();
/// Runs the state's entry actions, the first of which names its usual successor as the next state.
bool Battle_SetState(BattleState state);
BattleState Battle_GetNextState();
void Battle_SetNextState(BattleState state);
void Battle_GotoNextState();

// Each ends its own state and enters the next one; in any other state it is false and does nothing.
bool Battle_EndDialog();
bool Battle_EndTurnPreparation();
bool Battle_EndTurn();

/// Whether the dialog ends by itself once the queue is empty.
bool Battle_SetDialogAutoEnd(bool enabled);
bool Battle_IsDialogAutoEnd();
/// Whether the preparation ends by itself once nobody speaks and the board stands still.
bool Battle_SetTurnPreparationAutoEnd(bool enabled);
bool Battle_IsTurnPreparationAutoEnd();

int Battle_GetTurnNumber();
bool Battle_SetTurnNumber(int number);

/// As a turn's time: it never runs out, and the turn ends itself.
inline constexpr int kEndlessTurn = -1;
/// The frames that are left of the turn.
int Battle_GetTurnTime();
bool Battle_SetTurnTime(int frames);

}  // namespace mossgloom
