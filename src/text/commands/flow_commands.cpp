/*
 * Implements the markup commands for pacing, choices, macros and splicing, and lists them by name
 * in FlowCommands. The handlers read their arguments through getters that come back empty when an
 * argument does not fit, and they act directly on the typer's state. A condition is settled in two
 * stages: Order compares the operands, and Holds applies the operator to the outcome.
 */
#include "text/commands/commands.h"
#include "text/text_tables.h"

namespace mossgloom {
namespace {

/// A count of frames; a part of a frame lasts a whole one.
std::optional<int> Frames(const MarkupArgs& args) {
  const auto number = args.Number(0);
  if (!number || *number < 0) return std::nullopt;
  return ToInt(std::ceil(*number));
}

void Speed(text_typer& typer, const MarkupArgs& args) {
  // An unusable argument, such as -1, leaves the current speed as it is, while 1.5 becomes 2.
  typer._speed = Frames(args).value_or(typer._speed);
}

void Sleep(text_typer& typer, const MarkupArgs& args) {
  if (!typer.IsRushing()) typer._sleep = Frames(args).value_or(typer._sleep);
}

void Pause(text_typer& typer, const MarkupArgs&) {
  typer._paused = true;
  // Skipping ends and both waits are cleared, so no earlier delay is left over from before the
  // pause.
  typer._skipping = false;
  typer._sleep = typer._char_frame_remain = 0;
}

void AutoEnd(text_typer& typer, const MarkupArgs& args) {
  // A count of 0 or less stops a countdown that is already running.
  if (const auto frames = args.Number(0)) typer._auto_end.Start(ToInt(*frames));
}

/// One space before the pen, halfway down the line.
Vec2 ChoiceSpot(const text_typer& typer) {
  const FontId font = typer.Fonts().ascii.font;
  return {typer._char_x - Font_CharWidth(font, U' ') * typer._scale_x,
          typer._char_y + Font_Height(font) / 2 * typer._scale_y};
}

// The number 0 or 1 records the pen's place for that option, and other numbers do nothing. A text
// resets the selection to 0 and names the macro. A truth value is ignored.
void Choice(text_typer& typer, const MarkupArgs& args) {
  if (const auto option = args.Number(0)) {
    if (*option >= 0 && *option <= 1) typer._choice_spots[ToInt(*option)] = ChoiceSpot(typer);
  } else if (!args.Bool(0).has_value()) {
    typer._choice = 0;
    typer._choice_macro = args.Text(0);
  }
}

void Define(text_typer& typer, const MarkupArgs& args) {
  const std::string* name = args.String(0);
  // The argument is stored as it is, so a number stays a number when the macro is used.
  if (name && (args.Number(1) || args.String(1))) typer._map_macro[*name] = args[1];
}

void Undefine(text_typer& typer, const MarkupArgs& args) {
  if (const std::string* name = args.String(0)) typer._map_macro.erase(*name);
}

void Insert(text_typer& typer, const MarkupArgs& args) {
  if (const auto text = args.Text(0)) typer.text.Splice(*text);
}

/// Below, at or above 0 as A is less than, equal to or greater than B; empty for unlike kinds.
std::optional<int> Order(const MarkupArgs& args) {
  // Texts compare by their bytes, so "Zed" comes before "amy". A text against a number has no
  // order.
  if (args.String(0) && args.String(2)) return args.String(0)->compare(*args.String(2));
  const auto number = [&](std::size_t index) {
    const auto truth = args.Bool(index);
    // Truth values count as 1 and 0, and so can be compared with numbers.
    return truth ? std::optional<double>(*truth) : args.Number(index);
  };
  const auto a = number(0), b = number(2);
  if (!a || !b) return std::nullopt;
  // Nearness is tested first, so that a small rounding difference counts as equal for all the
  // operators, <= and >= included.
  return Near(*a, *b) ? 0 : Sign(*a - *b);
}

std::optional<bool> Holds(std::string_view op, int order) {
  if (op == "==") return order == 0;
  if (op == "!=") return order != 0;
  if (op == ">") return order > 0;
  if (op == ">=") return order >= 0;
  if (op == "<") return order < 0;
  if (op == "<=") return order <= 0;
  // Empty and not false, since false would make If take the else branch for an unknown operator.
  return std::nullopt;
}

/// {if A `op` B X `else` Y}
void If(text_typer& typer, const MarkupArgs& args) {
  const auto order = Order(args);
  const std::string *op = args.String(1), *else_word = args.String(4);
  const auto when_true = args.Text(3), when_false = args.Text(5);
  // Either nothing follows X, or both a word and a text Y do.
  const bool ends_well =
      std::holds_alternative<std::monostate>(args[4]) || (else_word && when_false);
  if (!order || !op || !when_true || !ends_well) return;

  const std::optional<bool> holds = Holds(*op, *order);
  // With 3 > 2, Order gives a value above 0, Holds gives true and X is spliced in. An empty result
  // equals neither true nor false, so nothing is.
  if (holds == true) typer.text.Splice(*when_true);
  if (holds == false && else_word && *else_word == "else") typer.text.Splice(*when_false);
}

}  // namespace

CommandTable FlowCommands() {
  // The table's keys are views, which the string literals here outlive.
  return {
      {"speed", Speed},
      {"sleep", Sleep},
      {"pause", Pause},
      {"instant", SetsSwitch(&text_typer::_instant)},
      {"skippable", SetsSwitch(&text_typer::_skippable)},
      {"skip_space", SetsSwitch(&text_typer::_skip_space)},
      {"clear", [](text_typer& typer, const MarkupArgs&) { typer.OnClearGlyphs(); }},
      {"end", [](text_typer& typer, const MarkupArgs&) { typer.Destroy(); }},
      {"auto_end", AutoEnd},
      {"choice", Choice},
      {"choice_switch_direction", SetsSwitch(&text_typer::_choice_switch_direction)},
      {"choice_switch_sound", SetsSwitch(&text_typer::_choice_switch_sound)},
      {"define", Define},
      {"undefine", Undefine},
      {"insert", Insert},
      {"if", If},
  };
}

}  // namespace mossgloom
