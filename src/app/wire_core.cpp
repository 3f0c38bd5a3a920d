#include "app/set_up.h"
#include "core/world.h"

namespace mossgloom {

void WireCore() { Object_Register<world>(); }

}  // namespace mossgloom
