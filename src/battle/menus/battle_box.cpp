/*
 * Places text and cursor from the same outer corner of the board, so that they stay aligned with
 * each other. The battle instance keeps one typer for each of the two columns.
 */
#include "battle/menus/battle_box.h"

#include "battle/battle.h"
#include "battle/boards/battle_board.h"
#include "battle/boards/board_shape.h"
#include "battle/souls/battle_soul.h"
#include "runtime/objects/instances.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

constexpr std::string_view kTextStyle =
    "{scale 2}{voice 1}{speed 2}{shadow true}{color `white`}{gui false}{depth -700}";

constexpr Vec2 kTextInset{28, 20}, kCursorInset{40, 36};
constexpr double kListIndent = 40, kColumnWidth = 256, kRowHeight = 32;

/// The top left of the board, its border included.
Vec2 BoxCorner() {
  const Rect edges = The<battle_board>().Edges();
  return {edges.left - kBoardBorder, edges.top - kBoardBorder};
}

}  // namespace

text_typer* Battle_SetDialog(std::string_view text, bool choice, bool line2) {
  Handle<text_typer>& line = The<battle>()._dialog[line2 ? 1 : 0];
  // Comes before the test for an empty text, which is how a call with no text clears the column.
  line.Destroy();
  if (text.empty()) return nullptr;

  Vec2 corner = BoxCorner() + kTextInset;
  if (choice) corner.x += kListIndent;
  // The indents add up: a list in the right column starts 324 from the corner, and its cursor
  // stands at 296.
  if (line2) corner.x += kColumnWidth;
  line = Instance_Create<text_typer>(corner.x, corner.y);
  line->text = fmt::format("{0}{1}{2}", kTextStyle, choice ? "{instant true}" : "", text);
  return line.Get();
}

void PlaceCursor(int row, int column) {
  PlaceSoul(BoxCorner() + kCursorInset + Vec2{kColumnWidth * column, kRowHeight * row});
}

}  // namespace mossgloom
