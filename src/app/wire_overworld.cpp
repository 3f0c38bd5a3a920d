#include "app/set_up.h"
#include "overworld/markers.h"
#include "overworld/title/logo.h"
#include "overworld/title/menu.h"

namespace mossgloom {

void WireOverworld() {
  Object_Register<logo, menu, hint_bgm, hint_border, hint_half_size, hint_landmark>();
}

}  // namespace mossgloom
