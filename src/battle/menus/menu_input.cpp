/*
 * Runs one frame of the battle menu that is open: a switch on the controller's menu picks the
 * step, which reads the keys, changes the choice and may open another menu. The lists share one
 * helper for moving and, apart from the target list, one for leaving. The two timed attack stages
 * read no keys but count down a field of the controller. Choices go through the setters, so the
 * enemies hear of them.
 */
#include "battle/menus/menu_input.h"

#include "battle/battle.h"
#include "battle/menus/menu_lists.h"
#include "core/asset_names.h"
#include "core/input.h"
#include "core/items/items.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

using ChoiceSetter = bool (*)(int index, bool call);

/// Nothing happens at the ends of the list.
void MoveInList(ChoiceSetter set, int from, int step, int count) {
  // With three entries, a step of 1 from index 2 gives 3 and is dropped without a sound.
  const int to = from + step;
  if (step == 0 || to < 0 || to >= count) return;
  Sound_Play(snd_menu_switch);
  set(to, true);
}

// Plays the sound as a side effect, so call it only where a confirm is really to be used up.
bool TakeConfirm() {
  if (!Input_IsPressed(INPUT_CONFIRM)) return false;
  Sound_Play(snd_menu_confirm);
  return true;
}

/// For the lists in which confirming makes the round's choice.
void CancelOrEndMenu(BattleMenu back) {
  // Cancel is tested first: if both keys are pressed in one frame, the menu goes back and no
  // confirm sound is played.
  if (Input_IsPressed(INPUT_CANCEL)) {
    Battle_SetMenu(back);
  } else if (TakeConfirm()) {
    Battle_EndMenu();
  }
}

void StepButtons() {
  if (const int way = Input_PressedWay(INPUT_LEFT, INPUT_RIGHT)) {
    const int button = static_cast<int>(Battle_GetMenuChoiceButton()) + way;
    Sound_Play(snd_menu_switch);
    // Adding the count before the remainder keeps it from going negative: left from Fight is (-1 +
    // 4) % 4 = 3, Mercy, and right from Mercy is (4 + 4) % 4 = 0, Fight.
    Battle_SetMenuChoiceButton(
        static_cast<BattleButton>((button + kBattleButtons) % kBattleButtons));
  }
  if (!TakeConfirm()) return;

  switch (Battle_GetMenuChoiceButton()) {
    case BattleButton::Fight: Battle_SetMenu(BattleMenu::FightTarget); break;
    case BattleButton::Act: Battle_SetMenu(BattleMenu::ActTarget); break;
    case BattleButton::Item:
      if (Item_GetNumber() > 0) {
        Battle_SetMenu(BattleMenu::Item);
      } else {
        // TakeConfirm has already started the sound. With no items the menu stays where it is, so
        // the sound is cut off.
        Sound_Stop(snd_menu_confirm);
      }
      break;
    case BattleButton::Mercy: Battle_SetMenu(BattleMenu::Mercy); break;
    case BattleButton::None: break;
  }
}

void StepTargets(BattleMenu next) {
  MoveInList(Battle_SetMenuChoiceEnemy, Battle_GetMenuChoiceEnemy(),
             Input_PressedWay(INPUT_UP, INPUT_DOWN), Battle_GetEnemyNumber());
  PlaceCursor(Battle_GetMenuChoiceEnemy());
  if (Input_IsPressed(INPUT_CANCEL)) Battle_SetMenu(BattleMenu::Buttons);
  if (TakeConfirm()) Battle_SetMenu(next);
}

/// The entries fill two columns, row by row.
void StepActs() {
  const int count = Battle_GetEnemyActionNumber(ChosenEnemySlot());
  // A reference, not a copy: the sideways move and the cursor below must see what the vertical
  // move has just changed.
  const int& entry = The<battle>()._menu_choice_action;
  MoveInList(Battle_SetMenuChoiceAction, entry, 2 * Input_PressedWay(INPUT_UP, INPUT_DOWN), count);
  // Even entries stand in the left column and odd ones in the right. From entry 2 only a step
  // right, to 3, counts; a step left would otherwise land on 1, in the row above.
  const int to_other_column = entry % 2 == 0 ? 1 : -1;
  if (Input_PressedWay(INPUT_LEFT, INPUT_RIGHT) == to_other_column) {
    MoveInList(Battle_SetMenuChoiceAction, entry, to_other_column, count);
  }
  PlaceCursor(entry / 2, entry % 2);
  CancelOrEndMenu(BattleMenu::ActTarget);
}

void StepItems() {
  // In a frame with an up or down press, cancel and confirm are not looked at.
  if (const int way = Input_PressedWay(INPUT_UP, INPUT_DOWN)) {
    MoveInList(Battle_SetMenuChoiceItem, Battle_GetMenuChoiceItem(), way, Item_GetNumber());
  } else {
    CancelOrEndMenu(BattleMenu::Buttons);
  }
  // Read after the move, since choosing an item can scroll the list. Item 4 in a list scrolled to
  // 2 puts the cursor on row 2.
  PlaceCursor(Battle_GetMenuChoiceItem() - The<battle>()._menu_choice_item_first);
}

void StepMercy() {
  MoveInList(Battle_SetMenuChoiceMercy, Battle_GetMenuChoiceMercy(),
             Input_PressedWay(INPUT_UP, INPUT_DOWN), CountMercyLines());
  PlaceCursor(Battle_GetMenuChoiceMercy());
  CancelOrEndMenu(BattleMenu::Buttons);
}

// Counts in the controller's own field. A time of 2 goes to 1, then 0, and the third call ends the
// stage. A negative time matches neither branch, which leaves the ending to the panel.
void StepAttackStage(int& frames_left, bool (*end)()) {
  if (frames_left > 0) {
    --frames_left;
  } else if (frames_left == 0) {
    end();
  }
}

}  // namespace

void StepMenuInput() {
  battle& controller = The<battle>();
  switch (controller._menu) {
    case BattleMenu::Buttons: StepButtons(); break;
    case BattleMenu::FightTarget: StepTargets(BattleMenu::FightAim); break;
    case BattleMenu::FightAnim:
      StepAttackStage(controller._menu_fight_anim_time, Battle_EndMenuFightAnim);
      break;
    case BattleMenu::FightDamage:
      StepAttackStage(controller._menu_fight_damage_time, Battle_EndMenuFightDamage);
      break;
    case BattleMenu::ActTarget: StepTargets(BattleMenu::Act); break;
    case BattleMenu::Act: StepActs(); break;
    case BattleMenu::Item: StepItems(); break;
    case BattleMenu::Mercy: StepMercy(); break;
    case BattleMenu::FightAim:  // The panel reads the keys.
    case BattleMenu::None: break;
  }
}

}  // namespace mossgloom
