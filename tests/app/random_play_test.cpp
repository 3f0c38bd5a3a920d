// The whole game under random keys and touches. The sanitizers find what goes wrong in memory, a
// fatal error fails its round, and a hang runs into the time limit. A round depends on its number
// alone.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/random_player.h"
#include "core/player/player.h"
#include "core/storage/storages.h"
#include "overworld/characters/char_player.h"
#include "overworld/triggers/trigger.h"
#include "runtime/room.h"
#include "support/soak.h"
#include "support/test_fight.h"

/// Null without AddressSanitizer.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace mossgloom {
namespace {

using testing::IsSupersetOf;

// InTheOverworld counts on room_area_0 standing at index 6.
constexpr RoomId kRooms[] = {room_logo,     room_menu, room_battle, room_gameover,
                             room_settings, room_shop, room_area_0};
constexpr int kTurnNumbers[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 81};
constexpr int kRoomCount = std::size(kRooms), kTurnCount = std::size(kTurnNumbers);

/// A random walk would seldom find the characters and the doors.
void StandBeforeSomething(RandomPlayer& player) {
  char_player* dovra = Instance_First<char_player>();
  if (!dovra || !dovra->IsMoveable()) return;
  std::vector<Vec2> spots;
  for (const character& it : Instance_All<character>()) {
    if (&it != dovra) spots.push_back(it.Position() + Vec2{0, 12});
  }
  for (const trigger& it : Instance_All<trigger>()) spots.push_back(it.Position() + Vec2{10, 0});
  dovra->SetPosition(player.AnyOf(spots));
  dovra->dir = Facing{90};
}

void MakeStatsAbsurd(RandomPlayer& player) {
  // 3e9 is past a 32-bit int, 2^53 is where doubles stop holding every whole number, and 1e-300 is
  // not zero but truncates to it.
  constexpr double kNumbers[] = {0,   1,    -1,  0.5,  1e-300, 20,     21,
                                 999, -999, 3e9, -3e9, 0x1p53, -0x1p53};
  const std::string texts[] = {"",    "{end}", "`}{\\", "苔&苔", std::string(1000, 'W'),
                               "tea", "stick", "world", "shop",  "battle_menu_fight"};
  for (const char* key : {"lv", "exp", "gold", "hp", "hp_max", "atk", "atk_item", "def", "def_item",
                          "spd", "spd_item", "inv", "inv_item", "kills", "kr", "plot", "time"}) {
    // About a third of the keys change each time, so odd values also meet ordinary ones.
    if (player.Below(3) == 0) Storage_SetStaticFlag(key, player.AnyOf(kNumbers));
  }
  for (const char* key : {"name", "item_weapon", "item_armor", "battle_menu_fight_obj"}) {
    if (player.Below(3) == 0) Storage_SetStaticFlag(key, player.AnyOf(texts));
  }
}

// The full save comes first; then only the room is changed and the static storage written once
// more. A failed assertion leaves just this function, not its caller.
void SaveInRoom(std::string_view room) {
  ASSERT_TRUE(Storage_SaveGame());
  Storage_SetStaticFlag("room", room);
  ASSERT_TRUE(Storage_GetStatic().SaveToFile());
}

// Each test gets a fresh fixture, so `seen` gathers over all rounds of one test: the tests check
// it for what play has reached, and TearDown prints it.
class RandomPlay : public testing::Test {
 protected:
  void TearDown() override {
    fmt::print("frames {0}, pictures {1}, restarts {2}\n", seen.frames, seen.pictures,
               seen.restarts);
    for (const auto& [room, frames] : seen.frames_by_room) fmt::print("  {0} {1}\n", room, frames);
    fmt::print("  {0} object types: {1}\n", seen.types.size(), fmt::join(seen.types, " "));
  }

  void PlayRounds(int count, const std::function<void(std::uint32_t round)>& play) {
    // An exception fails its own round, and the next still runs.
    for (int round = 0; round < count; ++round) EXPECT_NO_THROW(play(round)) << "round " << round;
  }

  void PlayRoom(std::uint32_t round, bool render) {
    TestGame game({.seed = round, .render = render});
    // Seven rooms against two tempers: room_area_0 is played wild in round 6 and calm in round 13,
    // so 14 rounds give every pair.
    RandomPlayer player(game, round, round % 2 == 0 ? Temper::Wild : Temper::Calm, seen);
    player.frames_per_picture = render ? 20 : 0;
    Player_SetGold(player.Below(300));
    game.GoTo(kRooms[round % kRoomCount]);
    for (int visit = 0; visit < 6; ++visit) {
      StandBeforeSomething(player);
      player.Play(200);
    }
  }

  /// With a player who cannot die, up to the turn's end or a limit, and a little into the menu.
  void PlayTurn(std::uint32_t round, bool render, int limit) {
    TestFight game({.seed = round, .render = render});
    // With 22 turns, round % 2 alone would give a turn the same temper on every lap. Adding the
    // lap flips it: index 3 is wild in round 3 and calm in round 25, where 25 + 1 is even.
    const bool calm = (round + round / kTurnCount) % 2 == 0;
    RandomPlayer player(game, round, calm ? Temper::Calm : Temper::Wild, seen);
    player.frames_per_picture = render ? 20 : 0;
    game.StartTurn(kTurnNumbers[round % kTurnCount]);
    // The type is kept because the turn's instance is gone at the end; playing one frame at a time
    // lets the loop notice that.
    const ObjectType& turn = The<battle_turn>().GetType();
    for (int frame = 0; frame < limit && Instance_All(turn).First(); ++frame) player.Play(1);
    player.Play(200);
  }

  /// From a menu in the middle of the fight, which few such saves would live to see.
  void PlayAbsurdFight(std::uint32_t round, bool render) {
    TestFight game({.seed = round, .render = render});
    RandomPlayer player(game, round, Temper::Calm, seen);
    player.frames_per_picture = render ? 20 : 0;
    game.OpenMenu(1 + player.Below(20));
    // PlayTurn leaves test_medic in place; here it goes before the stats are changed, so it has no
    // part in what follows.
    Instance_DestroyAll<test_medic>();
    MakeStatsAbsurd(player);
    player.Play(600);
  }

  Coverage seen;
};

TEST_F(RandomPlay, FromEveryRoom) {
  PlayRounds(SoakSize(2, 36) * kRoomCount, [&](auto round) { PlayRoom(round, false); });
  // Rounds that got nowhere would pass too, so the test also asks that random keys have led to a
  // restart.
  EXPECT_GT(seen.restarts, 0);
}

TEST_F(RandomPlay, InTheOverworld) {
  PlayRounds(SoakSize(20, 200), [&](auto round) { PlayRoom(round * kRoomCount + 6, false); });
  EXPECT_THAT(seen.types, IsSupersetOf({"ui_dialog", "ui_menu", "ui_save", "ui_box", "shop"}));
}

TEST_F(RandomPlay, InEveryTurn) {
  // A whole multiple of the 22 turns, so that each is played equally often.
  PlayRounds(SoakSize(1, 10) * kTurnCount,
             [&](auto round) { PlayTurn(round, false, SoakSize(300, 8000)); });
  for (int turn = 1; turn <= 21; ++turn) {
    EXPECT_TRUE(seen.types.contains(fmt::format("battle_turn_{0}", turn))) << turn;
  }
}

TEST_F(RandomPlay, FromAbsurdSaves) {
  // Eleven names, an odd number, so a second lap swaps the tempers. The last is no room's name,
  // which puts a bad room into the save.
  constexpr std::string_view kRoomNames[] = {
      "room_area_0", "room_battle", "room_shop",     "room_area_0", "room_battle", "room_settings",
      "room_start",  "room_logo",   "room_gameover", "room_menu",   "{end}"};
  PlayRounds(SoakSize(1, 16) * std::ssize(kRoomNames), [&](std::uint32_t round) {
    TestGame game({.seed = round});
    RandomPlayer player(game, round, round % 2 == 0 ? Temper::Calm : Temper::Wild, seen);
    // Done before SaveInRoom, so that the restart finds these values in the save.
    MakeStatsAbsurd(player);
    SaveInRoom(kRoomNames[round % std::size(kRoomNames)]);
    game.Tap({kKeyF2, 'Z', 'Z'});  // restart, leave the splash, continue
    for (int visit = 0; visit < 5; ++visit) {
      player.Play(200);
      StandBeforeSomething(player);
    }
  });
  PlayRounds(SoakSize(10, 150), [&](auto round) { PlayAbsurdFight(round, false); });
  EXPECT_THAT(seen.types, IsSupersetOf({"battle", "shop", "char_player"}));
}

TEST_F(RandomPlay, ThroughTheRenderer) {
  // The larger size, 14, gives each room both tempers; the smaller covers the first three rooms.
  PlayRounds(SoakSize(3, 2 * kRoomCount), [&](auto round) { PlayRoom(round, true); });
  PlayRounds(SoakSize(2, kTurnCount), [&](auto round) { PlayTurn(round, true, 600); });
  PlayRounds(SoakSize(1, 15), [&](auto round) { PlayAbsurdFight(round, true); });
  EXPECT_GT(seen.pictures, 0);
}

TEST_F(RandomPlay, MemoryStaysFlatOverRestarts) {
  if (!__sanitizer_get_current_allocated_bytes) GTEST_SKIP() << "AddressSanitizer counts the bytes";
  TestGame game;  // headless: a graphics driver grows pools of its own
  // The same play each time, so that only the first few put new glyphs into the caches.
  const auto play_and_restart = [&] {
    // The system is replaced and only its save area carried over, so that each run begins alike.
    game.system = {1, *game.system.SaveArea()};
    for (const RoomId room : {room_menu, room_area_0, room_shop, room_battle}) {
      game.GoTo(room);
      RandomPlayer(game, 1, Temper::Calm, seen).Play(40);
      // Keys still held by the random player would otherwise carry over into the next room.
      game.window.events.emplace_back(&InputDevices::ReleasePhysical);
      game.Run();
    }
    game.Tap(kKeyF2);
    seen.restarts += Room_Current() == room_logo;
    // Left to grow from run to run, these records would count as heap bytes.
    game.system.log.clear();
    game.sounds.clear();
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
  };

  // Four runs fill the caches and the fifth sets the mark. Only the last reading is compared with
  // it, and it may be lower, so memory that comes and goes in between does not fail the test.
  for (int restart = 0; restart < 4; ++restart) play_and_restart();
  const long before = play_and_restart();
  const int restarts = SoakSize(20, 100);
  long after = 0;
  for (int restart = 0; restart < restarts; ++restart) after = play_and_restart();
  fmt::print("heap bytes {0}, and after {1} restarts {2}\n", before, restarts, after);
  EXPECT_LE(after, before);
}

}  // namespace
}  // namespace mossgloom
