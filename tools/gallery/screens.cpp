// The screens outside the fight, each reached by keys from a new game, as a player would.
#include "battle/souls/battle_soul.h"
#include "core/player/player.h"
#include "core/storage/flags.h"
#include "core/storage/storages.h"
#include "gallery/gallery.h"
#include "gallery/sheet.h"
#include "overworld/characters/char_player.h"
#include "overworld/title/logo.h"
#include "overworld/title/menu.h"
#include "overworld/windows/ui_box.h"
#include "overworld/windows/ui_save.h"
#include "runtime/room.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

// Allows the game 2000 frames at most. A state that never comes ends in Fatal, naming what was
// awaited, and not in a picture of something else.
void Await(TestGame& game, const std::function<bool()>& done, std::string_view what) {
  if (game.RunUntil(done, 2000) < 0) Fatal("The gallery waited in vain for {0}.", what);
}

// Goes on for another 30 once the room is current, so that the keys a caller taps next do not fall
// on the room's very first frame.
void AwaitRoom(TestGame& game, RoomId room) {
  Await(
      game, [=] { return Room_Current() == room; }, Room_Name(room));
  game.Skip(30);
}

// Works from any point that leads to the splash by itself, so it serves a new game as well as one
// that F2 has sent back.
void PassTheSplash(TestGame& game) {
  AwaitRoom(game, room_logo);
  game.Tap('Z');
  AwaitRoom(game, room_menu);
}

/// From the title to the grid, with a name typed and the cursor on B.
void Name(TestGame& game) {
  PassTheSplash(game);
  game.Tap('Z');
  // Written straight into the menu, which saves picking each letter on the grid.
  The<menu>()._naming_name = "Fern";
  game.Tap(kKeyRight);
}

// Jumps to the room at once, whereas AwaitRoom waits for the game to get there by itself.
void Enter(TestGame& game, RoomId room) {
  game.GoTo(room);
  game.Skip(30);
}

void OpenMenu(TestGame& game, std::initializer_list<int> keys) {
  Enter(game, room_area_0);
  game.Tap('C');
  game.Tap(keys);
}

template <class T>
void Open(TestGame& game) {
  Enter(game, room_area_0);
  Instance_Create<T>();
  game.Run(3);
}

void OpenShop(TestGame& game, std::initializer_list<int> keys) {
  Enter(game, room_shop);
  game.Tap(keys);
  game.Skip(60);
}

// The name becomes that of the file, so it must differ from the others here and from the sheets
// that DrawFight saves into the same folder. The picture is taken right after `reach` returns,
// which must therefore leave the screen showing.
struct Screen {
  const char* name;
  std::function<void(TestGame&)> reach;
};

const Screen kScreens[] = {
    {"splash",
     [](TestGame& game) {
       Await(
           game, [] { return The<logo>()._hint; }, "the hint");
     }},
    {"title", PassTheSplash},
    {"naming", Name},
    {"name_confirmation",
     [](TestGame& game) {
       Name(game);
       // Counted from B, where Name leaves the cursor; if that changes, these keys land elsewhere.
       game.Tap({kKeyUp, kKeyRight, kKeyRight, 'Z'});
       game.Skip(120);
     }},
    {"continue",
     [](TestGame& game) {
       Enter(game, room_area_0);
       // The name and the time have to be set before the save, and the save made before F2 leads
       // back to the splash, so that the title then finds a game to continue.
       Player_SetName("Fern");
       Storage_SetStaticFlag("time", 62 * 60 + 5);
       if (!Storage_SaveGame()) Fatal("The game cannot be saved.");
       game.Tap(kKeyF2);
       PassTheSplash(game);
     }},
    {"game_over",
     [](TestGame& game) {
       game.GoTo(room_battle);
       // Health is emptied only once the soul exists, so that the fight itself leads to the game
       // over room.
       Await(game, Instance_Exists<battle_soul>, "the soul");
       Player_SetHp(0);
       AwaitRoom(game, room_gameover);
       game.Skip(450);
     }},
    {"hall",
     [](TestGame& game) {
       PassTheSplash(game);
       game.Tap({kKeyDown, 'Z'});
       AwaitRoom(game, room_settings);
     }},
    {"room_area_0", [](TestGame& game) { Enter(game, room_area_0); }},
    {"menu_items", [](TestGame& game) { OpenMenu(game, {'Z'}); }},
    {"menu_stats",
     [](TestGame& game) {
       OpenMenu(game, {kKeyDown, 'Z'});
     }},
    {"menu_phone",
     [](TestGame& game) {
       OpenMenu(game, {kKeyDown, kKeyDown, 'Z'});
     }},
    {"save", Open<ui_save>},
    {"box",
     [](TestGame& game) {
       Open<ui_box>(game);
       game.Tap('Z');
     }},
    {"shop_buy", [](TestGame& game) { OpenShop(game, {'Z'}); }},
    {"shop_sell",
     [](TestGame& game) {
       OpenShop(game, {kKeyDown, 'Z'});
     }},
    {"shop_talk",
     [](TestGame& game) {
       OpenShop(game, {kKeyDown, kKeyDown, 'Z'});
     }},
    {"dialog_tolv",
     [](TestGame& game) {
       Enter(game, room_area_0);
       // Holding up walks the player from here and leaves them facing up, and the key is let go
       // before Z starts the talk.
       The<char_player>().SetPosition({196, 232});
       game.Hold(kKeyUp);
       game.Skip(40);
       game.Release(kKeyUp);
       game.Tap('Z');
       game.Skip(90);
     }},
};

}  // namespace

void DrawScreens(const std::string& folder) {
  for (const Screen& screen : kScreens) {
    // A new game for each screen, so that nothing one of them did carries over in the running game
    // to the next.
    TestGame game({.render = true, .empty_room = false});
    screen.reach(game);
    Save(game.Capture(), folder, screen.name);
  }
}

}  // namespace mossgloom
