/*
 * Works out the look of a button afresh at each end step from the menu's state, so nothing has to
 * notify it.
 */
#include "battle/menus/battle_button.h"

#include "battle/battle_api.h"
#include "battle/souls/battle_soul.h"
#include "core/items/items.h"

namespace mossgloom {
namespace {

constexpr Vec2 kSoulInset{16, 22};

}  // namespace

void battle_button::OnCreate() {
  depth = -300;
  image.speed = 0;
}

void battle_button::OnEndStep() {
  const bool chosen = IsPlayerChoosing() && Battle_GetMenuChoiceButton() == _button_slot;
  image.frame = chosen ? 1 : 0;
  // A button stays lit in the menus opened from it, but there the soul is left to the lists.
  if (chosen && Battle_GetMenu() == BattleMenu::Buttons) PlaceSoul(Position() + kSoulInset);
}

void battle_button_item::OnEndStep() {
  Base::OnEndStep();
  image.sprite = Item_GetNumber() > 0 ? spr_battle_button_item : spr_battle_button_item_empty;
}

}  // namespace mossgloom
