/*
 * Registers the three object types that core itself offers to rooms.
 */
#include "app/set_up.h"
#include "core/mobilekey.h"
#include "core/world.h"

namespace mossgloom {

void WireCore() { Object_Register<mobilekey, mobilekey_on_touch, world>(); }

}  // namespace mossgloom
