// A game in which the overworld is played by keys, and its windows are read like a player would.
#pragma once

#include <gmock/gmock.h>

#include "core/items/items.h"
#include "core/player/player.h"
#include "overworld/characters/char_player.h"
#include "runtime/room.h"
#include "support/test_game.h"
#include "text/ui_dialog.h"

namespace mossgloom {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline char_player& Player() { return The<char_player>(); }
inline std::vector<std::string> Items() { return Item_GetInventoryItems().GetRawArray(); }

/// What has been typed, without its spaces and line breaks; a bar follows each typer's text.
inline std::string Shown() {
  std::string shown;
  for (const text_typer& typer : Instance_All<text_typer>()) {
    for (const Handle<text_single>& glyph : typer._list_inst) shown += glyph->text;
    shown += '|';
  }
  return shown;
}

class OverworldGame : public TestGame {
 public:
  using TestGame::TestGame;

  /// A player in an empty room, facing down.
  char_player& AddPlayer() { return Instance_Create<char_player>(100, 100); }

  /// A T right in front of that player.
  template <class T>
  T& AddInFront() {
    return Instance_Create<T>(100, 115);
  }

  /// Presses the keys in the same frame.
  void TapTogether(std::initializer_list<int> keys) {
    for (const int key : keys) Hold(key);
    Run();
    for (const int key : keys) Release(key);
    Run();
  }

  /// Holds a key until something happens, and lets the last stride run out.
  void HoldUntil(int key, const std::function<bool()>& done) {
    Hold(key);
    EXPECT_NE(RunUntil(done, 600), -1) << "holding key " << key;
    Release(key);
    Skip(2);
  }

  /// Walks to within a stride of each spot in turn, first across and then up or down.
  void WalkThrough(std::initializer_list<Vec2> spots) {
    for (const Vec2 spot : spots) {
      if (Player().x != spot.x) {
        HoldUntil(Player().x < spot.x ? kKeyRight : kKeyLeft,
                  [=] { return std::abs(Player().x - spot.x) <= 2; });
      }
      if (Player().y != spot.y) {
        HoldUntil(Player().y < spot.y ? kKeyDown : kKeyUp,
                  [=] { return std::abs(Player().y - spot.y) <= 2; });
      }
    }
  }

  /// Confirms every page of the dialog box, and returns what was on the screen at each.
  std::string ReadDialog() {
    std::string pages;
    for (int page = 0; page < 10 && Instance_Exists<ui_dialog>(); ++page) {
      Skip(2);
      Tap('X');
      pages += Shown();
      Tap('Z');
    }
    Skip(2);
    return pages;
  }

  /// Confirms the shopkeeper's speech, and returns what was on the screen.
  std::string ReadSpeech() {
    Skip(60);
    std::string shown = Shown();
    Tap('Z');
    Skip(2);
    return shown;
  }
};

}  // namespace mossgloom
