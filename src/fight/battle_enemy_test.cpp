/*
 * Scripts the enemy through the battle's callbacks: she is drawn from separate sprites, and the
 * battle's turn number decides which turn object is created. Menu events record the player's
 * choice in renci and act; at the choice turn, OnPrepareStart has AnswerChoice read them and
 * create one of two turns, or none. ACT commands are answered with dialog, and the first skip sets
 * the turn number to the plea.
 */
#include "fight/battle_enemy_test.h"

#include <utility>

#include "battle/battle_api.h"
#include "battle/debug_overlay.h"
#include "core/mobilekey.h"
#include "fight/narration.h"
#include "fight/turns/turns.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"
#include "runtime/sound.h"
#include "text/dialog.h"

namespace mossgloom {
namespace {

/// Null for a number without a turn, which the controller then ends at once.
const ObjectType* TurnOfNumber(int number) {
  // Indexed by turn number, so the type names run one ahead: number 20, the finale, gives
  // battle_turn_21_type. The entries are functions, called only for the turn that is wanted.
  static constexpr std::array kCourse{
      // The opening, phase one and the plea.
      battle_turn_1_type, battle_turn_2_type, battle_turn_3_type, battle_turn_4_type,
      battle_turn_5_type, battle_turn_6_type, battle_turn_7_type, battle_turn_8_type,
      battle_turn_9_type, battle_turn_10_type, battle_turn_11_type, battle_turn_12_type,
      // Phase two and the finale.
      battle_turn_13_type, battle_turn_14_type, battle_turn_15_type, battle_turn_16_type,
      battle_turn_17_type, battle_turn_18_type, battle_turn_19_type, battle_turn_20_type,
      battle_turn_21_type};
  static_assert(kCourse.size() == kFinaleTurn + 1);

  if (number >= kOpeningTurn && number <= kFinaleTurn) return &kCourse[number]();
  return number == kJokeTurn ? &battle_turn_80_type() : nullptr;
}

void MakeTurn(int number) {
  if (const ObjectType* turn = TurnOfNumber(number)) Instance_Create(*turn);
}

}  // namespace

void battle_enemy_test::OnCreate() {
  Base::OnCreate();
  Instance_Create<mobilekey>();
  _bob.Start({.after = 1, .every = 1});
}

void battle_enemy_test::OnDraw() {
  constexpr SpriteStyle kQuarter{.scale_x = 0.25, .scale_y = 0.25};
  constexpr SpriteStyle kHalf{.scale_x = 0.5, .scale_y = 0.5};
  // Sways by 1.5 units either way. _bob_clock grows by 0.01 per Bob call, so a full sway takes
  // about 314 calls. The legs are drawn without it and stay planted.
  const double bob = 1.5 * std::sin(2 * _bob_clock);
  Draw_Sprite(zem_kestro_13, kestro_X, 180, kQuarter);            // legs
  Draw_Sprite(zem_kestro_14, kestro_X + 28, 48 + bob, kQuarter);  // cigarette
  Draw_Sprite(shen, kestro_X, 95 + bob, kQuarter);
  Draw_Sprite(tou, kestro_X - 5, 40 + bob, kHalf);
}

void battle_enemy_test::OnSlotAssign() {
  Battle_SetEnemyName(_enemy_slot, "* Kestro");
  Battle_SetEnemyActionNumber(_enemy_slot, kActions);
  Battle_SetEnemyActionName(_enemy_slot, kCheck, "* 查看");
  Battle_SetEnemyActionName(_enemy_slot, kSkip, "* 跳过");
  Battle_SetEnemyActionName(_enemy_slot, kFlirt, "* 调情");
}

void battle_enemy_test::OnBattleStart() { Battle_SetMenuMercyFleeEnabled(false); }

void battle_enemy_test::OnMenuStart() {
  if (Battle_GetTurnNumber() != kOpeningTurn) return;
  Battle_EndMenu();  // she strikes first
  Instance_Create<DEBUG>();
}

void battle_enemy_test::OnMenuChange() {
  const BattleMenu menu = Battle_GetMenu();
  if (menu == BattleMenu::FightAnim) _dodge.Start(1);
  renci = menu == BattleMenu::Mercy;
  // An item counts as 1 here and an ACT is added in OnMenuEnd, so that 0 at the choice turn stands
  // for neither.
  act = menu == BattleMenu::Item ? 1 : 0;
}

void battle_enemy_test::OnMenuEnd() {
  if (ChosenEnemySlot() != _enemy_slot || Battle_GetMenuChoiceButton() != BattleButton::Act) return;
  ++act;
  const std::string_view answer = CarryOut(Battle_GetMenuChoiceAction());
  if (!answer.empty()) Dialog_Add(std::string(answer));
}

std::string_view battle_enemy_test::CarryOut(int action) {
  switch (action) {
    case kCheck: return narration::kCheck;
    case kSkip:
      // The first skip jumps to the plea; from the second on, healfq is above 1 and the turn
      // number is left alone.
      if (++healfq > 1) return narration::kSkippedAgain;
      Battle_SetTurnNumber(kPleaTurn);
      return narration::kSkipped;
    case kFlirt: return narration::Flirt(++qing);
  }
  return "";
}

void battle_enemy_test::OnPrepareStart() {
  const int number = Battle_GetTurnNumber();
  if (number == kPleaTurn) Sound_Stop(snp_1);
  if (number == kFinaleTurn) _hurt_hold.Start({.after = 1, .every = 1});
  if (number == kChoiceTurn) {
    AnswerChoice();
  } else {
    MakeTurn(number);
  }

  // Reads the turn number again, because AnswerChoice may have set it back to the plea.
  Battle_SetMenuDialog(
      std::string(Battle_GetTurnNumber() == kPleaTurn
                      ? narration::kSparingYou
                      : Random_Choose({narration::kKeepAttacking, narration::kNoLeisure})));
}

void battle_enemy_test::AnswerChoice() {
  // Mercy is tested first, because it leaves act at 0 and would otherwise pass for an attack.
  if (renci) {
    Instance_Create(battle_turn_0_type());
  } else if (act == 0) {
    Sound_Stop(mus_1);
    Sound_Stop(snp_1);
    MakeTurn(kChoiceTurn);
  } else {
    // An ACT or an item is no answer: an empty turn leads back to the same choice.
    act = 0;
    Battle_SetTurnNumber(kPleaTurn);
  }
}

double battle_enemy_test::TakeHurtMultiplier() {
  // Hands back the present multiplier and flips it for the next call: 1, 2, 1, 2. In the finale,
  // HoldHurt sets it back to 1.
  return std::exchange(hurt, Near(hurt, 1) ? 2 : 1);
}

void battle_enemy_test::ForgetMenuChoice() {
  renci = false;
  act = 0;
}

void battle_enemy_test::Bob() {
  if (Battle_GetTurnNumber() > kOpeningTurn) _bob_clock += 0.01;
}

void battle_enemy_test::Dodge() {
  miss += 0.06;
  kestro_X = kHomeX + 70 * std::sin(miss);
  // Repeats while the attack animation shows. miss grows by 0.06 a call, so the limit of 180 ends
  // the dodge after about 3000 calls even if the menu does not move on.
  if (Battle_GetMenu() == BattleMenu::FightAnim && miss < 180) {
    _dodge.Start(1);
  } else {
    miss = 0;
  }
}

void battle_enemy_test::HoldHurt() {
  if (Battle_GetTurnNumber() == kFinaleTurn) hurt = 1;
}

}  // namespace mossgloom
