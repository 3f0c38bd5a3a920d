// What the battle needs from the folders above it. The app connects these; the defaults do nothing.
#pragma once

#include <functional>

#include "runtime/objects/instance.h"
#include "runtime/service.h"

namespace mossgloom {

/// Reached with `Service<BattleLinks>()`.
struct BattleLinks {
  /// Defines this game's encounters, when the registry is made.
  std::function<void()> encounter_custom = [] {};

  // This game's enemy.
  /// A turn is ending: it forgets what the player chose in the menu before it.
  std::function<void()> forget_menu_choice = [] {};
  std::function<bool()> enemy_removes_rings = [] { return false; };

  // The overworld's player character, for the transition into a battle.
  /// Null when the room has none.
  std::function<Instance*()> player = [] { return nullptr; };
  std::function<void(bool)> set_player_moveable_encounter = [](bool) {};
};

}  // namespace mossgloom
