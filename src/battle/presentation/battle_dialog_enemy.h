// An enemy's speech bubble. While there is one, the turn waits.
#pragma once

#include <string>

#include "runtime/objects/handle.h"

namespace mossgloom {

class text_typer;

/// Named for the side on which the bubble lies from its speaker. Any value but these five keeps
/// the layout that the creator set.
enum class BubbleTemplate { Custom = -1, WideRight, WideLeft, NarrowRight, NarrowLeft, Tiny };

/// Its creator sets the fields; they take effect in the next frame.
class battle_dialog_enemy : public Instance {
  OBJECT_TYPE(battle_dialog_enemy, Instance, FIELD(up), FIELD(down), FIELD(left), FIELD(right));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;
  void OnCleanUp() override;

  std::string text;  ///< markup
  BubbleTemplate template_id = BubbleTemplate::WideRight;
  double dir = 180;  ///< the side that has the spike
  bool show_spike = true, wide_spike = true;
  double up = 0, down = 0, left = 0, right = 0;  ///< from its position to the text area's sides
  double text_offset_x = 0, text_offset_y = 0;
  bool fast = false;  ///< confirm removes it at once

  Handle<text_typer> _inst;

 private:
  void Open();
  void ApplyTemplate();
  void DrawSpike(const Rect& outline) const;

  Timer _open{*this, [this] { Open(); }};
};

struct BubbleArgs {
  double x = 0, y = 0;
  double depth = -1000;  ///< of no effect: every bubble takes the same depth
  std::string text{};
  BubbleTemplate template_id = BubbleTemplate::WideRight;
};

battle_dialog_enemy& Battle_Dialog_Enemy_Add(const BubbleArgs& args);

}  // namespace mossgloom
