#include "app/set_up.h"

namespace mossgloom {

void WireFight() {}

}  // namespace mossgloom
