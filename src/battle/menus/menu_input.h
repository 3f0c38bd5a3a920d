// What the keys do in each of the battle's menus.
#pragma once

namespace mossgloom {

/// One frame of the open menu.
void StepMenuInput();

}  // namespace mossgloom
