// The four buttons under the board.
#pragma once

#include "battle/menus/menu_choices.h"
#include "core/asset_names.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

/// Lights up while it is chosen, and holds the soul while the player picks among the four.
class battle_button : public Instance {
  OBJECT_TYPE(battle_button, Instance);

 public:
  battle_button() = default;

  void OnCreate() override;
  // End steps follow ordinary steps, so a choice made during a step shows in the same frame.
  void OnEndStep() override;

  // Compared with the menu's chosen button, so it decides when this one lights up.
  BattleButton _button_slot = BattleButton::None;

 protected:
  // For the derived buttons, which pass their slot and sprite from their own constructors.
  battle_button(BattleButton slot, SpriteId sprite) : _button_slot(slot) { image.sprite = sprite; }
};

class battle_button_fight : public battle_button {
  OBJECT_TYPE(battle_button_fight, battle_button);

 public:
  battle_button_fight() : Base(BattleButton::Fight, spr_battle_button_fight) {}
};

class battle_button_act : public battle_button {
  OBJECT_TYPE(battle_button_act, battle_button);

 public:
  battle_button_act() : Base(BattleButton::Act, spr_battle_button_act) {}
};

class battle_button_item : public battle_button {
  OBJECT_TYPE(battle_button_item, battle_button);

 public:
  // This sprite is only a starting value, since OnEndStep picks it again from the number of items.
  battle_button_item() : Base(BattleButton::Item, spr_battle_button_item) {}

  // Extends the shared end step, which it has to call to keep the lighting and the soul's
  // placement.
  void OnEndStep() override;
};

class battle_button_mercy : public battle_button {
  OBJECT_TYPE(battle_button_mercy, battle_button);

 public:
  battle_button_mercy() : Base(BattleButton::Mercy, spr_battle_button_mercy) {}
};

}  // namespace mossgloom
