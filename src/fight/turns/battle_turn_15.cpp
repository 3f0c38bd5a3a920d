// A short one on a small board: a rising cross, a hurdle that ducks and comes back, a shower and a
// rolling star.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

void RisingCross() {
  // Two bones share one centre and one set of rates and differ in angle alone, so they keep their
  // right angle while they turn.
  for (const int angle : {0, 90}) {
    Battle_MakeBonekvo({.x = 320, .y = 420, .d = angle, .c = 80, .yy = -2, .dd = -1, .ddd = 0.1,
                        .time = 40, .speedy = -3, .speedd = 3});
  }
  // These stubs live for 35 frames from frame 15, so they vanish at 50, just as ColoredBars() puts
  // its bars at the same x: 320 + 60 and 320 - 60.
  for (const int x : {380, 260}) {
    Battle_MakeBoneSCR({.x = x, .y = 420, .d = 90, .c = 20, .yy = -8.5, .yyy = 0.25, .time = 35});
  }
}

/// They take over from the two stubs that jumped up, grow to the floor, and cross.
void ColoredBars() {
  Sound_Play(snd_ding);
  for (const int side : kSides) {
    Battle_MakeBonekvo({.x = 320 + 60 * side, .y = 270, .d = 90, .color = RandomColor(), .c = 20,
                        .xx = side, .yy = 2, .cc = 4, .xxx = -0.1 * side, .time = 30,
                        .speedx = -2 * side, .speedxx = -0.05 * side});
  }
}

// Shortens a bone without lifting it off the floor. The foot is y plus half the length: 345 + 35 =
// 380 before, and 360 + 20 = 380 after. Both tweens need the same length and pace, or the foot
// would wander on the way.
void Duck(const Handle<battle_bullet_bone>& bone) {
  Tween(bone, "length", {.from = 70, .to = 40, .over = 20, .pace = kSineIn});
  Tween(bone, "y", {.from = 345, .to = 360, .over = 20, .pace = kSineIn});
}

void Shower() {
  for (int k = 0; k < 12; ++k) {
    Battle_MakeBoneSCR({.x = 450 - 60 * k, .y = 240, .c = 15, .xx = 3, .yy = 3.8, .xxx = -0.05,
                        .yyy = -0.05});
  }
}

void Lunge(BulletType color) {
  Battle_MakeBoneSCR({.x = 430, .y = 320, .d = 90, .color = color, .c = 120, .xx = -9, .xxx = 0.4});
}

class battle_turn_15 : public battle_turn {
  OBJECT_TYPE(battle_turn_15, battle_turn);

 public:
  void OnSetup() override {
    Battle_SetSoul<battle_soul_blue>();
    SizeBoard(65, 65);
    Say(speech::kTurn15);
  }

  void OnStep() override {
    Base::OnStep();
    // Places the soul while `time` is 0 and leaves it alone afterwards. The test comes after the
    // base step, so it sees whatever that step leaves in `time`.
    if (time == 0) The<battle_soul>().y = 375;
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: ChimeSoul<battle_soul_blue>(); break;
      case 15: RisingCross(); break;
      case 50: ColoredBars(); break;
      case 65: _hurdle = FloorBones({190, 178, 166}, {.length = 70, .hspeed = 3}); break;
      // The three bones duck two frames apart, leading bone first, so the dip runs back through
      // the hurdle.
      case 80: Duck(_hurdle[0]); break;
      case 82: Duck(_hurdle[1]); break;
      case 84: Duck(_hurdle[2]); break;
      case 100: Shower(); break;
      case 115:
        for (const auto& bone : _hurdle) {
          // All three get the same change of speed, so they keep their spacing while they slow,
          // stop and turn back.
          Tween(bone, "hspeed", {.from = 3, .to = -4, .over = 60, .pace = kSineIn});
        }
        break;
      case 190:
        Makebonecircle({.number = 5, .x = 450, .y = 350, .h = 10, .v = 10, .l = 50, .enable = 1,
                        .rot = 3, .ex = 90, .xs = -1, .xss = -0.05});
        // It shares the star's `.xs` and `.xss` numbers in `.xx` and `.xxx`, and starts 70 further
        // out.
        Battle_MakeBoneSCR({.x = 520, .y = 330, .d = 90, .color = Blue, .c = 100, .xx = -1,
                            .xxx = -0.05});
        break;
      case 220: Battle_MakeBoneTop({.x = 160, .length = 70, .hspeed = 4}); break;
      case 270:
        Lunge(Blue);
        Battle_MakeBoneBottom({.x = 190, .length = 30, .hspeed = 4.5});
        Battle_MakeBoneBottom({.x = 178, .length = 35, .hspeed = 4.5});
        Battle_MakeBoneBottom({.x = 166, .length = 40, .hspeed = 4.5});
        break;
      case 280: Lunge(White); break;
      case 340: Battle_EndTurn(); break;
    }
  }

 private:
  // Filled on frame 65 and indexed up to 2 on frames 80 to 84, so that call must go on making
  // three bones.
  Bones _hurdle;
};

}  // namespace

const ObjectType& battle_turn_15_type() { return battle_turn_15::Type(); }

}  // namespace mossgloom
