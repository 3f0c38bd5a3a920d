// Kestro, the game's one enemy. She has no HP: the fight runs by turn number to one of its endings.
#pragma once

#include <string_view>

#include "battle/battle_enemy.h"
#include "core/asset_names.h"

namespace mossgloom {

// The turn numbers at which the fight changes course.
inline constexpr int kOpeningTurn = 0;
inline constexpr int kPleaTurn = 11;
inline constexpr int kChoiceTurn = 12;  ///< the answer to the plea: phase two, or the mercy ending
inline constexpr int kFinaleTurn = 20;
inline constexpr int kJokeTurn = 81;  ///< only the debug keys reach it

class battle_enemy_test : public battle_enemy {
  OBJECT_TYPE(battle_enemy_test, battle_enemy, FIELD(kestro_X));

 public:
  /// The entries of her ACT list.
  enum Action { kCheck, kSkip, kFlirt, kActions };

  static constexpr double kHomeX = 320;

  void OnCreate() override;
  void OnDraw() override;

  void OnSlotAssign() override;
  void OnBattleStart() override;
  void OnMenuStart() override;
  void OnMenuChange() override;
  void OnMenuEnd() override;
  void OnPrepareStart() override;

  /// The factor on the hurt that is being dealt; the next one gets the other factor.
  double TakeHurtMultiplier();
  void ForgetMenuChoice();

  double kestro_X = kHomeX;       ///< where she is drawn
  SpriteId tou = zem_kestro_5;    ///< "head"
  SpriteId shen = zem_kestro_11;  ///< "body"
  bool renci = false;             ///< "mercy": the MERCY list was the menu opened last
  int act = 0;                    ///< above 0 when the player chose an ACT or an item
  int qing = 0;                   ///< "affection": how often the player has flirted
  int healfq = 0;                 ///< how often the player has chosen to skip
  double hurt = 1;                ///< the factor on the next hurt: 1 and 2 by turns
  double shanchu = 0;             ///< "delete": at 1, every ring of bones removes itself
  double miss = 0;                ///< the phase of her dodge, in radians

 private:
  /// Does what an ACT does, and returns the narrator's answer.
  std::string_view CarryOut(int action);
  void AnswerChoice();

  void Bob();
  void Dodge();
  void HoldHurt();

  double _bob_clock = 0;
  Timer _bob{*this, [this] { Bob(); }};
  Timer _dodge{*this, [this] { Dodge(); }};
  Timer _hurt_hold{*this, [this] { HoldHurt(); }};
};

}  // namespace mossgloom
