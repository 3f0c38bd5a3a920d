/*
 * Steers the fight by tapping keys and reading the battle's state back after each tap, so the
 * tests need not know where the cursor stands. PlayOn carries the game from one menu to the next,
 * and the other functions start from that menu and choose something in it. Both loops are bounded
 * and end in Fatal, so a key or a fight that leads nowhere stops the test with a message.
 */
#include "fight/fight_keys.h"

#include "battle/presentation/battle_dialog_enemy.h"
#include "runtime/room.h"

namespace mossgloom {
namespace {

void TapUntil(TestGame& game, int key, const std::function<bool()>& done) {
  for (int taps = 0; !done(); ++taps) {
    if (taps == 10) Fatal("Key {0} does not get there.", key);
    game.Tap(key);
  }
}

}  // namespace

void PlayOn(TestGame& game, const std::function<bool()>& stop) {
  for (int round = 0; round < 10000; ++round) {
    // The conditions are tested before any key is pressed, so a `stop` that already holds returns
    // at once without a tap.
    if (Room_Current() != room_battle || Battle_GetState() == BattleState::Menu || stop()) return;
    if (KestroSpeaks() || Battle_GetState() == BattleState::Dialog) {
      // X and Z take turns from round to round while there is something to read.
      game.Tap(round % 2 == 0 ? 'X' : 'Z');
    } else {
      game.Skip(1);
    }
  }
  Fatal("The fight is stuck at turn number {0}.", Battle_GetTurnNumber());
}

bool KestroSpeaks() { return Instance_Exists<battle_dialog_enemy>(); }

std::string Speech() { return The<battle_dialog_enemy>().text; }

void OpenButton(TestGame& game, BattleButton button) {
  TapUntil(game, kKeyRight, [&] { return Battle_GetMenuChoiceButton() == button; });
  game.Tap('Z');
}

void Strike(TestGame& game) {
  OpenButton(game, BattleButton::Fight);
  game.Tap('Z');
  game.Skip(40);
  game.Tap('Z');
}

void Fight(TestGame& game) {
  Strike(game);
  // Strike returns during the animation; the state leaves Menu once that is over.
  game.RunUntil([] { return Battle_GetState() != BattleState::Menu; });
}

void Act(TestGame& game, battle_enemy_test::Action action) {
  OpenButton(game, BattleButton::Act);
  game.Tap('Z');
  // The list has two columns: check and skip, and flirt under check.
  TapUntil(game, Battle_GetMenuChoiceAction() == battle_enemy_test::kSkip ? kKeyLeft : kKeyUp,
           [] { return Battle_GetMenuChoiceAction() == battle_enemy_test::kCheck; });
  // Going by way of check makes the path the same from any starting place: from flirt to skip, for
  // example, it is up and then right.
  TapUntil(game, action == battle_enemy_test::kSkip ? kKeyRight : kKeyDown,
           [&] { return Battle_GetMenuChoiceAction() == action; });
  game.Tap('Z');
}

void Spare(TestGame& game) {
  OpenButton(game, BattleButton::Mercy);
  game.Tap('Z');
}

}  // namespace mossgloom
