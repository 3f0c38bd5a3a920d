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
    // Shrinking the picture costs twice as much as copying it, so that is done once.
    if (Surface_VisibleArea(_shrunk.Id()).IsEmpty()) {
      const DrawScope onto(_shrunk.Id());
      Draw_Sprite(spr_beij, 320, 240, {.scale_x = 0.5, .scale_y = 0.5});
    }
    DrawScope scope;
    scope->paint.blend = Blend::Replace;  // it is opaque, and need not be blended
    Draw_Surface(_shrunk.Id());
  }

 private:
  Surface _shrunk;
};

}  // namespace mossgloom
