/*
 * Runs the save window through its states: it waits until no dialog is left, opens with the stored
 * summary and two choices, then saves or closes. A save ends in a result, which confirm or cancel
 * dismisses. The player's save lock on movement is held from creation to clean-up. Every change of
 * what is shown goes through ShowSummary, which clears the old labels, so each caller adds its own
 * last row afterwards.
 */
#include "overworld/windows/ui_save.h"

#include "core/asset_names.h"
#include "core/storage/storages.h"
#include "overworld/characters/char_player.h"
#include "overworld/cursor.h"
#include "overworld/squeeze.h"
#include "runtime/draw/draw_scope.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"
#include "text/heart_cursor.h"
#include "text/ui_dialog.h"

namespace mossgloom {
namespace {

constexpr Vec2 kFirstChoiceAt{170, 240};
constexpr double kTimeRightEdge = 516;

}  // namespace

void ui_save::OnCreate() {
  depth = -100;
  char_player::SetMoveable(&char_player::_moveable_save, false);
}

void ui_save::OnCleanUp() {
  Base::OnCleanUp();
  char_player::SetMoveable(&char_player::_moveable_save, true);
}

void ui_save::OnOpenStep() {
  switch (_state) {
    case State::Waiting:
      if (!Instance_Exists<ui_dialog>()) Open();
      break;
    case State::Choosing: StepChoice(); break;
    case State::Saved:
    case State::Failed:
      if (Input_IsPressed(INPUT_CONFIRM) || Input_IsPressed(INPUT_CANCEL)) Close();
      break;
  }
}

void ui_save::Open() {
  _state = State::Choosing;
  Glide(*this, "_show_width", 212);
  _summary = SaveSummary_Load();
  ShowSummary();
  AddLabel(kFirstChoiceAt, "Save");
  AddLabel({350, 240}, "Return");
}

void ui_save::StepChoice() {
  if (MoveChoice(_choice, kChoiceCount, INPUT_LEFT, INPUT_RIGHT)) {
    // The heart glides after the choice, and a frame that moves it reads no confirm or cancel.
    Glide(*this, "_choice_soul", _choice);
  } else if (Input_IsPressed(INPUT_CONFIRM) && _choice == kSave) {
    Save();
  } else if (Input_IsPressed(INPUT_CONFIRM) || Input_IsPressed(INPUT_CANCEL)) {
    Close();
  }
}

void ui_save::Save() {
  // On failure `_summary` is left as Open loaded it, so the window goes on showing the earlier
  // save.
  if (!Storage_SaveGame()) {
    _state = State::Failed;
    ShowSummary();
    AddLabel(kFirstChoiceAt, "{color `red`}Save failed.");
    return;
  }
  _state = State::Saved;
  Sound_Play(snd_save);
  _summary = SaveSummary_Get();
  const std::string yellow = "{color `yellow`}";
  ShowSummary(yellow);
  AddLabel(kFirstChoiceAt, yellow + "File Saved.");
}

// CloseIn ends the input at once, while the window still draws for 20 frames as its width glides
// back to 0.
void ui_save::Close() {
  CloseIn(20);
  Glide(*this, "_show_width", 0);
}

void ui_save::ShowSummary(const std::string& color) {
  ClearLabels();
  AddLabel({140, 140}, color + _summary.name);
  AddLabel({294, 140}, color + _summary.lv);
  // The time grows to the left, where there is room for its further digits.
  AddLabel({kTimeRightEdge - kTextScale * MenuTextWidth(_summary.time), 140},
           color + _summary.time);
  AddLabel({140, 180}, color + _summary.room);
}

void ui_save::OnDraw() {
  if (_state != State::Waiting) {
    const DrawScope scope(_surface.Id());
    Draw_WindowFrame(Rect::At(320 - _show_width, 118, 2 * _show_width, 174));
    // The heart stands 19 left of each label: at 151 for "Save" at 170, and at 331 for "Return" at
    // 350.
    if (_state == State::Choosing) Draw_HeartCursor({151 + 180 * _choice_soul, 255});
  }
  // Text is cut off kWindowEdge sooner on both sides, so it stays within the frame while the
  // window opens.
  Reveal(MiddleColumns(_show_width), MiddleColumns(_show_width - kWindowEdge));
}

}  // namespace mossgloom
