// All the functions through which enemies and turns drive a battle.
#pragma once

#include "battle/battle_flow.h"
#include "battle/enemy_slots.h"
#include "battle/menus/battle_box.h"
#include "battle/menus/menu.h"
#include "battle/menus/menu_choices.h"
#include "battle/menus/menu_fight.h"
#include "battle/rewards.h"
#include "battle/turn_info.h"
