// A test of memory: six colours are shown once, and then come by in white. A curtain drops over
// the first of the hurdles that follow.

#include <array>

#include "fight/turns/patterns.h"
#include "runtime/draw/draw.h"

namespace mossgloom {
namespace {

using enum BulletType;

constexpr int kHints = 6;

/// Half-height bones from the right and from the left.
void UprightHalves(int right_y, int left_y) {
  Battle_MakeBone({.x = 400, .y = right_y, .length = 60, .hspeed = -3, .angle = 90});
  Battle_MakeBone({.x = 240, .y = left_y, .length = 60, .hspeed = 3, .angle = 90});
}

/// Half-width bones from above and from below.
void LyingHalves(int upper_x, int lower_x) {
  Battle_MakeBone({.x = upper_x, .y = 230, .length = 60, .vspeed = 3});
  Battle_MakeBone({.x = lower_x, .y = 400, .length = 60, .vspeed = -3});
}

/// A low gap from the right, and a high one from the left.
void SlowGaps() {
  Battle_MakeBone({.x = 400, .y = 365, .length = 30, .hspeed = -2, .angle = 90});
  Battle_MakeBone({.x = 400, .y = 290, .length = 60, .hspeed = -2, .angle = 90});
  Battle_MakeBone({.x = 240, .y = 350, .length = 60, .hspeed = 2, .angle = 90});
  Battle_MakeBone({.x = 240, .y = 275, .length = 30, .hspeed = 2, .angle = 90});
}

/// A stub to jump from `side`, and a long bone to stay under from the other.
void StubAndBar(int side) {
  Sound_Play(snd_bone_out);
  const int offset = 170 * side;
  Battle_MakeBone({.x = 320 + offset, .y = 375, .length = 10, .hspeed = -6 * side, .angle = 90});
  Battle_MakeBone({.x = 320 - offset, .y = 315, .length = 110, .hspeed = 6 * side, .angle = 90});
}

class battle_turn_9 : public battle_turn {
  OBJECT_TYPE(battle_turn_9, battle_turn);

 public:
  void OnCreate() override { depth = -1e13; }
  void OnDraw() override { Draw_Sprite(spr_fader, 320, fadery, {.color = kBlack}); }

  void OnSetup() override {
    SizeBoard(65, 65);
    Say(speech::kTurn9);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: UprightHalves(290, 350); break;
      case 30: LyingHalves(350, 290); break;
      case 60: UprightHalves(350, 290); break;
      case 90: LyingHalves(290, 350); break;
      case 120:
        Makebonecircle({.number = 2, .type = Orange, .x = 320, .y = 320, .h = 150, .v = 150,
                        .l = 150, .enable = -6, .rot = 3, .ex = 90, .ii = -6, .xxx = -3,
                        .yyy = -3});
        break;
      case 140: _gaps.Start({.after = 1, .every = 40}); break;
      case 148: _trailing_gaps.Start({.after = 1, .every = 40}); break;
      case 300: _gaps.Stop(); break;
      case 308:
        _trailing_gaps.Stop();
        _hints.Start(1);
        break;
      case 358:
        BeginCut();
        SizeBoard(120, 65, 1);
        Battle_SetSoul<battle_soul_blue>();
        break;
      case 363: EndCut(); break;
      case 378:
        HS = 0;
        _hidden_colors.Start({.after = 1, .every = 10});
        break;
      case 540:
        Sound_Play(snd_noise);
        _curtain.Start({.after = 1, .every = 1});
        break;
      case 568: StubAndBar(1); break;
      case 588:
        _stubs_from_the_left.Start({.after = 1, .every = 40});
        _stubs_from_the_right.Start({.after = 20, .every = 40});
        break;
      case 748:
        _stubs_from_the_left.Stop();
        _stubs_from_the_right.Stop();
        _curtain.Stop();
        break;
      case 788: Battle_EndTurn(); break;
    }
  }

 private:
  BulletType Hint(int index) const { return std::array{BS, CS, DS, ES, FS, GS}.at(index); }

  /// They rise into view below the board.
  void ShowHints() {
    Sound_Play(snd_bone_out);
    for (BulletType* hint : {&BS, &CS, &DS, &ES, &FS, &GS}) *hint = RandomColor();
    Battle_MakeBoneSCR({.x = 320, .y = 240, .c = 120, .yy = 5, .yyy = -0.1, .time = 120});
    for (int i = 0; i < kHints; ++i) {
      Battle_MakeBonekvo({.x = 145 + 70 * i, .y = 540, .d = 90, .color = Hint(i), .c = 100,
                          .yy = -3, .time = 20, .out = true});
    }
  }

  void HiddenBone(int index, int side) const {
    Battle_MakeBone({.x = 320 + 120 * side, .y = 320, .length = 120, .hspeed = -5 * side,
                     .color = Hint(index) == Blue ? HiddenBlue : HiddenOrange, .angle = 90});
  }

  /// All six from the right, a rest, and all six again from the left.
  void SendHiddenColor() {
    ++HS;
    if (HS <= 6) HiddenBone(HS - 1, 1);
    if (HS >= 8) HiddenBone(HS - 8, -1);
    if (HS == 13) _hidden_colors.Stop();
  }

  void MoveCurtain() {
    fadery += QS;
    QS -= 1.1;
  }

  BulletType BS{}, CS{}, DS{}, ES{}, FS{}, GS{};  ///< the hints, from left to right
  int HS = 0;                                     ///< steps of the hidden colours so far
  double fadery = -270, QS = 30;                  ///< the curtain's y, and its speed

  Timer _gaps{*this, SlowGaps};
  Timer _trailing_gaps{*this, SlowGaps};
  Timer _hints{*this, [this] { ShowHints(); }};
  Timer _hidden_colors{*this, [this] { SendHiddenColor(); }};
  Timer _curtain{*this, [this] { MoveCurtain(); }};
  Timer _stubs_from_the_left{*this, [] { StubAndBar(-1); }};
  Timer _stubs_from_the_right{*this, [] { StubAndBar(1); }};
};

}  // namespace

const ObjectType& battle_turn_9_type() { return battle_turn_9::Type(); }

}  // namespace mossgloom
