// An enemy's HP as a bar.
#pragma once

#include "runtime/color.h"

namespace mossgloom {

/// Green as far as the HP reaches, over a box of the `back` colour. Empty without a maximum.
void DrawHpBar(const Rect& box, Color back, double hp, double hp_max);

}  // namespace mossgloom
