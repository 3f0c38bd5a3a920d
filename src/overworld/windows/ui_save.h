// The save window: the summary of the last save, and the choice to save over it.
#pragma once

#include "overworld/save_summary.h"
#include "overworld/windows/ui_window.h"

namespace mossgloom {

class ui_save : public ui_window {
  OBJECT_TYPE(ui_save, ui_window, FIELD(_show_width), FIELD(_choice_soul));

 public:
  enum class State { Waiting = -1, Choosing, Saved, Failed };

  void OnCreate() override;
  void OnDraw() override;
  void OnCleanUp() override;

  State _state = State::Waiting;

 private:
  enum Choice { kSave, kReturn, kChoiceCount };

  void OnOpenStep() override;
  void Open();
  void StepChoice();
  void Save();
  void Close();
  /// `color` is a markup command, or nothing for white.
  void ShowSummary(const std::string& color = "");

  SaveSummary _summary;
  double _show_width = 0;  ///< half of the window's width
  int _choice = kSave;
  double _choice_soul = 0;
};

}  // namespace mossgloom
