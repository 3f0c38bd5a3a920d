/*
 * Registers the battle's object types and fills in the core and text links that need a battle
 * controller or a board. The links look up their instance at each call, so they can be connected
 * before a battle exists.
 */
#include "app/set_up.h"
#include "battle/battle.h"
#include "battle/block.h"
#include "battle/boards/battle_board.h"
#include "battle/encounters/encounter.h"
#include "battle/gameover.h"
#include "battle/presentation/battle_menu_fight_knife.h"
#include "core/links.h"
#include "runtime/objects/instances.h"
#include "text/links.h"

namespace mossgloom {
namespace {

void ConnectCore() {
  auto& links = Service<CoreLinks>();
  links.encounter_init = Encounter_Init;
  links.encounter_uninit = Encounter_Uninit;
  links.is_in_battle = Instance_Exists<battle>;
  // With no controller this gives default bonuses, so callers need not ask first whether a battle
  // is on.
  links.battle_bonuses = [] {
    const battle* controller = Instance_First<battle>();
    return controller ? controller->_player_temp : StatBonuses{};
  };
  // Only raises a flag; the controller's next step does the tick and clears it.
  links.request_karma_tick = [] {
    for (battle& controller : Instance_All<battle>()) controller.damage = true;
  };
  links.fight_panel_root = &battle_menu_fight::Type();
  links.default_fight_panel = &battle_menu_fight_knife::Type();
}

void ConnectText() {
  auto& links = Service<TextLinks>();
  // In the menu layout this is 320 - 65 = 255; without a board there is no value.
  links.board_top = []() -> std::optional<double> {
    const battle_board* board = Instance_First<battle_board>();
    if (!board) return std::nullopt;
    return board->Edges().top;
  };
  // The existence test must come first, because Battle_GetMenu needs a controller.
  links.is_item_menu = [] {
    return Instance_Exists<battle>() && Battle_GetMenu() == BattleMenu::Item;
  };
}

}  // namespace

void WireBattle() {
  Object_Register<battle, block, gameover, battle_menu_fight, battle_menu_fight_knife>();
  ConnectCore();
  ConnectText();
}

}  // namespace mossgloom
