#include "app/set_up.h"

namespace mossgloom {

void WireText() {}

}  // namespace mossgloom
