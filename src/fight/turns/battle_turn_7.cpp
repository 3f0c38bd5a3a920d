// A row of bones builds up along the ceiling and drops one of them on every beat, over hurdles on
// the floor. Then the whole row falls in two colours, and a stomp ends it.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// Columns on both sides of the board's centre, at the distances from `first` to `last`.
struct Columns {
  int first = 0, last = 0, step = 0;
};

template <class Make>
void Across(Columns columns, Make make) {
  for (int distance = columns.first; distance <= columns.last; distance += columns.step) {
    for (const int side : kSides) make(320 + distance * side);
  }
}

void CeilingBone(int x, int time) {
  Battle_MakeBoneSCR({.x = x, .y = 260, .d = 90, .c = 20, .time = time});
}

void HangRow(Columns columns, int time) {
  Across(columns, [=](int x) { CeilingBone(x, time); });
}

/// From out of sight down to the ceiling.
void LowerRow(Columns columns) {
  Across(columns, [](int x) {
    Battle_MakeBoneSCR({.x = x, .y = 200, .d = 90, .c = 20, .yy = 3, .time = 20});
  });
}

void DropRow(Columns columns, BulletType color) {
  Sound_Play(snd_ding);
  Across(columns, [=](int x) {
    Battle_MakeBonekvo({.x = x, .y = 260, .d = 90, .color = color, .c = 20, .yy = 2, .yyy = 0.1,
                        .time = 40, .speedy = 6});
  });
}

void FullRow() {
  for (int k = -15; k <= 14; ++k) CeilingBone(320 + 10 * k, 50);
}

void CrossingHurdles() {
  Battle_MakeBoneSCR({.x = 440, .y = 300, .d = 90, .c = 80, .xx = -3, .time = 60});
  Battle_MakeBoneSCR({.x = 200, .y = 365, .d = 90, .c = 30, .xx = 3, .time = 60});
}

void ColoredSweeps() {
  Sound_Play(snd_ding);
  Battle_MakeBonekvo({.x = 260, .y = 280, .d = 90, .color = RandomColor(), .c = 120, .xx = -3,
                      .yy = -0.95, .xxx = 0.15, .yyy = 0.1, .time = 40, .speedx = 4});
  Battle_MakeBonekvo({.x = 380, .y = 410, .d = 90, .color = RandomColor(), .c = 120, .xx = 3,
                      .yy = 1, .xxx = -0.15, .yyy = -0.165, .time = 40, .speedx = -4});
}

void LongHurdles() {
  Sound_Play(snd_bone_out);
  for (int j = 0; j < 6; ++j) {
    for (const int side : kSides) {
      Battle_MakeBone({.x = 320 + (120 + 12 * j) * side, .y = 350, .length = 60,
                       .hspeed = -4 * side, .angle = 90});
    }
  }
}

class battle_turn_7 : public battle_turn {
  OBJECT_TYPE(battle_turn_7, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(100, 65);
    Say(speech::kTurn7);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_blue>(); break;
      case 20: LowerRow({0, 100, 20}); break;
      case 40:
        HangRow({0, 100, 20}, 20);
        LowerRow({10, 110, 20});
        break;
      case 60: HangRow({0, 110, 10}, 10); break;
      case 70:
        _beat.Start({.after = 1, .every = 39});
        _hurdles.Start({.after = 1, .every = 60});
        break;
      case 130: _sweeps.Start({.after = 1, .every = 60}); break;
      case 550:
        _beat.Stop();
        _hurdles.Stop();
        SS = 0;
        _colored_rows.Start({.after = 1, .every = 20});
        break;
      case 610: _sweeps.Stop(); break;
      case 615: LongHurdles(); break;
      case 645:
        Battle_MakeBonekvo({.x = 200, .y = 300, .d = 90, .c = 80, .xx = 1, .time = 60, .speedx = 1,
                            .speedxx = 0.1});
        Battle_MakeBonekvo({.x = 200, .y = 350, .d = 90, .c = 60, .xxx = 0.05, .time = 60,
                            .speedx = 3, .speedxx = 0.1});
        break;
      case 695:
        Battle_MakeBonekvo({.x = 440, .y = 350, .d = 90, .c = 60, .xx = -1, .time = 60,
                            .speedx = -1, .speedxx = -0.1});
        Battle_MakeBonekvo({.x = 440, .y = 300, .d = 90, .c = 80, .xxx = -0.05, .time = 60,
                            .speedx = -3, .speedxx = 0.1});
        break;
      case 750:
        AS = Random_Int(220, 420);
        Stomp(AS);
        break;
      case 832:
        Thud(6);
        BS = 0;
        _eruption.Start({.after = 1, .every = 1});
        break;
      case 847: _eruption.Stop(); break;
      case 916: Battle_EndTurn(); break;
    }
  }

 private:
  /// The thud is the bone of the beat before, landing.
  void Beat() {
    ++AS;
    BS = Random_Int(-9, 9);
    ES = Random_Int(-2, 2);
    FS = Random_Int(-2, -1);
    GS = Random_Int(-3, 3);
    if (AS <= 11) {
      if (AS > 1) Thud(3);
      _row_with_gap.Start(1);
    } else if (AS == 12) {
      Sound_Play(snd_dong);
      BS = 0;
      _full_row.Start(1);
    } else if (AS == 13) {
      Thud(3);
    }
  }

  int GapX() const { return 320 + 10 * BS; }

  /// One bone drops out of the row and is flung off the floor; another comes down in its place.
  void RowWithGap() {
    const int gap = GapX();
    Battle_MakeBonekvo({.x = gap, .y = 260, .d = 90, .c = 20, .yy = -1, .yyy = 0.2, .time = 39,
                        .speedx = ES, .speedy = FS, .speedd = GS, .speedyy = 0.1});
    Battle_MakeBoneSCR({.x = gap, .y = 200, .d = 90, .c = 20, .yy = 2, .time = 30});
    for (int k = 1; k <= 20; ++k) {
      for (const int side : kSides) CeilingBone(gap + 10 * k * side, 40);
    }
    _close_gap.Start(30);
  }

  /// Every other bone falls blue, then the rest orange.
  void DropColoredRow() {
    if (++SS == 1) {
      DropRow({10, 290, 20}, Blue);
      HangRow({0, 280, 20}, 20);
    } else {
      DropRow({0, 280, 20}, Orange);
      _colored_rows.Stop();
    }
  }

  int AS = 0;                  ///< beats so far; later the stomp's x
  int BS = 0;                  ///< the gap's column; later the eruption's step
  int ES = 0, FS = 0, GS = 0;  ///< how the dropped bone is flung: sideways, upward, and its spin
  int SS = 0;                  ///< coloured rows so far

  Timer _beat{*this, [this] { Beat(); }};
  Timer _row_with_gap{*this, [this] { RowWithGap(); }};
  Timer _close_gap{*this, [this] { CeilingBone(GapX(), 10); }};
  Timer _full_row{*this, FullRow};
  Timer _hurdles{*this, CrossingHurdles};
  Timer _sweeps{*this, ColoredSweeps};
  Timer _colored_rows{*this, [this] { DropColoredRow(); }};
  Timer _eruption{*this, [this] { Erupt(AS, BS++); }};
};

}  // namespace

const ObjectType& battle_turn_7_type() { return battle_turn_7::Type(); }

}  // namespace mossgloom
