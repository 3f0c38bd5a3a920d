#include "app/set_up.h"

namespace mossgloom {

void WireBattle() {}

}  // namespace mossgloom
