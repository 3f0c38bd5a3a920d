// The first attack once more, with its two colours swapped to catch out whoever learnt it.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

class battle_turn_20 : public battle_turn {
  OBJECT_TYPE(battle_turn_20, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(120, 65);
    Battle_SetSoul<battle_soul_red>();
    Say(speech::kTurn20);
  }

  // Keeps the timetable of battle_turn_2, but its floor part is 100 frames shorter, so each step
  // from the stop at 400 onward comes 100 frames earlier than there.
  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_blue>(); break;
      case 5: Sound_Play(snd_ding); break;
      case 20:
        _hurdles.Start({.after = 1, .every = 40});
        _darts.Start({.after = 50, .every = 80});
        break;
      case 400:
        _hurdles.Stop();
        _darts.Stop();
        break;
      case 410: Hurdles(); break;
      case 425:
        BeginCut();
        Battle_setsoulangle(kUp);
        break;
      case 430:
        EndCut();
        // One timer covers the whole upside-down part, about six hurdles with the same argument,
        // where battle_turn_2 changes sides halfway. The bars at frame 520 therefore come while
        // the hurdles go on.
        _ceiling_hurdles.Start({.after = 1, .every = 30});
        break;
      case 520: Bars(1); break;
      case 610:
        _ceiling_hurdles.Stop();
        Bars(-1);
        break;
      case 650: Battle_EndTurn(); break;
    }
  }

 private:
  Timer _hurdles{*this, Hurdles};
  Timer _darts{*this, [] { Darts(Orange, Blue); }};
  Timer _ceiling_hurdles{*this, [] { CeilingHurdle(-1); }};
};

}  // namespace

const ObjectType& battle_turn_20_type() { return battle_turn_20::Type(); }

}  // namespace mossgloom
