// Hurdles from both sides, with blue and orange bones darting out between them; then the same
// upside down.

#include "fight/battle_enemy_test.h"
#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

class battle_turn_2 : public battle_turn {
  OBJECT_TYPE(battle_turn_2, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(120, 65);
    const auto& kestro = The<battle_enemy_test>();
    // The first line needs both conditions: renci unset and act still 0. Any other state gets the
    // second line.
    Say(!kestro.renci && kestro.act == 0 ? speech::kTurn2AfterFight : speech::kTurn2AfterOther);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_blue>(); break;
      case 5: Sound_Play(snd_ding); break;
      case 20:
        _hurdles.Start({.after = 1, .every = 40});
        // Hurdles come at about frames 21, 61, 101 and 141, darts at about 70 and 150, so a dart
        // follows every second hurdle by some nine frames.
        _darts.Start({.after = 50, .every = 80});
        break;
      case 500:
        _hurdles.Stop();
        _darts.Stop();
        break;
      case 510: Hurdles(); break;
      case 525:
        // The cut opened here is closed at frame 530. The soul's angle changes inside it, and the
        // ceiling hurdles wait until it is over.
        BeginCut();
        Battle_setsoulangle(kUp);
        break;
      case 530:
        EndCut();
        _from_the_right.Start({.after = 1, .every = 30});
        break;
      case 620:
        Bars(1);
        // The two ceiling timers hand over in one frame, so hurdles from the right and from the
        // left are never sent together. Each side gets about three.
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
  Timer _darts{*this, [] { Darts(Blue, Orange); }};
  Timer _from_the_right{*this, [] { CeilingHurdle(1); }};
  Timer _from_the_left{*this, [] { CeilingHurdle(-1); }};
};

}  // namespace

const ObjectType& battle_turn_2_type() { return battle_turn_2::Type(); }

}  // namespace mossgloom
