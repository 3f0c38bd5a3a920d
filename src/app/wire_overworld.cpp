/*
 * Registers the overworld's object types and hands the core, text and battle code their ways to
 * reach the shop, the characters and the player. Characters are found by number and the player by
 * type, both at the time of the call, so rooms may come and go between calls. The setters for the
 * player's movement all go through one helper, each bound to a lock of its own.
 */
#include "app/set_up.h"
#include "battle/links.h"
#include "core/links.h"
#include "overworld/characters/char_box.h"
#include "overworld/characters/char_player.h"
#include "overworld/characters/char_sign.h"
#include "overworld/markers.h"
#include "overworld/shop/shop.h"
#include "overworld/title/logo.h"
#include "overworld/title/menu.h"
#include "overworld/triggers/passages.h"
#include "runtime/objects/instances.h"
#include "text/links.h"

namespace mossgloom {
namespace {

// Characters that share a number all receive the action; a number that nobody has is silently
// ignored.
void ForEachCharacter(int char_id, const std::function<void(character&)>& action) {
  for (character& it : Instance_All<character>()) {
    if (it.char_id == char_id) action(it);
  }
}

// The returned function keeps the lock it was made for, so its caller passes just the new value
// and cannot touch another lock by mistake.
std::function<void(bool)> LockSetter(char_player::Lock lock) {
  return [lock](bool value) { char_player::SetMoveable(lock, value); };
}

void LinkTexts(TextLinks& links) {
  links.set_char_talking = [](int id, bool talking) {
    ForEachCharacter(id, [=](character& it) { it.talking = talking; });
  };
  links.set_char_dir = [](int id, int dir) {
    ForEachCharacter(id, [=](character& it) { it.dir = Facing{dir}; });
  };
  // Writes the entry for the given direction alone; frames set for other directions stay.
  links.set_char_move = [](int id, int dir, int frames) {
    ForEachCharacter(id, [=](character& it) { it.move[Facing{dir}] = frames; });
  };
  // No value means that there is no player, which a stance at y 0 could not tell apart from a real
  // one.
  links.player_stance = []() -> std::optional<PlayerStance> {
    const char_player* player = Instance_First<char_player>();
    if (!player) return std::nullopt;
    return PlayerStance{.y = player->y, .sprite_height = player->SpriteHeight()};
  };
  links.set_player_moveable = LockSetter(&char_player::moveable);
  links.set_player_moveable_dialog = LockSetter(&char_player::_moveable_dialog);
}

void LinkBattles(BattleLinks& links) {
  // Stores the lookup itself, not its result: at this point no room has been made.
  links.player = Instance_First<char_player>;
  links.set_player_moveable_encounter = LockSetter(&char_player::_moveable_encounter);
}

}  // namespace

void WireOverworld() {
  Object_Register<logo, menu, hint_bgm, hint_border, hint_half_size, hint_landmark>();
  Object_Register<char_player, char_sign, char_tolv, char_save, char_box>();
  Object_Register<trigger, trigger_warp, trigger_shop, shop>();

  Service<CoreLinks>().shop_init = Shop_Init;
  LinkTexts(Service<TextLinks>());
  LinkBattles(Service<BattleLinks>());
}

}  // namespace mossgloom
