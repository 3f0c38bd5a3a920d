#include "fuzz/fuzz_target.h"

#include "runtime/control.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t count) {
  using namespace mossgloom;
  // A restart is much quicker than a new host, which loads every picture.
  static TestGame game({.empty_room = false});
  game.system = {1, *game.system.SaveArea()};
  game.window.messages.clear();
  game.sounds.clear();
  Game_Restart();
  game.Run();

  Fuzz(game, {bytes, count});
  return 0;
}
