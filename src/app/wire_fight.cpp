/*
 * Registers the fight's background and connects the links that reach its enemy from the core, text
 * and battle code. Setters act on every matching enemy and do nothing when there is none, while
 * queries ask the first one and fall back to a neutral answer.
 */
#include "app/set_up.h"
#include "battle/links.h"
#include "core/links.h"
#include "fight/battle_beijing.h"
#include "fight/battle_enemy_test.h"
#include "fight/encounters.h"
#include "runtime/objects/instances.h"
#include "text/links.h"

namespace mossgloom {

void WireFight() {
  Object_Register<battle_beijing>();

  // Without the enemy the multiplier is 1, which leaves a product unchanged.
  Service<CoreLinks>().take_hurt_multiplier = [] {
    auto* kestro = Instance_First<battle_enemy_test>();
    return kestro ? kestro->TakeHurtMultiplier() : 1;
  };

  auto& text = Service<TextLinks>();
  text.set_enemy_head = [](SpriteId head) {
    for (auto& kestro : Instance_All<battle_enemy_test>()) kestro.tou = head;
  };
  text.set_enemy_body = [](SpriteId body) {
    for (auto& kestro : Instance_All<battle_enemy_test>()) kestro.shen = body;
  };

  auto& battle = Service<BattleLinks>();
  battle.encounter_custom = Encounter_Custom;
  battle.forget_menu_choice = [] {
    for (auto& kestro : Instance_All<battle_enemy_test>()) kestro.ForgetMenuChoice();
  };
  // False when there is no enemy; otherwise a comparison with tolerance, since the field need not
  // be exactly 1.
  battle.enemy_removes_rings = [] {
    const auto* kestro = Instance_First<battle_enemy_test>();
    return kestro && Near(kestro->shanchu, 1);
  };
}

}  // namespace mossgloom
