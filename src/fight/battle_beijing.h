// The fight's backdrop ("beijing"): the cavern behind Kestro.
#pragma once

#include "core/asset_names.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

class battle_beijing : public Instance {
  OBJECT_TYPE(battle_beijing, Instance);

 public:
  void OnDraw() override {
    DrawScope scope;
    scope->paint.blend = Blend::Replace;  // it is opaque, and need not be blended
    Draw_Sprite(spr_beij, 320, 240, {.scale_x = 0.5, .scale_y = 0.5});
  }
};

}  // namespace mossgloom
