// The battle box: the text inside the board, and the soul as the cursor beside its lists.
#pragma once

#include <string_view>

#include "runtime/geometry.h"

namespace mossgloom {

class text_typer;

/// Replaces the text; with `line2`, that of the right column. A `choice` is a list: indented for
/// the cursor, and shown at once. Null for an empty text.
text_typer* Battle_SetDialog(std::string_view text = "", bool choice = false, bool line2 = false);

/// Puts the soul beside an entry of a list.
void PlaceCursor(int row, int column = 0);

}  // namespace mossgloom
