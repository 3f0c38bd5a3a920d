// Hurdles of every kind in quick succession: first for the red soul, then for the blue one, which
// ends up on the ceiling.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// Two bars reach in from `side`, while two lying bones cross in the half that they leave free.
void Lunge(int side) {
  Sound_Play(snd_bone_out);
  for (const int distance : {80, 92}) {
    Battle_MakeBoneSCR({.x = 320 + distance * side, .y = 320, .d = 90, .c = 118, .xx = -4 * side,
                        .xxx = 0.1 * side});
  }
  // The lying bones come from the side opposite the bars, so side 1 takes the left-hand maker.
  // They start 160 apart and close at 7 a frame, level after about 23 frames.
  const auto make_lying = side == 1 ? Battle_MakeBoneLeft : Battle_MakeBoneRight;
  make_lying({.y = 240, .length = 50, .vspeed = 3.5});
  make_lying({.y = 400, .length = 50, .vspeed = -3.5});
}

/// They peek in, draw back, and then cross.
void ColoredFeints() {
  for (const int side : kSides) {
    // Here 0.1 times the `.time` of 40 is 4, exactly the step from the -2 in `.xx` to the 2 in
    // `.speedx`, so keep these numbers in proportion. Each side draws its own colour, so the two
    // may match.
    Battle_MakeBonekvo({.x = 320 + 80 * side, .y = 320, .d = 90, .color = RandomColor(), .c = 120,
                        .xx = -2 * side, .xxx = 0.1 * side, .time = 40, .speedx = 2 * side,
                        .speedxx = -0.1 * side});
  }
}

/// Grows out of nothing in the middle as it rises, and then falls.
void TossedCross() {
  for (const int angle : {0, 90}) {
    // Both bones share their centre and rates and stay at right angles. The `.time` of 30 times
    // 0.1 equals the 3 in `.yy` and `.cc`, so a new switch time calls for new rates.
    Battle_MakeBonekvo({.x = 320, .y = 320, .d = angle, .c = -10, .yy = -3, .cc = 3, .yyy = 0.1,
                        .ddd = 0.1, .ccc = -0.1, .time = 30, .speedy = -2, .speedd = 3,
                        .speedyy = 0.1});
  }
}

/// They grow as they sink, and then fly up.
void RisingCrosses() {
  for (const int side : kSides) {
    for (const int angle : {0, 90}) {
      Battle_MakeBonekvo({.x = 320 + 40 * side, .y = 320, .d = angle, .c = -10, .yy = 3, .cc = 3,
                          .yyy = -0.1, .ddd = 0.1 * side, .ccc = -0.1, .time = 30, .speedy = -2,
                          .speedd = -3 * side, .speedyy = -0.1});
    }
  }
}

void ColoredLunges() {
  // One draw decides both sides, so the pair never shares a colour, unlike in ColoredFeints().
  const BulletType right = RandomColor();
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 80 * side, .y = 320, .d = 90,
                        .color = side == 1 ? right : OtherColor(right), .c = 120, .xx = -5 * side,
                        .xxx = 0.1 * side});
  }
}

void CrossFromBelow() {
  // Here the two values set the spin and not the place. Both bones start on the same spot at the
  // same angle, and open like scissors as they turn opposite ways.
  for (const int spin : kSides) {
    Battle_MakeBoneSCR({.x = 320, .y = 430, .c = 120, .yy = -3, .dd = 2 * spin, .yyy = 0.1,
                        .ddd = 0.05 * spin});
  }
}

void LeaningLunges() {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 130 * side, .y = 320, .d = 90, .c = 120, .xx = -4.5 * side,
                        .dd = -0.5 * side, .xxx = 0.1 * side, .ddd = 0.01 * side});
  }
}

class battle_turn_18 : public battle_turn {
  OBJECT_TYPE(battle_turn_18, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    Say(speech::kTurn18);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: ChimeSoul<battle_soul_red>(); break;
      case 5:
        Lunge(1);
        // Fires on frames 30 and 70 and is stopped on 90, so there are two rounds of feints.
        _feints.Start({.after = 25, .every = 40});
        break;
      case 45: Lunge(-1); break;
      case 90:
        _feints.Stop();
        Battle_MakeBoneBottom({.x = 400, .length = 50, .hspeed = -4});
        Battle_MakeBoneTop({.x = 470, .length = 60, .hspeed = -5});
        break;
      case 100: TossedCross(); break;
      case 160: RisingCrosses(); break;
      case 170:
        // The single columns start 80 either side of the middle with the same gap height and
        // opposite speeds, so they meet at x = 320 after about 27 frames.
        GapColumns({240}, 320, 3);
        GapColumns({400}, 320, -3);
        break;
      case 200:
        FloorBonesFromBothSides(80, 120, 2.5, Orange);
        FloorBonesFromBothSides(140, 120, 3, Blue);
        FloorBonesFromBothSides(200, 120, 3.5, Orange);
        break;
      case 260:
        FloorBones({240, 228}, {.length = 57, .hspeed = 3});
        CeilingBones({400, 412}, {.length = 57, .hspeed = -3});
        break;
      case 290:
        // Frame 260 with floor and ceiling swapped: the left-hand pair now hangs and the
        // right-hand pair stands.
        CeilingBones({240, 228}, {.length = 57, .hspeed = 3});
        FloorBones({400, 412}, {.length = 57, .hspeed = -3});
        break;
      case 320: ColoredLunges(); break;
      case 350:
        CeilingBonesFromBothSides(130, 70, 3);
        FloorBonesFromBothSides(80, 45, 3);
        break;
      case 400: BlueSoulControl(kDown); break;
      case 415:
        Battle_MakeBoneBottom({.x = 240, .length = 50, .hspeed = 4});
        Battle_MakeBoneBottom({.x = 228, .length = 46, .hspeed = 4});
        Battle_MakeBoneBottom({.x = 400, .length = 20, .hspeed = -4});
        break;
      case 440: CeilingBones({240, 228, 216}, {.length = 70, .hspeed = 4}); break;
      case 475: CrossFromBelow(); break;
      case 500: FloorBones({400, 412, 424}, {.length = 50, .hspeed = -4}); break;
      case 530: GapColumns({240, 228}, 340, 4); break;
      case 550:
        // The widening board would uncover bones that have passed. The last two columns go on.
        RemoveBones();
        // Stands in for the columns made on frame 530, which RemoveBones() has just cleared. They
        // have moved 20 * 4 = 80 since, so 240 and 228 become 320 and 308, with the same gap and
        // speed. This has to come after the clearing, as does the new hurdle.
        GapColumns({320, 308}, 340, 4);
        Battle_SetBoardSize({.left = 125, .right = 125});
        _hurdle = FloorBones({450, 462, 474, 486}, {.length = 20, .hspeed = -4});
        break;
      case 560:
        for (const auto& bone : _hurdle) {
          // Grows the bones upward from a fixed foot: 370 + 10 = 380 at the start and 355 + 25 =
          // 380 at the end. Both tweens need the same length and pace for that.
          Tween(bone, "length", {.from = 20, .to = 50, .over = 30, .pace = kSineIn});
          Tween(bone, "y", {.from = 370, .to = 355, .over = 30, .pace = kSineIn});
        }
        break;
      case 600: Battle_MakeBoneTop({.x = 450, .length = 50, .hspeed = -4}); break;
      // Replaces the earlier list, so the tweens on frame 630 act on these three bones and not on
      // the four from the right.
      case 610: _hurdle = FloorBones({190, 178, 166}, {.length = 20, .hspeed = 3}); break;
      case 630:
        BlueSoulControl(kUp);
        for (const auto& bone : _hurdle) {
          // The hurdle follows the soul to the ceiling. A bone of length 20 goes from 360 to 380
          // up to 260 to 280, so its outer end stays 60 from the middle line.
          Tween(bone, "y", {.from = 370, .to = 270, .over = 30, .pace = kSineIn});
        }
        LeaningLunges();
        break;
      case 740: Battle_EndTurn(); break;
    }
  }

 private:
  // Holds one hurdle at a time: four bones from frame 550, then three from 610.
  Bones _hurdle;

  Timer _feints{*this, ColoredFeints};
};

}  // namespace

const ObjectType& battle_turn_18_type() { return battle_turn_18::Type(); }

}  // namespace mossgloom
