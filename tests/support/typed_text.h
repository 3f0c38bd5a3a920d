// Reading back what typers have put on the screen.
#pragma once

#include <string>
#include <vector>

#include "runtime/objects/instances.h"
#include "text/text_typer.h"

namespace mossgloom {

/// The characters of its glyphs, and so without spaces.
inline std::string Typed(const text_typer& typer) {
  std::string typed;
  for (const auto& glyph : typer._list_inst) typed += glyph->text;
  return typed;
}

/// Of every typer, oldest first.
inline std::vector<std::string> AllTyped() {
  std::vector<std::string> texts;
  for (const text_typer& typer : Instance_All<text_typer>()) texts.push_back(Typed(typer));
  return texts;
}

/// A typer at (100, 200) that has laid out its text up to the first pause.
inline text_typer& TypeNow(const std::string& markup) {
  text_typer& typer = TextTyper_Add({.x = 100, .y = 200, .text = "{instant true}" + markup});
  typer.OnTypeNow();
  return typer;
}

}  // namespace mossgloom
