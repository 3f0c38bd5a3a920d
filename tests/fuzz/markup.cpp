// Any text, typed while the player confirms, chooses and skips.
#include "core/markup_escape.h"
#include "fuzz/fuzz_target.h"
#include "overworld/characters/char_player.h"
#include "overworld/characters/char_sign.h"
#include "text/text_typer.h"

namespace mossgloom {

void Fuzz(TestGame& game, const std::string& input) {
  game.GoTo(TestGame::EmptyRoom());
  // The characters that a text can steer.
  Instance_Create<char_player>(100, 100);
  Instance_Create<char_tolv>(100, 130);
  const Handle<text_typer> typer = TextTyper_Add({.x = 60, .y = 60, .text = input});
  game.Run(2);
  if (typer) typer->x += 5;
  game.Tap({'X', 'Z', kKeyRight, 'Z'});
  typer.Destroy();

  text_typer& escaped = TextTyper_Add({.text = "{instant true}" + Markup_Escape(input)});
  escaped.OnTypeNow();
  Require(escaped.text.IsFinished() && escaped._list_cmd.name == "instant",
          "an escaped text runs no command");
}

}  // namespace mossgloom
