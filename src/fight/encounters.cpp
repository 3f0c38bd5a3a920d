/*
 * Sets up encounter 0 with Kestro alone in the middle slot, and gives the text for its first menu.
 */
#include "fight/encounters.h"

#include "battle/encounters/encounter.h"
#include "fight/battle_enemy_test.h"
#include "fight/narration.h"

namespace mossgloom {

void Encounter_Custom() {
  Encounter_Set(0, {.enemies = {nullptr, &battle_enemy_test::Type(), nullptr},
                    .menu_dialog = std::string(narration::kNoLeisure)});
}

}  // namespace mossgloom
