/*
 * Moves the cursor through two alphabets and a row of commands. Move sends left and right to
 * MoveAlongRow; up and down go to LeaveCommands or MoveAlongColumn, depending on where the cursor
 * is.
 */
#include "overworld/title/naming_cursor.h"

#include <algorithm>

namespace mossgloom {
namespace {

constexpr int kAlphabet = 26;
constexpr int kColumns = 7;

/// The first of the columns that each command lies under.
constexpr int kCommandColumns[] = {0, 2, 5};

// Columns 0 and 1 give Quit, 2 to 4 Backspace, 5 and 6 Done.
NamingCommand CommandUnder(int column) {
  if (column >= kCommandColumns[2]) return NamingCommand::Done;
  return column >= kCommandColumns[1] ? NamingCommand::Backspace : NamingCommand::Quit;
}

/// Within one alphabet, whose last row is short.
int LowestInColumn(int column) { return column + (kAlphabet - 1 - column) / kColumns * kColumns; }

void MoveAlongRow(NamingCursor& cursor, int step) {
  if (cursor.on_commands) {
    cursor.command = NamingCommand{std::clamp(static_cast<int>(cursor.command) + step, 0, 2)};
  } else {
    // Runs on from one row to the next and from Z to a, but stops at both ends.
    cursor.letter = std::clamp(cursor.letter + step, 0, 2 * kAlphabet - 1);
  }
}

void LeaveCommands(NamingCursor& cursor, bool down) {
  const int column = kCommandColumns[static_cast<int>(cursor.command)];
  // Up from Backspace, column 2, gives 26 + 23 = 49, the small x.
  cursor.letter = down ? column : kAlphabet + LowestInColumn(column);
  cursor.on_commands = false;
}

void MoveAlongColumn(NamingCursor& cursor, bool down) {
  const bool in_capitals = cursor.letter < kAlphabet;
  const int place = cursor.letter % kAlphabet, column = place % kColumns;
  const int step = down ? kColumns : -kColumns;
  if (place + step >= 0 && place + step < kAlphabet) {
    cursor.letter += step;
  } else if (in_capitals == down) {
    // Down from T, 19, finds no row below and lands on 26 + 5 = 31, the small f; up from f returns
    // to 19. Leaving at the outer edges leads to the commands instead.
    cursor.letter = down ? kAlphabet + column : LowestInColumn(column);
  } else {
    cursor.on_commands = true;
    cursor.command = CommandUnder(column);
  }
}

}  // namespace

void NamingCursor::Move(InputId arrow) {
  if (arrow == INPUT_LEFT || arrow == INPUT_RIGHT) {
    MoveAlongRow(*this, arrow == INPUT_RIGHT ? 1 : -1);
  } else if (on_commands) {
    LeaveCommands(*this, arrow == INPUT_DOWN);
  } else {
    MoveAlongColumn(*this, arrow == INPUT_DOWN);
  }
}

}  // namespace mossgloom
