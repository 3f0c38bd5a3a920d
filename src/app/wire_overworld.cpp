#include "app/set_up.h"

namespace mossgloom {

void WireOverworld() {}

}  // namespace mossgloom
