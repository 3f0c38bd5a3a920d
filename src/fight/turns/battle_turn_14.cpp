// A quick run of jumps: two waves, gaps that swing in and back, a rolling star and a tossed bone.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

// Makes the whole of both waves in one call. Lengths climb by 6 from 10 to 46 at k = 6, and k = 7
// gives 52 - 6 = 46 again, so the crest is two bones wide before the fall back to 10 at k = 13.
// Bones stand 12 apart and move 4 a frame, so they pass a given point 3 frames apart.
void TriangleWaves() {
  for (int k = 0; k < 14; ++k) {
    const int length = k <= 6 ? 10 + 6 * k : 52 - 6 * (k - 6);
    Battle_MakeBoneBottom({.x = 430 + 12 * k, .length = length, .hspeed = -4});
    Battle_MakeBoneTop({.x = 210 - 12 * k, .length = length, .hspeed = 4});
  }
}

void SwingingGaps() {
  // In both loops the two `y` values lie 80 apart and the two `.c` values add up to 80. To move an
  // opening, shift both rows by the same amount.
  for (const int x : {190, 178}) {
    Battle_MakeBoneSCR({.x = x, .y = 365, .d = 90, .c = 30, .xx = 6.5, .xxx = -0.1});
    Battle_MakeBoneSCR({.x = x, .y = 285, .d = 90, .c = 50, .xx = 6.5, .xxx = -0.1});
  }
  for (const int x : {440, 452}) {
    Battle_MakeBoneSCR({.x = x, .y = 275, .d = 90, .c = 30, .xx = -6.5, .xxx = 0.1});
    Battle_MakeBoneSCR({.x = x, .y = 355, .d = 90, .c = 50, .xx = -6.5, .xxx = 0.1});
  }
}

void OrangeSwings() {
  Battle_MakeBoneSCR({.x = 440, .y = 320, .d = 90, .color = Orange, .c = 120, .xx = -6,
                      .xxx = 0.1});
  Battle_MakeBoneSCR({.x = 190, .y = 320, .d = 90, .color = Orange, .c = 120, .xx = 6,
                      .xxx = -0.1});
}

void RollingStar() {
  auto& star = Makebonecircle({.number = 5, .x = 180, .y = 350, .h = 10, .v = 10, .l = 60,
                               .enable = 0, .ex = 90, .xs = 4, .xss = -0.04});
  // Both tweens share their length and pace, so `extra_angle` stays 90 ahead of `angle` through
  // the whole turn and a half. Changing one alone would let that offset drift.
  Tween(star, "angle", {.from = 0, .to = 540, .over = 240, .pace = kSineIn});
  Tween(star, "extra_angle", {.from = 90, .to = 630, .over = 240, .pace = kSineIn});
}

void SwingingStubs() {
  for (int k = 0; k < 12; ++k) {
    Battle_MakeBoneSCR({.x = 190, .y = 400 - 40 * k, .d = 90, .c = 10, .xx = 6.5, .yy = 1,
                        .xxx = -0.1, .yyy = -0.015});
  }
}

/// They grow out of nothing, then drift across and spin faster and faster.
void GrowingBars() {
  for (const int side : kSides) {
    Battle_MakeBonekvo({.x = 320 + 90 * side, .y = 320, .d = 90, .c = -10, .cc = 5, .ccc = -0.1,
                        .time = 50, .speedx = 0.5 * side, .speedxx = -0.05 * side,
                        .speeddd = 0.05 * side});
  }
}

class battle_turn_14 : public battle_turn {
  OBJECT_TYPE(battle_turn_14, battle_turn);

 public:
  void OnSetup() override {
    Battle_SetSoul<battle_soul_red>();
    SizeBoard(100, 65);
    Say(speech::kTurn14);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: ChimeSoul<battle_soul_blue>(); break;
      case 10: _waves.Start(1); break;
      case 70: SwingingGaps(); break;
      case 85: OrangeSwings(); break;
      case 150: RollingStar(); break;
      case 180: SwingingStubs(); break;
      case 220:
        Sound_Play(snd_bone_out);
        // The two start 160 apart and close at 6 a frame, so they are level near y = 320 after
        // about 27 frames.
        Battle_MakeBoneLeft({.y = 400, .length = 90, .vspeed = -3});
        Battle_MakeBoneRight({.y = 240, .length = 90, .vspeed = 3});
        break;
      case 250: GrowingBars(); break;
      case 300:
        // A `.time` of 35 puts the switch at about frame 335, which is also where the 20-frame
        // `speedy` tween begun at 315 ends. Move one and the other has to follow.
        _tossed = Battle_MakeBonekvo({.x = 320, .y = 400, .c = 190, .yy = -3, .yyy = 0.1,
                                      .time = 35});
        break;
      case 315:
        // The two rates wait for the bone's switch, which then tosses it up.
        Tween(_tossed, "angle", {.from = 0, .to = -900, .over = 180, .pace = kSineIn});
        Tween(_tossed, "speedy", {.from = 0, .to = -3, .over = 20, .pace = kSineIn});
        Tween(_tossed, "speedyy", {.from = 0, .to = 0.2, .over = 10, .pace = kSineIn});
        Tween(_tossed, "length", {.from = 190, .to = 60, .over = 40, .pace = kSineIn});
        break;
      case 345: GapColumns({190, 178, 166}, 345, 4); break;
      case 380: GapColumns({440, 452, 464}, 325, -4); break;
      case 440: Battle_EndTurn(); break;
    }
  }

 private:
  Handle<battle_bullet_bone2> _tossed;

  Timer _waves{*this, TriangleWaves};
};

}  // namespace

// The class sits in an unnamed namespace, so other files get at its type through this function.
const ObjectType& battle_turn_14_type() { return battle_turn_14::Type(); }

}  // namespace mossgloom
