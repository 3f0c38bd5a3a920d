// The outlines that flash red and yellow before a wall of bones rises. They are not bullets.
#pragma once

#include <array>

#include "runtime/objects/instance.h"

namespace mossgloom {

/// What the two outlines share.
class bone_warning : public Instance {
  OBJECT_TYPE(bone_warning, Instance);

 public:
  double duration = 10;  ///< frames left
  Color color = kRed;

 protected:
  void StartFlashing(int first_change);
  /// Ends with the sound of the bones coming out.
  void CountDown();

 private:
  Timer _flash{*this, [this] { color = color == kRed ? kYellow : kRed; }};
};

/// The rectangle that a straight wall will fill.
class bone_box : public bone_warning {
  OBJECT_TYPE(bone_box, bone_warning, FIELD(angle));

 public:
  void OnCreate() override;
  void OnBeginStep() override;
  void OnDraw() override;

  void PlaceCorners();

  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< opposite corner pixels
  bool follow = false;                    ///< it moves and turns with the arena
  double angle = 0;
  double center_x = 0, center_y = 0;  ///< the arena's centre when it was made

 private:
  std::array<Vec2, 4> _corners;  ///< as drawn, going round
};

/// The circle that a round wall will leave free.
class bone_box_round : public bone_warning {
  OBJECT_TYPE(bone_box_round, bone_warning);

 public:
  void OnCreate() override;
  void OnStep() override { CountDown(); }
  void OnDraw() override;

  double gap = 0;  ///< radius
};

}  // namespace mossgloom
