// A game that is in a battle against a plain enemy.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_api.h"
#include "battle/battle_turn.h"
#include "battle/boards/battle_board.h"
#include "battle/encounters/encounter.h"
#include "battle/souls/battle_soul.h"
#include "support/test_game.h"

namespace mossgloom {

/// Has a name and three ACT entries. Its turns are empty, and last until they are ended.
class test_enemy : public battle_enemy {
  OBJECT_TYPE(test_enemy, battle_enemy);

 public:
  void OnSlotAssign() override;
  void OnMenuEnd() override { on_menu_end(); }
  void OnPrepareStart() override;

  std::function<void()> on_menu_end = [] {};
};

struct TestBattleOptions {
  std::uint32_t seed = 1;
  bool render = false;
  /// Goes straight on into an endless, empty turn on a board of this size (its `time` is ignored).
  std::optional<BoardSizeArgs> turn{};
  Encounter encounter{.enemies = {nullptr, &test_enemy::Type()}, .menu_dialog = "* Moss drips."};
};

/// Comes from the empty room, and stands at the four buttons unless it was asked for a turn:
///
///   TestBattle game({.turn = SquareBoard(65)});
class TestBattle : public TestGame {
 public:
  explicit TestBattle(const TestBattleOptions& options = {});

  /// From the menu into an endless turn, with the red soul at the board's centre, (320, 320).
  void StartTurn(BoardSizeArgs size = {});
};

/// A board that reaches equally far from its centre on all sides.
inline BoardSizeArgs SquareBoard(double reach) { return {reach, reach, reach, reach}; }

}  // namespace mossgloom
