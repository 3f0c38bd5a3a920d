// The battle controller. It holds all of a battle's state; others reach that through battle_api.h.
#pragma once

#include <array>
#include <map>
#include <string>

#include "battle/battle_api.h"
#include "core/links.h"

namespace mossgloom {

struct EnemySlot {
  Handle<battle_enemy> enemy;
  std::string name;
  bool spareable = false;
  int action_number = 0;
  std::array<std::string, kMaxActions> action_name;
  Vec2 center_pos;
  double def = 0;
};

class battle : public Instance {
  OBJECT_TYPE(battle, Instance);

 public:
  void OnCreate() override;
  void OnRoomStart() override;
  void OnStep() override;

  bool damage = false;  ///< a karma tick is asked for; all requests of a frame make one

  int _encounter = 0;
  std::array<const ObjectType*, kEnemySlots> _enemy_object{};
  std::array<EnemySlot, kEnemySlots> _enemy;

  BattleState _state = BattleState::NotStarted;
  BattleState _state_next = BattleState::NotStarted;
  bool _dialog_auto_end = true;
  bool _dialog_enemy_auto_end = true;
  std::array<Handle<text_typer>, 2> _dialog;  ///< the battle box's text, and its right column

  int _turn_number = 0;
  int _turn_time = 0;
  std::map<TurnInfo, double> _turn_info;

  BattleMenu _menu = BattleMenu::None;
  std::string _menu_dialog;
  BattleButton _menu_choice_button = BattleButton::Fight;
  int _menu_choice_enemy = 0;
  int _menu_choice_action = 0;
  int _menu_choice_item = 0;
  int _menu_choice_item_first = 0;  ///< the entry in the list's top row
  int _menu_choice_mercy = kMercySpare;
  bool _menu_choice_mercy_override = false;
  int _menu_choice_mercy_override_number = 1;
  std::array<std::string, kListRows> _menu_choice_mercy_override_name;
  bool _menu_mercy_flee_enabled = true;
  bool _menu_fleeable = false;
  double _menu_fight_damage = 0;
  int _menu_fight_anim_time = 0;
  int _menu_fight_damage_time = 0;
  std::string _menu_item_used_last;

  double _reward_exp = 0, _reward_gold = 0;
  StatBonuses _player_temp;

 private:
  void DrainKarma();
  void TickKarma();
  void StepDialog();
  void StepTurnPreparation();
  void StepTurn();
  void StepBoardReset();
  void StepOver();
  void Win();

  Timer _karma_drain{*this, [this] { DrainKarma(); }};
};

}  // namespace mossgloom
