// The turn information: how long a turn lasts, and where board and soul go for it and after it.
#pragma once

namespace mossgloom {

/// A value stays in force for all later turns, until it is set again.
enum class TurnInfo {
  Time,

  // The board's layout for the turn, and its way there. A mode of 0 goes by the speed, in pixels
  // per frame; any other by the duration.
  BoardX,
  BoardY,
  BoardUp,
  BoardDown,
  BoardLeft,
  BoardRight,
  MoveTween,
  MoveEase,
  MoveMode,
  MoveSpeed,
  MoveDuration,
  SizeTween,
  SizeEase,
  SizeMode,
  SizeSpeed,
  SizeDuration,

  // The same, in the same order, for the board reset.
  ResetBoardX,
  ResetBoardY,
  ResetBoardUp,
  ResetBoardDown,
  ResetBoardLeft,
  ResetBoardRight,
  ResetMoveTween,
  ResetMoveEase,
  ResetMoveMode,
  ResetMoveSpeed,
  ResetMoveDuration,
  ResetSizeTween,
  ResetSizeEase,
  ResetSizeMode,
  ResetSizeSpeed,
  ResetSizeDuration,

  // Where the soul starts, from the board's centre.
  SoulX,
  SoulY,
};

double Battle_GetTurnInfo(TurnInfo key, double fallback = 0);
bool Battle_SetTurnInfo(TurnInfo key, double value);

/// Start the board's tweens toward what the turn information says.
void MoveBoardForTurn();
void MoveBoardForMenu();
/// Whether the board's place or size is being tweened through its object type.
bool Battle_IsBoardTransforming();

}  // namespace mossgloom
