// Kestro, the game's one enemy. She has no HP: the fight runs by turn number to one of its endings.
#pragma once

#include "battle/battle_enemy.h"
#include "core/asset_names.h"

namespace mossgloom {

class battle_enemy_test : public battle_enemy {
  OBJECT_TYPE(battle_enemy_test, battle_enemy, FIELD(kestro_X));

 public:
  double kestro_X = 320;          ///< where she is drawn
  SpriteId tou = zem_kestro_5;    ///< "head"
  SpriteId shen = zem_kestro_11;  ///< "body"
  bool renci = false;             ///< "mercy": the MERCY list was the menu opened last
  int act = 0;                    ///< above 0 when the player chose an ACT or an item
  int qing = 0;                   ///< "affection": how often the player has flirted
  double hurt = 1;                ///< the factor on the next hurt: 1 and 2 by turns
  double shanchu = 0;             ///< "delete": at 1, every ring of bones removes itself
};

}  // namespace mossgloom
