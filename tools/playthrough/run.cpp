/*
 * Drives the headless game one frame at a time and turns its objects into plain values. State is
 * made in the game's memory, so a Snapshot rewinds the count of lost HP along with the game, while
 * a Run itself holds only the pointer. Calls into the game are made under a GameMemoryScope; Look
 * returns a Sight by value, so nothing made there has to outlive the scope.
 */
#include "playthrough/run.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/battle_turn.h"
#include "battle/presentation/battle_dialog_enemy.h"
#include "core/items/items.h"
#include "core/player/player.h"
#include "playthrough/rewind.h"
#include "runtime/room.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

Scene CurrentScene() {
  const RoomId room = Room_Current();
  if (room == room_logo) return Scene::Splash;
  if (room == room_menu) return Scene::Title;
  if (room == room_gameover) return Scene::GameOver;
  if (room != room_battle) return Scene::Other;
  return IsEndScreenShown() ? Scene::EndScreen : Scene::Fight;
}

SoulSight LookAtSoul() {
  const battle_soul& soul = The<battle_soul>();
  SoulSight sight{.position = soul.Position(), .steered = soul.IsSteered()};
  // Without a blue soul the falling fields keep their defaults, and MovesOf then drops no arrow.
  if (const auto* blue = Instance_First<battle_soul_blue>()) {
    sight.falls = true;
    sight.gravity = blue->dir;
    sight.fall_speed = blue->move;
    sight.jump = blue->jump_state;
    sight.has_air_jump = blue->canying && !blue->CD;
  }
  return sight;
}

}  // namespace

struct Run::State {
  TestGame game;
  double hp_lost = 0;
};

Run::Run(std::uint32_t seed) {
  const GameMemoryScope scope;
  _state = new State{TestGame({.seed = seed, .empty_room = false})};
}

Run::~Run() {
  const GameMemoryScope scope;
  delete _state;
}

void Run::Play(Keys keys) {
  const GameMemoryScope scope;
  TestGame& game = _state->game;
  const double hp = Player_GetHp();
  HoldOnly(game, keys);
  game.Skip(1);
  game.sounds.clear();
  // Counts drops only: from 40 to 37 adds 3, and healing back to 47 adds nothing. Healing and harm
  // within one frame are netted.
  _state->hp_lost += std::max(0.0, hp - Player_GetHp());
}

void Run::Play(std::span<const Keys> frames) {
  for (const Keys keys : frames) Play(keys);
}

Sight Run::Look() const {
  const GameMemoryScope scope;
  Sight sight{
      .scene = CurrentScene(), .hp = ToInt(Player_GetHp()), .hp_lost = ToInt(_state->hp_lost)};
  // Elsewhere the fight's fields keep their defaults; the end screen shares this room, so its
  // sight is filled in too.
  if (Room_Current() != room_battle) return sight;

  sight.state = Battle_GetState();
  sight.menu = Battle_GetMenu();
  sight.button = Battle_GetMenuChoiceButton();
  sight.turn_number = Battle_GetTurnNumber();
  if (const auto* turn = Instance_First<battle_turn>()) sight.turn_frame = turn->time;
  sight.speech = Instance_Exists<battle_dialog_enemy>();
  sight.items = Item_GetInventoryItems().GetCount();
  sight.hit = The<battle>().damage;
  sight.soul = LookAtSoul();
  return sight;
}

}  // namespace mossgloom
