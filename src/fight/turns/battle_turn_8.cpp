// Bars fall with a narrow gap between them; then, inside a turning ring, gravity changes at random
// while orange bars cross.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// A gentle one, with two orange bars that cross at right angles to it.
void Slam() {
  Sound_Play(snd_ding);
  if (Random_Coin()) {
    BlueSoulControl(Random_Choose({kRight, kLeft}), 0.25);
    for (const int side : kSides) {
      Battle_MakeBone({.x = 320, .y = 320 + 80 * side, .length = 120, .vspeed = -3.5 * side,
                       .color = Orange});
    }
  } else {
    BlueSoulControl(Random_Choose({kUp, kDown}), 0.25);
    for (const int side : kSides) {
      Battle_MakeBone({.x = 320 + 80 * side, .y = 320, .length = 120, .hspeed = -3.5 * side,
                       .color = Orange, .angle = 90});
    }
  }
}

/// Two bars reach far into the board from one side, and go back.
void Lunge(std::initializer_list<int> columns, int side) {
  for (const int x : columns) {
    Battle_MakeBoneSCR({.x = x, .y = 320, .d = 90, .c = 120, .xx = -5 * side, .xxx = 0.1 * side,
                        .time = 200});
  }
}

class battle_turn_8 : public battle_turn {
  OBJECT_TYPE(battle_turn_8, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    Say(speech::kTurn8);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1:
        ChimeSoul<battle_soul_red>();
        _falling_gaps.Start({.after = 1, .every = 30});
        break;
      case 170: _falling_gaps.Stop(); break;
      case 200:
        Battle_MakeBoneWallRound({.rotation = 2, .gap = 45, .delay = -10, .stay = 560, .count = 8});
        break;
      case 230:
        Battle_SetSoul<battle_soul_blue>();
        _slams.Start({.after = 1, .every = 45});
        _still_view.Start({.after = 1, .every = 1});
        break;
      case 635:
        _slams.Stop();
        _still_view.Stop();
        break;
      case 715:
        Battle_SetSoul<battle_soul_red>();
        Lunge({400, 410}, 1);
        break;
      case 785: Lunge({200, 190}, -1); break;
      case 865: Battle_EndTurn(); break;
    }
  }

 private:
  /// Two bars drift toward each other as they begin to fall.
  void DropGap() {
    Sound_Play(snd_bone_out);
    AS = Random_Int(-15, 15);
    BS = Random_Int(220, 240);
    for (const int side : kSides) {
      Battle_MakeBonekvo({.x = 320 + 82.5 * side + AS, .y = BS, .c = 40 - 2 * AS * side,
                          .xxx = -0.1 * side, .yyy = 0.1, .time = 30, .speedy = 3});
    }
  }

  int AS = 0;  ///< the gap's offset from the centre
  int BS = 0;  ///< the y from which it falls

  Timer _falling_gaps{*this, [this] { DropGap(); }};
  Timer _slams{*this, Slam};
  Timer _still_view{*this, HoldViewStill};
};

}  // namespace

const ObjectType& battle_turn_8_type() { return battle_turn_8::Type(); }

}  // namespace mossgloom
