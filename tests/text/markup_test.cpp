/*
 * Checks how markup is read and what it types. The first test hands a text straight to Markup_Read
 * and looks at the command that comes out. The others run texts through a typer and compare the
 * characters on the screen, which Typed gives without spaces, or the text and log left behind.
 */
#include <gmock/gmock.h>

#include "core/markup_escape.h"
#include "support/test_game.h"
#include "support/typed_text.h"
#include "text/markup/markup_reader.h"

namespace mossgloom {
namespace {

using testing::StartsWith;

TEST(Markup, CutsACommandIntoItsNameAndArguments) {
  // Stands for an argument with no value. It still keeps its place: each space starts an argument,
  // so `{a  2 }` has three, with only the middle one filled.
  const MarkupValue none;
  const struct {
    const char *markup, *name;
    std::vector<MarkupValue> args;
  } cases[] = {
      {"{pause}", "pause", {}},
      {"{`speed` 2}", "speed", {2.0}},
      {"{true true}", "true", {true}},
      {"{a -0.5 +3 .5 DIR.UP voice.belmar}", "a", {-0.5, 3.0, 0.5, 90.0, 2.0}},
      {"{a  2 }", "a", {none, 2.0, none}},
      {"{a word 2x nan inf 1e999 TRUE}", "a", {none, none, none, none, none, none}},
      {"{a `x }y` `true` `2` ``}", "a", {"x }y", "true", "2", ""}},
      {"{a pre`in`lost`苔`}", "a", {"prein苔"}},
      {R"({a\ b\} `\`\\`})", "a b}", {R"(`\)"}},
  };
  for (const auto& [markup, name, args] : cases) {
    SCOPED_TRACE(markup);
    // The tail shows where reading stops: the next character must be the `r`, just past the
    // closing brace.
    MarkupText text(markup + std::string("rest"));
    const auto command = std::get<MarkupCommand>(Markup_Read(text, BuiltInMacros()));
    EXPECT_EQ(command.name, name);
    EXPECT_EQ(command.args.values, args);
    EXPECT_EQ(text.Peek(), U'r');
  }
}

TEST(Markup, TypesEscapesMacrosAndBranches) {
  // Whole numbers are inserted without decimals and others with two, so -0.5 gives -0.50, while
  // true inserts nothing. An unknown operator, or operands of different kinds as in 3 and `2`,
  // types no branch, not even the one after `else`.
  const std::pair<const char*, const char*> cases[] = {
      {R"(\{pause}\&\\`)", R"({pause}&\`)"},
      {"A{pause", "A"},
      {"A{insert `B}C", "A"},
      {"A\\", "A"},
      {"A{nonsense 1}B", "AB"},
      {"A\xff苔", "A\uFFFD苔"},
      {"{define `A` `x`}{insert A}{insert `A`}{undefine `A`}{insert A}", "xA"},
      {"{insert 25}/{insert -0.5}/{insert true}", "25/-0.50/"},
      {"{define `A` 1}{define `A` true}{insert A}", "1"},
      {R"({insert `{insert \`X\`}Y`}Z)", "XYZ"},
      {"{if 3 `>` 2 `yes` `else` `no`}{if 2 `>` 2 `yes` `else` 7}", "yes7"},
      {"{if 2 `>=` 2 1}{if 2 `<=` 2 2}{if 2 `<` 2 3}{if 2 `!=` 2 4}{if 1 `<` 2 5}", "125"},
      {"{if true `==` 1 `a`}{if `z` `<` `苔` `b`}", "ab"},
      {"{if 3 `!=` `2` `a`}{if 1 `=` 1 `b` `else` `c`}{if 1 == 1 `d`}", ""},
      {"{if 1 `==` 1 `a` `else`}{if 1 `==` 2 `b` `or` `c`}{if 1 `==` 1 `d` `or` `e`}", "d"},
  };
  TestGame game;
  for (const auto& [markup, typed] : cases) EXPECT_EQ(Typed(TypeNow(markup)), typed) << markup;
}

TEST(Markup, ASpliceStaysInTheTextAndPositionsCountCharacters) {
  TestGame game;
  const text_typer& typer = TextTyper_Add({.text = "苔{insert `藓X`}!"});
  game.Run(2);
  EXPECT_EQ(typer.text.Utf8(), "苔{insert `藓X`}藓X!");
  // Fifteen characters are read: fourteen up to the closing brace, and the spliced 藓. The position
  // counts from 1 and points at the next, the X.
  EXPECT_EQ(typer.text.CharProc(), 16u);
}

TEST(Markup, AMacroThatInsertsItselfEndsAndTheTextGoesOn) {
  TestGame game;
  // The whole log is matched below, so lines from starting the game must go first.
  game.system.log.clear();
  EXPECT_EQ(Typed(TypeNow("{define `A` `{insert A}{insert A}`}{insert A}end")), "end");
  EXPECT_THAT(game.system.log, testing::ElementsAre(StartsWith("A text splices more than")));
}

TEST(Markup, AnEscapedNameIsTypedAsItIsSpelt) {
  TestGame game;
  // Holds braces, a line break, a backtick and a backslash; unescaped, {end} would run as a
  // command.
  const std::string name = R"({end}&`}\)";
  EXPECT_EQ(Typed(TypeNow(Markup_Escape(name) + Markup_Define("N", name) + "{insert N}")),
            name + name);
}

TEST(Markup, NoNumberBreaksTypingOrDrawing) {
  const char* const commands[] = {
      "speed",  "sleep",     "auto_end",      "choice",   "color_text", "shadow_pos",   "alpha",
      "effect", "font",      "scale",         "scale_y",  "space_x",    "space_y",      "angle",
      "align",  "type_dir",  "depth",         "surface",  "voice",      "voice_single", "sound",
      "face",   "face_link", "face_emotion",  "tou",      "script",     "sprite 0",     "sprite",
      "insert", "char_link", "char_move 0 0", "script 0", "script 1",   "script 2 `x`"};
  TestGame game({.render = true});
  for (const char* number : {"1e308", "-1e308", "3e9", "-2", "-0.5", "0", "1e-300", "0.5", "nan"}) {
    for (const char* command : commands) {
      TextTyper_Add(
          {.text = fmt::format("{{outline true}}{{shadow true}}{{color `rainbow`}}"
                               "{{face 1}}{{effect 2}}{{{0} {1} {1} {1} {1}}}A&苔{{choice}}",
                               command, number)});
    }
    game.Run(3);
    // Skips the waiting that a huge speed or sleep asks for, so that the check sees the finished
    // text.
    game.Tap('X');
    for (const text_typer& typer : Instance_All<text_typer>()) {
      EXPECT_THAT(Typed(typer), testing::AnyOf(testing::EndsWith("A苔"), "x")) << typer.text.Utf8();
    }
    Instance_DestroyAll<text_typer>();
  }
}

}  // namespace
}  // namespace mossgloom
