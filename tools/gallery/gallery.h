// The pictures that the gallery writes, each kind into a folder that exists.
#pragma once

#include <string>

namespace mossgloom {

/// A sheet for each turn of the recorded winning run, and one of its menus, speech and end.
void DrawFight(const std::string& folder);
/// A picture of each screen outside the fight.
void DrawScreens(const std::string& folder);

}  // namespace mossgloom
