/*
 * Carries the box's question over several frames: OnInteract opens it and takes the player's
 * `moveable` lock, and OnStep waits for the dialog to go.
 */
#include "overworld/characters/char_box.h"

#include "overworld/characters/char_player.h"
#include "overworld/windows/ui_box.h"
#include "runtime/objects/instances.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"

namespace mossgloom {

void char_box::OnInteract() {
  Dialog_Add("* Use the box?");
  Dialog_Start(true, "Yes", "No");
  interact = true;
  char_player::SetMoveable(&char_player::moveable, false);
}

void char_box::OnStep() {
  Base::OnStep();
  if (!interact) return;
  if (const ui_dialog* question = Instance_First<ui_dialog>()) {
    // Copied in every frame, since the choice is gone once the dialog is.
    open = question->_choose == 0;
    return;
  }
  interact = false;
  if (open) {
    Instance_Create<ui_box>();  // the lock is now the window's to give back
  } else {
    char_player::SetMoveable(&char_player::moveable, true);
  }
}

}  // namespace mossgloom
