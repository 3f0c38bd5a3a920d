// A platform that the blue soul can stand on and ride.
#pragma once

#include "battle/bullets/battle_bullet.h"
#include "battle/bullets/number.h"

namespace mossgloom {

class battle_platform : public battle_bullet {
  OBJECT_TYPE(battle_platform, battle_bullet, FIELD(width), FIELD(alpha));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDraw() override;

  /// Gives its sprite, and so its hit shape, the look that its fields ask for.
  void Shape();

  double width = 48;    ///< in quarters of its sprite's width
  bool sticky = true;   ///< green, and carries the soul along; otherwise purple
  bool bounce = false;  ///< it stays inside the boards, and turns back at their sides
  double alpha = 1;
};

struct PlatformArgs {
  Number x = 0, y = 0;
  Number width = 0;  ///< 16 px for each unit
  Number angle = 0;
  Number hspeed = 0, vspeed = 0;
  bool sticky = false, bounce = false;
  Number duration = -1;
  Number auto_destroy = 1;
};

battle_platform& Battle_MakePlatform(const PlatformArgs& args);

}  // namespace mossgloom
