// Hurdles from both sides, with blue and orange bones darting out between them; then the same
// upside down.

#include "fight/battle_enemy_test.h"
#include "fight/turns/turn_kit.h"

namespace mossgloom {
namespace {

using enum BulletType;

void Hurdles() {
  for (const int side : kSides) {
    for (const int distance : {130, 145}) {
      const int x = 320 + side * distance;
      Battle_MakeBoneSCR({.x = x, .y = 370, .d = 90, .c = 20, .xx = -4 * side, .time = 55});
      Battle_MakeBoneSCR({.x = x, .y = 295, .d = 90, .c = 70, .xx = -4 * side, .time = 55});
    }
  }
}

/// Out from the middle, and back across it.
void Darts() {
  Sound_Play(snd_ding);
  for (const int side : kSides) {
    for (const int distance : {70, 85}) {
      const int x = 320 + side * distance;
      Battle_MakeBonekvo({.x = x, .y = 295, .d = 90, .color = Blue, .c = 70, .xx = 4 * side, .yy = 0.025, .xxx = -0.2 * side, .yyy = 0.0125, .ccc = 0.025, .time = 40, .speedx = -4 * side});
      Battle_MakeBonekvo({.x = x, .y = 370, .d = 90, .color = Orange, .c = 20, .xx = 4 * side, .yy = 0.0125, .xxx = -0.1 * side, .yyy = -0.00675, .ccc = 0.0125, .time = 80, .speedx = -4 * side});
    }
  }
}

/// A short bone along the ceiling from `side`, and a long one along the floor from the other.
void CeilingHurdle(int side) {
  Battle_MakeBone({.x = 320 + 130 * side, .y = 270, .length = 20, .hspeed = -4 * side, .angle = 90});
  Battle_MakeBone({.x = 320 - 130 * side, .y = 340, .length = 80, .hspeed = 4 * side, .angle = 90});
}

/// Two lying bars close from the top and the bottom, the upper one on `side`.
void Bars(int side) {
  Sound_Play(snd_bone_out);
  Battle_MakeBone({.x = 320 + 61 * side, .y = 240, .length = 102, .vspeed = 4});
  Battle_MakeBone({.x = 320 - 61 * side, .y = 390, .length = 102, .vspeed = -4});
}

class battle_turn_2 : public battle_turn {
  OBJECT_TYPE(battle_turn_2, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(120, 65);
    const auto& kestro = The<battle_enemy_test>();
    Say(!kestro.renci && kestro.act == 0 ? speech::kTurn2AfterFight : speech::kTurn2AfterOther);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_blue>(); break;
      case 5: Sound_Play(snd_ding); break;
      case 20:
        _hurdles.Start({.after = 1, .every = 40});
        _darts.Start({.after = 50, .every = 80});
        break;
      case 500:
        _hurdles.Stop();
        _darts.Stop();
        break;
      case 510: Hurdles(); break;
      case 525:
        BeginCut();
        Battle_setsoulangle(kUp);
        break;
      case 530:
        EndCut();
        _from_the_right.Start({.after = 1, .every = 30});
        break;
      case 620:
        Bars(1);
        _from_the_right.Stop();
        _from_the_left.Start({.after = 1, .every = 30});
        break;
      case 710:
        Bars(-1);
        _from_the_left.Stop();
        break;
      case 750: Battle_EndTurn(); break;
    }
  }

 private:
  Timer _hurdles{*this, Hurdles};
  Timer _darts{*this, Darts};
  Timer _from_the_right{*this, [] { CeilingHurdle(1); }};
  Timer _from_the_left{*this, [] { CeilingHurdle(-1); }};
};

}  // namespace

const ObjectType& battle_turn_2_type() { return battle_turn_2::Type(); }

}  // namespace mossgloom
