// A player who looks ahead: through the title, the menus and every turn of the fight.
#pragma once

#include "support/key_script.h"

namespace mossgloom {

/// The keys from the splash to the end screen, or as far as they were found.
KeyScript FindKeys(std::uint32_t seed);

}  // namespace mossgloom
