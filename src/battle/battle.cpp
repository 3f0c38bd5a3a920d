/*
 * Runs a battle from its controller: creation reads the encounter's settings, room start builds
 * the screen and places the enemies, and each step advances the current state. The step functions
 * wait for a text, a timer or the board to finish and then hand over to the flow functions, which
 * run the next state's entry actions. Karma ticks and the check for a win are made alongside the
 * states.
 */
#include "battle/battle.h"

#include "battle/boards/battle_board.h"
#include "battle/encounters/encounter.h"
#include "battle/menus/battle_button.h"
#include "battle/menus/menu_input.h"
#include "battle/presentation/battle_dialog_enemy.h"
#include "battle/presentation/battle_fader.h"
#include "battle/presentation/battle_ui.h"
#include "battle/souls/battle_soul_red.h"
#include "core/globals.h"
#include "core/items/items.h"
#include "core/music.h"
#include "core/player/player.h"
#include "core/storage/flags.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"
#include "text/dialog.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

constexpr int kDiceEntry = 3;  ///< of the inventory: every battle puts the dice there
constexpr int kKarmaDrainFrames = 25;
constexpr double kButtonRowY = 432;

void AddKarma(double amount) { Player_SetKr(Player_GetKr() + amount); }

}  // namespace

void battle::OnCreate() {
  Inventory& items = Item_GetInventoryItems();
  // Overwrites an existing entry only: with four or more items the one at index 3 is replaced,
  // with fewer nothing changes.
  if (items.GetCount() > kDiceEntry) items.Set(kDiceEntry, "dice");

  // Must be read before the lookups below, which all depend on it.
  _encounter = ToInt(Storage_GetTempFlag("encounter_id"));
  for (int slot = 0; slot < kEnemySlots; ++slot) {
    _enemy_object[slot] = Encounter_GetEnemy(_encounter, slot);
  }
  _menu_mercy_flee_enabled = Encounter_IsMenuMercyFleeEnabled(_encounter);
  _menu_dialog = Encounter_GetMenuDialog(_encounter);

  Global().krtime = 0;
  // The first drain comes after 1 frame, later ones every 25 frames.
  if (Global().kr != 0) _karma_drain.Start({.after = 1, .every = kKarmaDrainFrames});
}

void battle::OnRoomStart() {
  Instance_Create<battle_fader>();
  Instance_Create<battle_board>();
  Instance_Create<battle_ui>();
  Instance_Create<battle_button_fight>(32, kButtonRowY);
  Instance_Create<battle_button_act>(185, kButtonRowY);
  Instance_Create<battle_button_item>(345, kButtonRowY);
  Instance_Create<battle_button_mercy>(500, kButtonRowY);
  Battle_SetSoul<battle_soul_red>();

  const SoundId music = Encounter_GetBGM(_encounter);
  if (Sound_Exists(music)) BGM_Play(BGM_SLOT_BATTLE, music);

  // Enemies take their slots before OnBattleStart is sent, or they would miss it.
  for (int slot = 0; slot < kEnemySlots; ++slot) Battle_SetEnemy(_enemy_object[slot], slot);
  // Set before the hook, so that an enemy can choose another first state in OnBattleStart.
  Battle_SetNextState(BattleState::Menu);
  Battle_CallEnemyEvent(&battle_enemy::OnBattleStart);
  Battle_GotoNextState();
}

void battle::OnStep() {
  if (damage && Global().kr != 0) TickKarma();

  // A state that is entered here gets its own step in the same frame.
  if (_state == BattleState::Menu) StepMenuInput();
  if (_state == BattleState::Dialog) StepDialog();
  if (_state == BattleState::TurnPreparation) StepTurnPreparation();
  if (_state == BattleState::Turn) StepTurn();
  if (_state == BattleState::BoardReset) StepBoardReset();
  if (_state == BattleState::Over) StepOver();

  // The test for Over keeps Win from running again and paying the rewards in every later frame.
  if (_state != BattleState::Over && Battle_GetEnemyNumber() == 0) Win();
}

void battle::DrainKarma() {
  if (Player_GetKr() > 0) AddKarma(-1);
}

// Karma costs health while health is above 1, and after that is used up itself. From 5 karma on,
// every second tick also takes a point of it: starting at 6 with krtime 0, the first tick leaves 6
// and the second leaves 5, the timed drain aside.
void battle::TickKarma() {
  double& krtime = Global().krtime;
  if (Player_GetHp() > 1) {
    Player_Hurt(1);
    if (Player_GetKr() >= 5 && krtime == 1) AddKarma(-1);
  } else {
    AddKarma(-1);
  }
  // Karma alone cannot end the game while any of it is left; the last point has to go first.
  if (Near(Player_GetHp(), 1) && Player_GetKr() <= 0) The<battle_soul>().GoToGameOver();

  Sound_Play(snd_hurt);
  krtime = krtime == 0 ? 1 : 0;
  damage = false;
}

// Shows the queued texts one at a time, each after the typer of the one before is gone. With auto
// end off, an empty queue leaves the state as it is until Battle_EndDialog is called.
void battle::StepDialog() {
  if (_dialog[0]) return;
  if (!Dialog_IsEmpty()) {
    Battle_SetDialog(Dialog_Get() + "{pause}{end}");
  } else if (_dialog_auto_end) {
    Battle_EndDialog();
  }
}

void battle::StepTurnPreparation() {
  if (!_dialog_enemy_auto_end || Instance_Exists<battle_dialog_enemy>()) return;
  if (!Battle_IsBoardTransforming()) Battle_EndTurnPreparation();
}

// A time of 3 is counted down in three steps and the fourth ends the turn. kEndlessTurn is
// negative and matches neither branch.
void battle::StepTurn() {
  if (_turn_time > 0) {
    --_turn_time;
  } else if (_turn_time == 0) {
    Battle_EndTurn();
  }
}

void battle::StepBoardReset() {
  if (Battle_IsBoardTransforming()) return;
  // Sent before the state changes, so enemies still see BoardReset here.
  Battle_CallEnemyEvent(&battle_enemy::OnBoardResetEnd);
  Battle_GotoNextState();
}

void battle::StepOver() {
  if (!_dialog[0]) Battle_End();
}

// Skips the usual cycle. The next state is Over too, so a later Battle_GotoNextState cannot leave
// it. StepOver has already had its place in this frame, so it first runs when the text below has
// been set.
void battle::Win() {
  Battle_SetState(BattleState::Over);
  Battle_SetNextState(BattleState::Over);
  BGM_Stop(BGM_SLOT_BATTLE);

  std::string text =
      RewardMacros() + "* You WON!&* You earned {insert EXP} EXP and {insert GOLD} GOLD.";
  if (PayRewards()) text += "&* Your LOVE increased.";
  Battle_SetDialog(text + "{pause}{end}");
}

}  // namespace mossgloom
