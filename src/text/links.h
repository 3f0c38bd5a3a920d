// What texts need from the folders above them. The app connects these; the defaults do nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/asset_ids.h"
#include "runtime/service.h"
#include "text/markup/markup_value.h"

namespace mossgloom {

/// Where the player character stands, which decides where the dialog box goes.
struct PlayerStance {
  double y = 0;
  double sprite_height = 0;
};

/// A function that {script} may call, by its name or by its place in the list.
struct MarkupScript {
  std::string name;
  std::function<void(const MarkupArgs&)> run;
};

/// Reached with `Service<TextLinks>()`.
struct TextLinks {
  // Every overworld character with that `char_id`. A direction is 0, 90, 180 or 270.
  std::function<void(int char_id, bool talking)> set_char_talking = [](int, bool) {};
  std::function<void(int char_id, int dir)> set_char_dir = [](int, int) {};
  std::function<void(int char_id, int dir, int frames)> set_char_move = [](int, int, int) {};

  // The player character, when there is one.
  std::function<std::optional<PlayerStance>()> player_stance = [] { return std::nullopt; };
  std::function<void(bool)> set_player_moveable = [](bool) {};
  std::function<void(bool)> set_player_moveable_dialog = [](bool) {};

  // The enemy's `tou` and `shen`.
  std::function<void(SpriteId)> set_enemy_head = [](SpriteId) {};
  std::function<void(SpriteId)> set_enemy_body = [](SpriteId) {};

  // The battle.
  std::function<std::optional<double>()> board_top = [] { return std::nullopt; };
  std::function<bool()> is_item_menu = [] { return false; };

  std::vector<MarkupScript> scripts;
};

}  // namespace mossgloom
