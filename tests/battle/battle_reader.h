// What a player reads and presses in a battle, for the tests of its menus.
#pragma once

#include <string>

#include "battle/battle.h"
#include "support/test_battle.h"
#include "text/text_typer.h"

namespace mossgloom {

/// The glyphs typed so far: no spaces, and "|" between rows.
inline std::string TypedText(const text_typer& typer) {
  std::string text;
  int row = 0;
  for (const auto& glyph : typer._list_inst) {
    for (; row < glyph->_line; ++row) text += '|';
    text += glyph->text;
  }
  return text;
}

inline std::string BoxText(int line = 0) {
  const text_typer* typer = The<battle>()._dialog.at(line).Get();
  return typer ? TypedText(*typer) : "";
}

/// Waits for the battle box to pause, and returns what it then shows.
inline std::string ReadBox(TestGame& game) {
  game.RunUntil([] {
    const text_typer* typer = The<battle>()._dialog[0].Get();
    return typer && typer->_paused;
  });
  return BoxText();
}

inline void OpenMenu(TestGame& game, BattleButton button) {
  while (Battle_GetMenuChoiceButton() != button) game.Tap(kKeyRight);
  game.Tap('Z');
}

inline int RunUntilState(TestGame& game, BattleState state) {
  return game.RunUntil([=] { return Battle_GetState() == state; });
}

}  // namespace mossgloom
