// Playing the fight's menus as a player does: by keys alone.
#pragma once

#include "support/test_fight.h"

namespace mossgloom {

/// Reads whatever is said and stands still through whatever is thrown, until the buttons are back,
/// the battle room is left or `stop` holds.
void PlayOn(
    TestGame& game, const std::function<bool()>& stop = [] { return false; });
/// As a `stop`.
bool KestroSpeaks();
/// The whole text of her bubble.
std::string Speech();

// Each starts at the four buttons.
void OpenButton(TestGame& game, BattleButton button);
/// Leaves the game in the attack's animation.
void Strike(TestGame& game);
void Fight(TestGame& game);
void Act(TestGame& game, battle_enemy_test::Action action);
void Spare(TestGame& game);

}  // namespace mossgloom
