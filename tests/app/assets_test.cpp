// The asset folder and the names that the game uses must agree, and all of it must work.
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "platform/audio/loopback.h"
#include "platform/backends.h"
#include "runtime/assets/assets.h"
#include "runtime/room.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// The files of the asset folder that no asset's name stands for.
std::set<fs::path> UnnamedFiles(const Assets& assets) {
  const fs::path root = FindAssetFolder();
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files.insert(entry.path());
  }
  const auto strike_off = [&](const auto& table, const char* folder, const char* ending) {
    for (const auto id : table.Ids()) files.erase((root / folder / table.Name(id)) += ending);
  };
  strike_off(assets.sprites, "sprites", ".json");
  strike_off(assets.sprites, "sprites", ".png");
  strike_off(assets.fonts, "fonts", ".json");
  strike_off(assets.rooms, "rooms", ".json");
  strike_off(assets.shaders, "shaders", ".glsl");
  strike_off(assets.curves, "curves", ".json");
  for (const SoundId sound : assets.sounds.Ids()) files.erase(assets.sounds[sound].path);
  return files;
}

// The code names assets by enumerators only, and a game reads the files of them all as it starts.
// A room's objects, and the names in their settings, are looked up as it is entered. Whatever is
// missing or damaged is a fatal error.
TEST(Assets, EveryNameHasItsFilesAndEveryFileItsName) {
  const Loopback mixer = MakeLoopback(44100);
  TestGame game({.render = true, .audio = mixer.device.get()});
  const Assets& assets = CurrentAssets();
  EXPECT_THAT(UnnamedFiles(assets), IsEmpty());

  for (const RoomId room : assets.rooms.Ids()) {
    if (room == room_start) continue;  // the game has been through it already
    SCOPED_TRACE(Room_Name(room));
    game.GoTo(room);
    game.Run(2);
    EXPECT_EQ(Room_Current(), room);
    EXPECT_THAT(game.window.messages, IsEmpty());
  }
}

}  // namespace
}  // namespace mossgloom
