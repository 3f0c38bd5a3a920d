// Diagonal bars slide through a small board without pause, while a lying bar splits it in two.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// Two bars of one colour from above, and two of the other from below.
void ColoredBars() {
  Sound_Play(snd_bone_out);
  const BulletType upper = RandomColor();
  for (const int y : {218, 208}) {
    Battle_MakeBoneSCR({.x = 320, .y = y, .color = upper, .c = 120, .yy = 6, .yyy = -0.1,
                        .time = 150});
  }
  for (const int y : {422, 432}) {
    Battle_MakeBoneSCR({.x = 320, .y = y, .color = OtherColor(upper), .c = 120, .yy = -6,
                        .yyy = 0.1, .time = 150});
  }
}

void Diagonals() {
  constexpr double kSpeed = 1.7018070490682369;
  Battle_MakeBoneSCR({.x = 320, .y = 183, .d = 135, .c = 170, .xx = -kSpeed, .yy = kSpeed,
                      .time = 120});
  Battle_MakeBoneSCR({.x = 320, .y = 437, .d = 135, .c = 170, .xx = kSpeed, .yy = -kSpeed,
                      .time = 120});
}

/// An orange bar splits off the white one in the middle, upward and downward.
void Split() {
  Sound_Play(snd_bone_out);
  for (const int yy : {2, -2}) {
    Battle_MakeBoneSCR({.x = 332, .y = 320, .color = Orange, .c = 140, .yy = yy, .time = 60});
  }
  Battle_MakeBoneSCR({.x = 332, .y = 320, .c = 140, .time = 45});
}

class battle_turn_4 : public battle_turn {
  OBJECT_TYPE(battle_turn_4, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    ChimeSoul<battle_soul_red>();
    Say(speech::kTurn4);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 10:
        ColoredBars();
        _diagonals.Start({.after = 1, .every = 45});
        break;
      case 235: Battle_MakeBoneSCR({.x = 465, .y = 320, .c = 140, .xxx = -0.2, .time = 37}); break;
      case 272:
        Thud(6);
        Battle_MakeBoneSCR({.x = 332, .y = 320, .c = 140, .time = 8});
        break;
      case 280: _splits.Start({.after = 1, .every = 45}); break;
      case 505:
        Battle_MakeBoneSCR({.x = 332, .y = 320, .c = 140, .xxx = 0.1, .time = 60});
        FourBlasters();
        _splits.Stop();
        break;
      case 595: _diagonals.Stop(); break;
      case 640: Battle_EndTurn(); break;
    }
  }

 private:
  Timer _diagonals{*this, Diagonals};
  Timer _splits{*this, Split};
};

}  // namespace

const ObjectType& battle_turn_4_type() { return battle_turn_4::Type(); }

}  // namespace mossgloom
