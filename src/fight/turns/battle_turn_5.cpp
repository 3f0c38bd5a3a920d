// Rows of bones jab in from both sides while Kestro steps aside; then waves run along the floor,
// with platforms to ride over them and blasters to dodge.

#include "fight/battle_enemy_test.h"
#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

constexpr int kRows = 5;

/// Two bones that turn against each other as they fall through the middle.
void FallingCross(int y, int length, int vspeed, BulletType color, int rot) {
  for (const int spin : {rot, -rot}) {
    Battle_MakeBone({.x = 320, .y = y, .length = length, .vspeed = vspeed, .color = color,
                     .rot = spin, .duration = 0});
  }
}

void FloorSpike(int column) {
  Battle_MakeBoneSCR({.x = 320 + 12 * column, .y = 435, .d = 90, .c = 60, .yy = -4, .yyy = 0.15,
                      .time = 90});
}

void BlastersFromAbove(std::initializer_list<int> columns) {
  for (const int x : columns) QuickBlaster({x, -320}, {x, 180}, -90);
}

/// What comes on top of the floor's waves in their `round`.
void Harass(int round) {
  switch (round) {
    case 2:
      if (Random_Coin()) {
        BlastersFromAbove({320, 390, 250});
      } else {
        BlastersFromAbove({355, 285});
      }
      break;
    case 4:
      if (Random_Coin()) {
        QuickBlaster({940, 320}, {440, 320}, 180);
      } else {
        QuickBlaster({-400, 275}, {100, 280}, 0);
      }
      break;
    case 6: FallingCross(180, 120, 5, White, 6); break;
    case 7:
      Sound_Play(snd_bone_out);
      Battle_MakeBonekvo({.x = 320, .y = 390, .c = 120, .yy = -4, .cc = -1, .yyy = 0.1, .time = 60,
                          .speedy = 2});
      for (const int x : {400, 240}) QuickBlaster({x, 990}, {x, 490}, 90);
      break;
    case 8:
      QuickBlaster({768.03, -203.85}, {460, 190}, 230);
      QuickBlaster({48.81, -292.48}, {180, 190}, -50);
      break;
  }
}

class battle_turn_5 : public battle_turn {
  OBJECT_TYPE(battle_turn_5, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    ChimeSoul<battle_soul_red>();
    Say(speech::kTurn5);
  }

  void OnFrame(int frame) override {
    auto& kestro = The<battle_enemy_test>();
    switch (frame) {
      case 1: FourBlasters(); break;
      case 10:
        kestro.shen = zem_kestro_12;
        I = kestro.kestro_X;
        Tween(kestro, "kestro_X", {.from = I, .to = I + 150, .over = 60, .pace = kSineIn});
        break;
      case 70: _rows.Start({.after = 1, .every = 54}); break;
      case 94: _jabs.Start({.after = 1, .every = 54}); break;
      case 186:
        kestro.shen = zem_kestro_11;
        Tween(kestro, "kestro_X", {.from = I + 150, .to = I, .over = 60, .pace = kSineIn});
        break;
      case 226:
        _rows.Stop();
        _jabs.Stop();
        Battle_MakeBoneWallRound({.rotation = 2, .gap = 20, .stay = 40});
        break;
      case 266: FallingCross(220, 150, 4, Blue, 4); break;
      case 281: ChimeSoul<battle_soul_blue>(); break;
      case 286: SizeBoard(100, 65); break;
      case 311:
        AS = 8;
        _crossing_waves.Start({.after = 1, .every = 2});
        break;
      case 343: StickyPlatform({450, 342}, 4, -4); break;
      case 383:
        _crossing_waves.Stop();
        _floor_waves.Start({.after = 1, .every = 1});
        _harassment.Start({.after = 54, .every = 54});
        break;
      case 400: Battle_MakeBoneWallLeft({.delay = 10, .height = 120, .stay = 10}); break;
      case 869:
        _floor_waves.Stop();
        _harassment.Stop();
        break;
      case 929: Battle_EndTurn(); break;
    }
  }

 private:
  int RowY(int row) const { return 320 + 15 * (AS - 2 * row); }

  void SlideRowsIn() {
    AS = Random_Int(3, 4);
    for (int row = 0; row < kRows; ++row) {
      for (const int side : kSides) {
        Battle_MakeBoneSCR({.x = 320 + 100 * side, .y = RowY(row), .c = 70, .xx = -5 * side,
                            .xxx = 0.2 * side, .time = 24});
      }
    }
  }

  /// Takes over from the rows as they meet: holds still, then draws back.
  void Jab() const {
    Thud(4);
    for (int row = 0; row < kRows; ++row) {
      for (const int side : kSides) {
        Battle_MakeBonekvo({.x = 320 + 40 * side, .y = RowY(row), .c = 70, .time = 30,
                            .speedxx = 0.2 * side});
      }
    }
  }

  /// One runs leftward along the floor, one rightward along the ceiling.
  void CrossWaves() {
    Battle_MakeBoneSCR({.x = 320 + 12 * AS, .y = 420, .d = 90, .c = 60, .yy = -3.5, .yyy = 0.1,
                        .time = 90});
    Battle_MakeBoneSCR({.x = 320 - 12 * AS, .y = 220, .d = 90, .c = 60, .yy = 3.5, .yyy = -0.1,
                        .time = 90});
    --AS;
  }

  /// A round of 54 frames: a wave to the left, a pause, two platforms and a wave to the right.
  void RunFloorWave() {
    ++BS;
    if (BS == 1) CS = 8;
    if (BS < 18) FloorSpike(CS--);
    if (BS == 37) {
      StickyPlatform({440, 300}, 4, -2.5);
      StickyPlatform({200, 345}, 4, 2.5);
      CS = -8;
    }
    if (BS > 37) FloorSpike(CS++);
    if (BS == 54) BS = 0;
  }

  int AS = 0;    ///< the rows' offset; later the crossing waves' column
  int BS = 0;    ///< the frame within a round of the floor's waves
  int CS = 0;    ///< their column
  int DS = 0;    ///< their rounds so far
  double I = 0;  ///< where Kestro stood before she stepped aside

  Timer _rows{*this, [this] { SlideRowsIn(); }};
  Timer _jabs{*this, [this] { Jab(); }};
  Timer _crossing_waves{*this, [this] { CrossWaves(); }};
  Timer _floor_waves{*this, [this] { RunFloorWave(); }};
  Timer _harassment{*this, [this] { Harass(++DS); }};
};

}  // namespace

const ObjectType& battle_turn_5_type() { return battle_turn_5::Type(); }

}  // namespace mossgloom
