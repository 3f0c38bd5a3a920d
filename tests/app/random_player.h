// A player who presses keys and touches the screen at random, and notes what came up.
#pragma once

#include <bitset>
#include <map>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "support/test_game.h"

namespace mossgloom {

struct Coverage {
  int frames = 0, pictures = 0, restarts = 0;
  std::map<std::string_view, int> frames_by_room;
  std::set<std::string_view> types;  ///< of every instance that was there after a frame
};

enum class Temper {
  Calm,  ///< keeps to the game's controls, and so stays in a scene long enough to finish it
  Wild,  ///< also uses the debug keys, F2, any other key and the window's size
};

class RandomPlayer {
 public:
  RandomPlayer(TestGame& game, std::uint32_t seed, Temper temper, Coverage& coverage)
      : _game(game), _random(seed), _temper(temper), _coverage(coverage) {}

  void Play(int frames);
  /// From 0 up to, but not including, `count`.
  int Below(std::size_t count) { return static_cast<int>(_random() % count); }
  template <class List>
  auto AnyOf(const List& list) {
    return list[Below(std::size(list))];
  }

  int frames_per_picture = 0;  ///< 0 for no pictures

 private:
  /// One way of playing, kept up for a second or a few. Evenly random keys would get nowhere.
  struct Mood {
    std::vector<int> tapped, held;
    bool touches = false;
  };

  bool OneIn(int chances) { return Below(chances) == 0; }
  void ChangeMood();
  void UseKeys();
  void Touch();
  void Upset();
  void SetKey(int key, bool down);
  void RunFrame();

  TestGame& _game;
  std::mt19937 _random;
  Temper _temper;
  Coverage& _coverage;
  Mood _mood;
  std::bitset<kKeyCount> _down;
};

}  // namespace mossgloom
