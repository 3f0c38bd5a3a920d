// What lies behind the shop screen's box: the scene, the keeper and the item-info box.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class shop_ui_deeperpart : public Instance {
  OBJECT_TYPE(shop_ui_deeperpart, Instance);

 public:
  void OnDraw() override;
};

}  // namespace mossgloom
