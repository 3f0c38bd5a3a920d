// What the core needs from the folders above it. The app connects these; the defaults do nothing.
#pragma once

#include <functional>
#include <string>

#include "runtime/objects/object_type.h"
#include "runtime/service.h"

namespace mossgloom {

/// Bonuses that last for one battle.
struct StatBonuses {
  double atk = 0, def = 0, spd = 0, inv = 0;
};

/// Reached with `Service<CoreLinks>()`.
struct CoreLinks {
  // Started and ended by the game controller.
  std::function<void()> shop_init = [] {};
  std::function<void()> encounter_init = [] {};
  std::function<void()> encounter_uninit = [] {};
  std::function<void()> dialog_init = [] {};
  std::function<void()> dialog_uninit = [] {};
  std::function<void()> create_captions = [] {};

  // What items say.
  std::function<void(const std::string&)> dialog_add = [](const std::string&) {};
  std::function<void()> dialog_start = [] {};

  // The battle.
  std::function<bool()> is_in_battle = [] { return false; };
  std::function<StatBonuses()> battle_bonuses = [] { return StatBonuses{}; };
  std::function<void()> request_karma_tick = [] {};
  const ObjectType* fight_panel_root = nullptr;
  const ObjectType* default_fight_panel = nullptr;

  /// The enemy's factor on the hurt that is being dealt; asking moves it on to the next one.
  std::function<double()> take_hurt_multiplier = [] { return 1.0; };
};

}  // namespace mossgloom
