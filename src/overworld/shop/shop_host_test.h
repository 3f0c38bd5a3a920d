// The keeper of shop 0: the old toad among his jars.
#pragma once

#include "overworld/shop/shop_host.h"

namespace mossgloom {

class shop_host_test : public shop_host {
  OBJECT_TYPE(shop_host_test, shop_host);

 public:
  void OnCreate() override;
};

}  // namespace mossgloom
