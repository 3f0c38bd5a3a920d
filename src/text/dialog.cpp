/*
 * Keeps the waiting texts in a service, first in and first out, and opens the dialog box. Opening
 * a box neither fills nor empties the queue, so texts can be added before or after it.
 */
#include "text/dialog.h"

#include <deque>

#include "core/player/player.h"
#include "runtime/objects/instances.h"
#include "runtime/service.h"
#include "text/ui_dialog.h"

namespace mossgloom {
namespace {

struct Dialogs {
  std::deque<std::string> _dialog_queue;
};

std::deque<std::string>& Queue() { return Service<Dialogs>()._dialog_queue; }

}  // namespace

bool Dialog_Init() { return Dialog_Clear(); }

bool Dialog_Uninit() {
  ResetService<Dialogs>();
  return true;
}

bool Dialog_Add(const std::string& text) {
  Queue().push_back(text);
  return true;
}

bool Dialog_Clear() {
  Queue().clear();
  return true;
}

std::string Dialog_Get() {
  // Taking the front of an empty deque is undefined, so this check has to come first.
  if (Dialog_IsEmpty()) return "";
  std::string text = std::move(Queue().front());
  Queue().pop_front();
  return text;
}

bool Dialog_IsEmpty() { return Queue().empty(); }

bool Dialog_Start(bool choose_enable, const std::string& choice0, const std::string& choice1) {
  if (Instance_Exists<ui_dialog>() || Player_IsInBattle()) return false;
  ui_dialog& box = Instance_Create<ui_dialog>();
  box._choose_enable = choose_enable;
  // Without the choice enabled, the two strings are ignored.
  if (choose_enable) box._choice = {choice0, choice1};
  return true;
}

}  // namespace mossgloom
