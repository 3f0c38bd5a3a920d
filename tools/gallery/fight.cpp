// The recorded winning run, played twice: once to find the moments worth a picture, and once more
// through the renderer to take them.
#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "battle/battle_api.h"
#include "battle/battle_turn.h"
#include "battle/presentation/battle_dialog_enemy.h"
#include "gallery/gallery.h"
#include "gallery/sheet.h"
#include "runtime/room.h"
#include "support/key_script.h"
#include "support/test_fight.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

constexpr int kMenuTiles = 4, kSpeechTiles = 7;

/// A frame of the run, counted from 0, and the number to write on its picture.
struct Moment {
  int frame = 0;
  int label = 0;
};

/// The frames of each stretch in which something holds.
class Stretches {
 public:
  void Note(bool holds, Moment moment) {
    if (holds && !_holding) list.emplace_back();
    if (holds) list.back().push_back(moment);
    _holding = holds;
  }

  std::vector<std::vector<Moment>> list;

 private:
  bool _holding = false;
};

struct Course {
  std::map<int, std::vector<Moment>> turns;  ///< every frame of each turn, with the turn's time
  Stretches menus, speeches;                 ///< with the number of the turn that follows
  Moment end;
  std::string lost;  ///< where the run ends, unless on the end screen
};

/// As many as fit, spread evenly from the first to the last.
std::vector<Moment> Spread(const std::vector<Moment>& moments, int count) {
  if (std::ssize(moments) <= count) return moments;
  std::vector<Moment> spread;
  spread.reserve(count);
  for (int i = 0; i < count; ++i) {
    spread.push_back(moments[i * (std::ssize(moments) - 1) / (count - 1)]);
  }
  return spread;
}

/// The moments of a stretch just before confirm goes down: what the player saw as they chose.
std::vector<Moment> BeforeConfirms(const KeyScript& script, const std::vector<Moment>& stretch) {
  std::vector<Moment> chosen;
  for (const Moment& moment : stretch) {
    const int next = moment.frame + 1;
    if (next < std::ssize(script.frames) && script.frames[next] & kConfirmKey &&
        !(script.frames[moment.frame] & kConfirmKey)) {
      chosen.push_back(moment);
    }
  }
  return chosen;
}

KeyScript ReadWinningRun() {
  std::ifstream file(WINNING_RUN_FILE);
  if (!file) Fatal("Cannot read {0}.", WINNING_RUN_FILE);
  return KeyScript::Parse({std::istreambuf_iterator<char>(file), {}});
}

/// Plays the run without pictures, and notes where everything is.
Course Follow(const KeyScript& script) {
  TestGame game({.seed = script.seed, .empty_room = false});
  Course course;
  // A turn is known by the number that it began with: some change it for a while.
  int turn_number = 0;
  bool in_turn = false;
  for (int frame = 0; frame < std::ssize(script.frames); ++frame) {
    HoldOnly(game, script.frames[frame]);
    game.host.Frame(false);
    const bool battle = Room_Current() == room_battle;
    const int number = battle ? Battle_GetTurnNumber() + 1 : 0;
    const battle_turn* turn = battle ? Instance_First<battle_turn>() : nullptr;
    const bool was_in_turn = std::exchange(in_turn, turn && Battle_GetState() == BattleState::Turn);
    if (in_turn && !was_in_turn) turn_number = number;
    if (in_turn) course.turns[turn_number].push_back({frame, turn->time});
    course.menus.Note(battle && Battle_GetState() == BattleState::Menu, {frame, number});
    course.speeches.Note(Instance_Exists<battle_dialog_enemy>(), {frame, number});
    course.end = {frame, number};
  }
  if (Room_Current() != room_battle || !IsEndScreenShown()) {
    course.lost = fmt::format("{0}, in or after turn {1}", Room_Name(Room_Current()), turn_number);
  }
  return course;
}

/// Plays the run through the renderer, and shrinks the pictures of the frames asked for.
std::map<int, Image> Shoot(const KeyScript& script, const std::set<int>& wanted) {
  TestGame game({.seed = script.seed, .render = true, .empty_room = false});
  std::map<int, Image> tiles;
  for (int frame = 0; frame <= *wanted.rbegin(); ++frame) {
    HoldOnly(game, script.frames[frame]);
    const bool shown = wanted.contains(frame);
    game.host.Frame(shown);
    if (shown) tiles[frame] = Shrink(game.Picture());
  }
  return tiles;
}

}  // namespace

void DrawFight(const std::string& folder) {
  const KeyScript script = ReadWinningRun();
  const Course course = Follow(script);
  if (!course.lost.empty()) {
    fmt::print(stderr, "The recorded run no longer wins: it ends in {0}.\n", course.lost);
  }

  std::map<std::string, std::vector<Moment>> sheets;
  for (const auto& [number, frames] : course.turns) {
    sheets[fmt::format("turn_{0}", number)] = Spread(frames, kTilesPerSheet);
  }
  std::vector<Moment>& scenes = sheets["fight_menus_speech_end"];
  // One menu in the middle of the fight, page by page, and how it ends.
  const std::vector<Moment>& menu = course.menus.list.at(course.menus.list.size() / 2);
  scenes = BeforeConfirms(script, menu);
  scenes.push_back(menu.back());
  scenes = Spread(scenes, kMenuTiles);
  // The last page of speech bubbles from all over the fight.
  std::vector<Moment> speeches;
  for (const std::vector<Moment>& speech : course.speeches.list) {
    const std::vector<Moment> pages = BeforeConfirms(script, speech);
    speeches.push_back(pages.empty() ? speech.back() : pages.back());
  }
  for (const Moment& speech : Spread(speeches, kSpeechTiles)) scenes.push_back(speech);
  scenes.push_back(course.end);

  std::set<int> wanted;
  for (const auto& [name, moments] : sheets) {
    for (const Moment& moment : moments) wanted.insert(moment.frame);
  }
  const std::map<int, Image> tiles = Shoot(script, wanted);
  for (const auto& [name, moments] : sheets) {
    std::vector<Image> labelled;
    for (const Moment& moment : moments) {
      labelled.push_back(tiles.at(moment.frame));
      Label(labelled.back(), moment.label);
    }
    Save(Sheet(labelled), folder, name);
  }
}

}  // namespace mossgloom
