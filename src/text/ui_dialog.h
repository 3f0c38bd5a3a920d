// The overworld's dialog box. It shows the queued texts in turn and holds the player meanwhile.
#pragma once

#include <array>
#include <string>

#include "text/text_typer.h"

namespace mossgloom {

/// Whether the player character stands low in the view, where a box would cover it.
bool IsPlayerLowInView();

inline constexpr double kWindowEdge = 6;
/// A black box with a white edge.
void Draw_WindowFrame(const Rect& outer, double edge = kWindowEdge);

class ui_dialog : public Instance {
  OBJECT_TYPE(ui_dialog, Instance, FIELD(_choose_soul));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;
  void OnCleanUp() override;

  bool _top = false;  ///< at the top of the screen, out of the player's way
  Handle<text_typer> _inst;
  bool _choose_enable = false;
  std::array<std::string, 2> _choice;
  int _choose = 0;  ///< the selected option; its last value before the box goes is the answer

 private:
  void StartNextText();
  bool IsChoosing() const { return _choose_enable && _inst && _inst->_paused; }
  void RunChoice();
  Vec2 CursorPosition() const;

  Surface _surface_text;
  double _choose_soul = 0;  ///< the cursor's place, from option 0 to option 1
};

}  // namespace mossgloom
