// The plea: no attack, only her asking the player to stop. The next menu is the answer.

#include "fight/turns/turn_kit.h"

namespace mossgloom {
namespace {

class battle_turn_12 : public battle_turn {
  OBJECT_TYPE(battle_turn_12, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    Battle_SetSoul<battle_soul_red>();
    Say(speech::kPlea);
  }

  void OnFrame(int frame) override {
    if (frame != 5) return;
    StartMusic(mus_1);
    Battle_EndTurn();
  }
};

}  // namespace

const ObjectType& battle_turn_12_type() { return battle_turn_12::Type(); }

}  // namespace mossgloom
