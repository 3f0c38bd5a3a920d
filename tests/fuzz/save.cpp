// Any bytes as the saved game and its summary: shown on the title, continued, and played a little.
#include <filesystem>
#include <fstream>

#include "core/storage/storages.h"
#include "fuzz/fuzz_target.h"

namespace mossgloom {

void Fuzz(TestGame& game, const std::string& input) {
  for (const Storage* storage : {&Storage_GetStatic(), &Storage_GetInfo(), &Storage_GetDynamic()}) {
    const std::filesystem::path file = *game.system.SaveArea() + storage->GetFilePath().value();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << input;
  }

  Storage& storage = Storage_GetStatic();
  const std::string before = storage.SerializeToJson();
  const bool loaded = Storage_LoadGame();
  const std::string after = storage.SerializeToJson();
  if (!loaded) {
    Require(after == before, "a save that is refused changes nothing");
    Require(!game.window.messages.empty(), "the player hears of a save that is refused");
  } else {
    Require(storage.DeserializeFromJson(after) && storage.SerializeToJson() == after,
            "what was loaded can be saved and loaded again");
  }

  game.GoTo(room_menu);
  game.Tap('Z');
  if (loaded)
    game.Tap({'C', kKeyDown, 'Z', 'X', kKeyUp, 'Z', 'Z', 'Z'});  // the stats, then an item
}

}  // namespace mossgloom
