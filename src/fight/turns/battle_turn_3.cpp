// Walls close in on the middle, two stomps throw up the floor, and gravity turns sideways for a
// winding tunnel.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

void ClosingWalls() {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 135 * side, .y = 320, .d = 90, .c = 120, .xxx = -0.2 * side,
                        .time = 35});
  }
}

/// From each side, a column with a gap that rises and sinks as it crosses.
void ArchingGaps() {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 135 * side, .y = 235, .d = 90, .c = 120, .xx = -4 * side,
                        .yy = -1, .yyy = 0.05, .time = 100});
    Battle_MakeBoneSCR({.x = 320 + 135 * side, .y = 365, .d = 90, .c = 70, .xx = -4 * side,
                        .yy = -1, .yyy = 0.05, .time = 100});
  }
}

/// The walls, where they came to rest on both sides of the middle.
void Cage(BulletType color, int time, double inward_pull = 0) {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 16 * side, .y = 320, .d = 90, .color = color, .c = 120,
                        .xxx = -inward_pull * side, .time = time});
  }
}

void Pincers(int y, int length) {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 135 * side, .y = y, .d = 90, .c = length, .xx = -5 * side,
                        .time = 85});
  }
}

/// Along both side walls, one of which the soul stands on.
void WallHurdles() {
  for (const int x : {413, 227}) {
    for (const int y : {240, 250, 260}) {
      Battle_MakeBone({.x = x, .y = y, .length = 40, .vspeed = 5});
    }
    for (const int y : {400, 410, 420}) {
      Battle_MakeBone({.x = x, .y = y, .length = 40, .vspeed = -5});
    }
  }
}

void SpinningCrosses() {
  for (const int side : kSides) {
    for (const int spin : kSides) {
      Battle_MakeBoneSCR({.x = 320 + 160 * side, .y = 320, .d = 45 * spin, .c = 100,
                          .xx = -5 * side, .dd = 3 * spin, .xxx = 0.2 * side, .ddd = -0.2 * spin,
                          .time = 80});
    }
  }
}

class battle_turn_3 : public battle_turn {
  OBJECT_TYPE(battle_turn_3, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(120, 65);
    Say(speech::kTurn3);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_blue>(); break;
      case 30:
        ClosingWalls();
        ArchingGaps();
        break;
      case 65: Cage(White, 15); break;
      case 80:
        Sound_Play(snd_ding);
        Cage(Blue, 20);
        break;
      case 100:
        Cage(Blue, 60, 0.2);
        Pincers(286, 70);
        break;
      case 110:
        Pincers(361, 35);
        AS = Random_Int(220, 420);
        Stomp(AS);
        break;
      case 192:
        Thud(6);
        _eruption.Start({.after = 1, .every = 1});
        break;
      case 206: _eruption.Stop(); break;
      case 241:
        AS = 320;
        BS = 0;
        Stomp(AS);
        break;
      case 281: ArchingGaps(); break;
      case 323:
        Thud(6);
        _eruption.Start({.after = 1, .every = 1});
        break;
      case 337: _eruption.Stop(); break;
      case 367:
        Battle_setsoulangle(The<battle_soul>().x > 320 ? kRight : kLeft);
        Sound_Play(snd_ding);
        break;
      case 377:
        AS = 0;
        BS = 0;
        _tunnel.Start({.after = 4, .every = 4});
        _wall_attacks.Start({.after = 60, .every = 60});
        break;
      case 677:
        _tunnel.Stop();
        _wall_attacks.Stop();
        break;
      case 737: Battle_EndTurn(); break;
    }
  }

 private:
  void Tunnel() {
    const double s = SinDeg(AS);
    Battle_MakeBone({.x = 460, .y = 275 + 12.5 * s, .length = 30 + 25 * s, .hspeed = -5,
                     .angle = 90});
    Battle_MakeBone({.x = 460, .y = 365 + 12.5 * s, .length = 30 - 25 * s, .hspeed = -5,
                     .angle = 90});
    AS += 10;
  }

  void AttackWalls() {
    if (BS < 2) {
      WallHurdles();
    } else {
      SpinningCrosses();
    }
    ++BS;
  }

  int AS = 0;  ///< the stomp's x; later the tunnel's phase, in degrees
  int BS = 0;  ///< the eruption's step; later the attacks on the walls so far

  Timer _eruption{*this, [this] { Erupt(AS, BS++); }};
  Timer _tunnel{*this, [this] { Tunnel(); }};
  Timer _wall_attacks{*this, [this] { AttackWalls(); }};
};

}  // namespace

const ObjectType& battle_turn_3_type() { return battle_turn_3::Type(); }

}  // namespace mossgloom
