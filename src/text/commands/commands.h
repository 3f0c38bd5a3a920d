// The table of markup commands, in four parts, and the makers of its simplest entries.
#pragma once

#include <functional>
#include <string_view>
#include <unordered_map>

#include "text/text_typer.h"

namespace mossgloom {

/// A command with an argument of the wrong kind or range does nothing, and says nothing.
using Command = std::function<void(text_typer&, const MarkupArgs&)>;
using CommandTable = std::unordered_map<std::string_view, Command>;

/// Timing, choices, macros and splicing.
CommandTable FlowCommands();
/// The look and the layout of the glyphs that follow.
CommandTable LookCommands();
/// Voices and portraits.
CommandTable SpeakerCommands();
/// What reaches beyond the text: characters, the enemy, sounds, sprites and scripts.
CommandTable WorldCommands();

template <class T>
T& SettingOf(text_typer& typer, T text_typer::*setting) {
  return typer.*setting;
}

template <class T>
T& SettingOf(text_typer& typer, T GlyphLook::*setting) {
  return typer._look.*setting;
}

/// Stores its number in each of the settings.
template <class... Owner>
Command SetsNumber(double Owner::*... settings) {
  return [=](text_typer& typer, const MarkupArgs& args) {
    if (const auto number = args.Number(0)) ((SettingOf(typer, settings) = *number), ...);
  };
}

template <class Owner>
Command SetsSwitch(bool Owner::*setting) {
  return [=](text_typer& typer, const MarkupArgs& args) {
    if (const auto on = args.Bool(0)) SettingOf(typer, setting) = *on;
  };
}

}  // namespace mossgloom
