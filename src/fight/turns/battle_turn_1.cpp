// The opening: small talk, an ambush that kills whoever stands still, and a taunt.

#include "battle/presentation/battle_dialog_enemy.h"
#include "fight/battle_enemy_test.h"
#include "fight/narration.h"
#include "fight/turns/turn_kit.h"

namespace mossgloom {
namespace {

// Each bone starts 70 from the middle and heads inward: for a `side` of 1 that is x 390 at -4.5,
// reaching 320 after about 16 steps.
void Ambush() {
  Sound_Play(snd_bone_out);
  for (const int side : kSides) {
    Battle_MakeBone({.x = 320 + 70 * side, .y = 320, .length = 120, .hspeed = -4.5 * side,
                     .color = BulletType::Fatal, .angle = 90});
  }
}

class battle_turn_1 : public battle_turn {
  OBJECT_TYPE(battle_turn_1, battle_turn);

 public:
  void OnSetup() override {
    The<fader>().color = kBlack;
    Fader_Fade(1, 0, 60);
    SizeBoard(65, 65);
    Say(speech::kGreeting);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1:
        // Puts back the head she has by default, since the greeting's tags changed it.
        The<battle_enemy_test>().tou = zem_kestro_5;
        BeginCut();
        break;
      case 4: EndCut(); break;
      case 5: Ambush(); break;
      case 60:
        Battle_SetMenuDialog(std::string(narration::kNoLeisure));
        Say(speech::kAfterAmbush);
        break;
    }
    // No fixed end: the turn waits until the taunt's bubble is gone. Frame 60 itself is left out
    // because the bubble is only opened there.
    if (frame > 60 && !Instance_Exists<battle_dialog_enemy>()) {
      Battle_EndTurn();
      StartMusic(snp_1);
    }
  }
};

}  // namespace

const ObjectType& battle_turn_1_type() { return battle_turn_1::Type(); }

}  // namespace mossgloom
