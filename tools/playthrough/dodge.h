// Finding the way through a turn: with little effort where that will do, and more where it hurts.
#pragma once

#include "playthrough/run.h"

namespace mossgloom {

/// The keys from the start of a turn, where the run stands and is left, to the turn's end. They
/// stop short of it when no way that lives was found.
std::vector<Keys> Dodge(Run& run);

}  // namespace mossgloom
