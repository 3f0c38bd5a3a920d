// The mercy ending: a farewell that remembers the player's flirting, and then the game starts over.

#include "fight/battle_enemy_test.h"
#include "fight/turns/turn_kit.h"
#include "runtime/control.h"

namespace mossgloom {
namespace {

/// Phase two sets the count beyond 80, so a flirt from before it is forgotten.
std::string_view Farewell(int flirts) {
  if (flirts <= 2 || flirts >= 80) return speech::kFarewell;
  return flirts <= 5 ? speech::kFarewellToFlirt : speech::kFarewellToSuitor;
}

class battle_turn_0 : public battle_turn {
  OBJECT_TYPE(battle_turn_0, battle_turn);

 public:
  void OnSetup() override {
    Battle_SetSoul<battle_soul_red>();
    SizeBoard(65, 65);
    Say(Farewell(The<battle_enemy_test>().qing));
  }

  void OnFrame(int frame) override {
    if (frame == 5) Game_Restart();
  }
};

}  // namespace

const ObjectType& battle_turn_0_type() { return battle_turn_0::Type(); }

}  // namespace mossgloom
