// The fifteen things that the player can carry.
#pragma once

#include "core/items/item_type.h"

namespace mossgloom {

void RegisterItemKinds(ItemTypeManager& kinds);

}  // namespace mossgloom
