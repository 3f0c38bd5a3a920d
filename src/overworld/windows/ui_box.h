// The box window: the player's items beside those in a storage box, to be moved across.
#pragma once

#include "overworld/windows/ui_window.h"

namespace mossgloom {

/// Its maker takes the player's general lock; the window gives it back when it is cancelled.
class ui_box : public ui_window {
  OBJECT_TYPE(ui_box, ui_window, FIELD(box_slot), FIELD(_show_width), FIELD(_choice_mode_soul),
              FIELD(_choice_item_soul));

 public:
  enum class State { Waiting = -1, Open };

  void OnCreate() override;
  void OnDraw() override;
  void OnCleanUp() override;

  int box_slot = 0;  ///< which box
  State _state = State::Waiting;

 private:
  enum Column { kInventory, kBox };

  void OnOpenStep() override;
  Inventory& ItemsIn(Column column) const;
  /// The row is held within the column.
  void PointAt(Column column, int row);
  void MoveItemAcross();
  void Close();
  void BuildLabels();
  void DrawFreeRows(Column column, double left) const;

  double _show_width = 0;  ///< half of the window's width
  Column _choice_mode = kInventory;
  double _choice_mode_soul = 0;
  int _choice_item = 0;  ///< the row
  double _choice_item_soul = 0;
};

}  // namespace mossgloom
