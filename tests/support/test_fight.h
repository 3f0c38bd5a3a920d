// A game that is in the real fight against Kestro, with a player who cannot die.
#pragma once

#include "battle/battle_api.h"
#include "battle/battle_turn.h"
#include "fight/battle_enemy_test.h"
#include "support/test_game.h"

namespace mossgloom {

/// Fills the HP up at the end of every frame, before the soul can notice a death. It has to be
/// made before the soul, and lasts until the game restarts.
class test_medic : public Instance {
  OBJECT_TYPE(test_medic, Instance);

 public:
  void OnCreate() override { persistent = true; }
  void OnEndStep() override;

  double hp_lost = 0;  ///< all that it has made up for

 private:
  double _hp_max = 0;
};

/// Presses confirm and cancel until no speech bubble is left.
void ReadBubble(TestGame& game);

/// Whether the battle has come to the thanks and the credits, and nothing covers them.
bool IsEndScreenShown();

struct TestFightOptions {
  std::uint32_t seed = 1;
  bool render = false;
  AudioDevice* audio = nullptr;
};

/// Stands at the start of the opening's speech:
///
///   TestFight game({.render = true});
///   game.StartTurn(4);  // battle_turn_5
///   game.RunTo(226);
class TestFight : public TestGame {
 public:
  explicit TestFight(const TestFightOptions& options = {});

  /// Drops the turn that is being prepared, and opens the menu that comes before this turn number.
  void OpenMenu(int number);
  /// Drops the turn that is being prepared, and prepares this turn number as if after FIGHT.
  void PrepareTurn(int number);
  /// Prepares it and reads its speech, up to the moment at which it has begun.
  void StartTurn(int number);
  /// Until the turn's `time` is `frame`, or the turn is over.
  void RunTo(int frame);

  static double HpLost() { return The<test_medic>().hp_lost; }
};

}  // namespace mossgloom
