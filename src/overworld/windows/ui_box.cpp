/*
 * Shows two inventories side by side and moves items between them. The window waits for any dialog
 * to end, then builds its labels and reads one key per step. PointAt changes the chosen cell at
 * once while the heart glides after it. Two locks hold the player: the window's own, from OnCreate
 * to OnCleanUp, and the general one, which Close gives back.
 */
#include "overworld/windows/ui_box.h"

#include <algorithm>

#include "core/items/items.h"
#include "overworld/characters/char_player.h"
#include "overworld/cursor.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"
#include "text/heart_cursor.h"
#include "text/ui_dialog.h"

namespace mossgloom {

void ui_box::OnCreate() {
  depth = -100;
  Glide(*this, "_show_width", 304);
  char_player::SetMoveable(&char_player::_moveable_box, false);
}

void ui_box::OnCleanUp() {
  Base::OnCleanUp();
  char_player::SetMoveable(&char_player::_moveable_box, true);
}

Inventory& ui_box::ItemsIn(Column column) const {
  return column == kBox ? Item_GetInventoryBoxes(box_slot) : Item_GetInventoryItems();
}

void ui_box::OnOpenStep() {
  if (_state == State::Waiting) {
    // No keys are read while a dialog is up, nor in the frame in which the window opens.
    if (Instance_Exists<ui_dialog>()) return;
    _state = State::Open;
    BuildLabels();
  } else if (const int way = Input_PressedWay(INPUT_UP, INPUT_DOWN)) {
    PointAt(_choice_mode, _choice_item + way);
  } else if (Input_IsPressed(INPUT_RIGHT)) {
    PointAt(kBox, _choice_item);
  } else if (Input_IsPressed(INPUT_LEFT)) {
    PointAt(kInventory, _choice_item);
  } else if (Input_IsPressed(INPUT_CONFIRM)) {
    MoveItemAcross();
  } else if (Input_IsPressed(INPUT_CANCEL)) {
    Close();
  }
}

void ui_box::PointAt(Column column, int row) {
  _choice_mode = column;
  // Limits the row by capacity, not by count, so the cursor can rest on free rows. The capacity
  // must be at least 1, or the clamp's bounds would cross.
  _choice_item = std::clamp(row, 0, ItemsIn(column).GetCapacity() - 1);
  Glide(*this, "_choice_mode_soul", _choice_mode);
  Glide(*this, "_choice_item_soul", _choice_item);
}

void ui_box::MoveItemAcross() {
  Inventory& from = ItemsIn(_choice_mode);
  Inventory& to = ItemsIn(_choice_mode == kBox ? kInventory : kBox);
  const std::string id = from.GetOrEmpty(_choice_item);
  // A row without a valid item does nothing. The item is removed only after the other side has
  // taken it, so a refused move loses nothing.
  if (!from.IsItemTypeValid(id) || !to.Add(id)) return;
  from.Remove(_choice_item);
  BuildLabels();
}

void ui_box::Close() {
  CloseIn(30);
  Glide(*this, "_show_width", 0);
  // The player still cannot walk while the window narrows, as the window's own lock holds until
  // OnCleanUp.
  char_player::SetMoveable(&char_player::moveable, true);
}

void ui_box::BuildLabels() {
  ClearLabels();
  AddLabel({104, 30}, "INVENTORY");
  AddLabel({448, 30}, "BOX");
  AddLabel({200, 406}, "Press [X] to finish");
  AddItemList({68, 72}, ItemsIn(kInventory));
  AddItemList({370, 72}, ItemsIn(kBox));
}

void ui_box::OnDraw() {
  if (_state == State::Open) {
    const DrawScope scope(_surface.Id());
    // Widens both ways from the centre at 320: a half width of 304 reaches from 16 to 624.
    Draw_WindowFrame(Rect::At(320 - _show_width, 16, 2 * _show_width, 450));
    for (const double divider : {321, 323}) Draw_Rect(Rect::At(divider, 94, 1, 300), kWhite);
    DrawFreeRows(kInventory, 80);
    DrawFreeRows(kBox, 382);
    // The column is 0 or 1, so the heart glides between x = 49 and x = 351.
    Draw_HeartCursor({49 + 302 * _choice_mode_soul, 91 + kRowHeight * _choice_item_soul});
  }
  Reveal(MiddleColumns(_show_width), MiddleColumns(_show_width));
}

void ui_box::DrawFreeRows(Column column, double left) const {
  const Inventory& items = ItemsIn(column);
  // Draws a line in each unfilled row, counting on the items to fill the rows from the top without
  // gaps.
  for (int row = items.GetCount(); row < items.GetCapacity(); ++row) {
    Draw_Rect(Rect::At(left, 93 + kRowHeight * row, 180, 1), kRed);
  }
}

}  // namespace mossgloom
