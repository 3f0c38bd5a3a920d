// playthrough SEED [FILE]: wins the fight by keys alone, and writes a winning run's keys to FILE.
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <utility>

#include "playthrough/player.h"
#include "playthrough/run.h"

namespace mossgloom {
namespace {

struct Wounds {
  int hp_lost = 0;
  std::vector<int> frames;
};

/// Plays the keys in a new game that is never rewound, so that the verdict owes nothing to the
/// search. Prints what each turn cost, and returns the last sight.
Sight Replay(const KeyScript& script) {
  Run run(script.seed);
  std::map<int, Wounds> turns;
  Sight sight = run.Look();
  // A turn is known by the number that it began with: one of them sets the number for a while.
  int turn = 0;
  bool in_turn = false;
  for (const Keys keys : script.frames) {
    const bool was_in_turn = std::exchange(in_turn, sight.state == BattleState::Turn);
    if (in_turn && !was_in_turn) turn = sight.turn_number + 1;
    run.Play(keys);
    const Sight before = std::exchange(sight, run.Look());
    if (turn == 0) continue;
    turns[turn].hp_lost += sight.hp_lost - before.hp_lost;
    if (sight.hp_lost > before.hp_lost) turns[turn].frames.push_back(before.turn_frame);
  }
  for (const auto& [number, wounds] : turns) {
    fmt::print("turn {0} hp_lost {1}", number, wounds.hp_lost);
    if (wounds.hp_lost > 0) fmt::print(" in frames {0}", fmt::join(wounds.frames, " "));
    fmt::print("\n");
  }
  return sight;
}

bool ParseSeed(std::string_view text, std::uint32_t& seed) {
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), seed);
  return error == std::errc() && stop == text.end();
}

int Main(std::span<char*> arguments) {
  std::uint32_t seed = 0;
  if (arguments.empty() || arguments.size() > 2 || !ParseSeed(arguments[0], seed)) {
    fmt::print(stderr, "usage: playthrough SEED [FILE]\n");
    return 2;
  }
  const KeyScript script = FindKeys(seed);
  const Sight last = Replay(script);
  const bool won = last.scene == Scene::EndScreen;
  if (won && arguments.size() == 2 && !(std::ofstream(arguments[1]) << script.Format()).flush()) {
    fmt::print(stderr, "Cannot write {0}.\n", arguments[1]);
    return 2;
  }
  fmt::print("{0} {1} hp_lost {2}\n", won ? "won" : "lost", seed, last.hp_lost);
  return won ? 0 : 1;
}

}  // namespace
}  // namespace mossgloom

int main(int count, char** arguments) {
  const int status = mossgloom::Main({arguments + 1, arguments + count});
  std::fflush(stdout);
  std::_Exit(status);  // see rewind.h
}
