// The finale's second act, frames 331 to 1639: the board opens beyond the screen, and small
// platforms are all that is left to stand on.
#pragma once

#include <string_view>

#include "battle/bullets/battle_platform.h"
#include "battle/bullets/scripted_bones.h"

namespace mossgloom {

inline constexpr std::string_view kDoubleJumpHint = "初次下落可按Z二段跳";

class OverTheAbyss {
 public:
  explicit OverTheAbyss(Instance& turn);

  void OnFrame(int frame);
  void DrawHint() const;

 private:
  void OpenBoard();
  void FoldSecondPlatform() const;

  bool txet = false;  ///< the hint is in the lit half of its blink
  Handle<battle_platform> _floor, _second_platform;
  Handle<battle_bullet_bonekvo> _spinner;
  Timer _fall_check, _hint_blink;
};

}  // namespace mossgloom
