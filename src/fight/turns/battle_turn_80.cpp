// A joke for whoever steps the turn number far enough in debug mode. It never ends.

#include "fight/turns/turn_kit.h"

namespace mossgloom {
namespace {

class battle_turn_80 : public battle_turn {
  OBJECT_TYPE(battle_turn_80, battle_turn);

 public:
  void OnSetup() override {
    Sound_Stop(snp_1);
    Sound_Stop(snp_2);
    Battle_SetSoul<battle_soul_red>();
    SizeBoard(65, 65);
    Say(speech::kTurn80);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 2: Sound_Play(bing); break;
      case 30:
        The<fader>().color = kWhite;
        The<fader>().alpha = 0;
        break;
    }
  }
};

}  // namespace

const ObjectType& battle_turn_80_type() { return battle_turn_80::Type(); }

}  // namespace mossgloom
