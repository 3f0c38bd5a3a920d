// A sheet of colour over the whole room, for fades and flashes. It lives across rooms.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class fader : public Instance {
  OBJECT_TYPE(fader, Instance, FIELD(color), FIELD(alpha));

 public:
  void OnCreate() override;
  void OnDraw() override;

  bool IsOpaque() const { return Near(alpha, 1); }

  Color color = kBlack;
  double alpha = 0;
};

/// As the start of a fade: wherever the fader is now.
inline constexpr double kCurrentAlpha = -1;

/// Cancels a fade in progress.
bool Fader_Fade(double start, double target, double frames, double delay = 0);
/// Covers a change of room: opaque at once, and soon clear again.
void Fader_FadeIn();

}  // namespace mossgloom
