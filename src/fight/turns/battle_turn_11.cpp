// The chase: after six closing rings the board stretches across the screen, and the soul is swept
// down it through a tunnel and a slalom while Kestro flies by.

#include "battle/souls/battle_soul_chang.h"
#include "fight/battle_enemy_test.h"
#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

void ScrollKestro() {
  double& x = The<battle_enemy_test>().kestro_X;
  x -= 15;
  if (x < -30) x = 670;
}

void BlasterAhead(int y) { Blaster({.from = {1090, y}, .to = {590, y}, .angle = 180}); }

/// Pokes in from the ceiling or the floor, anywhere along the board, and falls back.
void Poke() {
  const int x = 320 + Random_Int(-310, 310);
  const int side = Random_Choose({-1, 1});
  Battle_MakeBonekvo({.x = x, .y = 320 + 80 * side, .d = 90, .c = 25, .yy = -3 * side,
                      .yyy = 0.2 * side, .time = 25, .speedy = side, .speedyy = -0.2 * side});
}

/// Every pole comes with a poke.
void SlalomPole(int y) {
  Battle_MakeBone({.x = 660, .y = y, .length = 50, .hspeed = -8, .angle = 90});
  Poke();
}

/// Out of the wall at the end of the chase, above and below the middle.
void EndWallBones() {
  for (const int y : {350, 290}) {
    Battle_MakeBoneSCR({.x = 0, .y = y, .d = 90, .c = 40, .xx = 6, .xxx = -0.2, .time = 999});
  }
}

class battle_turn_11 : public battle_turn {
  OBJECT_TYPE(battle_turn_11, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    Say(speech::kTurn11);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_red>(); break;
      case 10: _rings.Start({.after = 1, .every = 25}); break;
      case 160: _rings.Stop(); break;
      case 185: SizeBoard(65, 55); break;
      case 205:
        ChimeSoul<battle_soul_blue>();
        Battle_setsoulangle(kLeft);
        break;
      case 206: The<fader>().alpha = 0; break;
      case 225:
        ChimeSoul<battle_soul_chang>();
        Battle_setsoulangle(kRight);
        _scroll.Start({.after = 1, .every = 1});
        SizeBoard(325, 55);
        break;
      case 250: BlasterAhead(320); break;
      case 280:
        BlasterAhead(280);
        BlasterAhead(360);
        _tunnel.Start({.after = 1, .every = 3});
        break;
      case 505: _tunnel.Stop(); break;
      case 525: _slalom.Start({.after = 1, .every = 2}); break;
      case 825: _slalom.Stop(); break;
      case 835:
        ChimeSoul<battle_soul_blue>();
        Battle_setsoulangle(kLeft);
        Battle_SetBoardSize({.up = 55, .down = 55, .left = 290, .right = 325});
        break;
      case 890:
        Sound_Play(snd_2);
        _end_wall.Start({.after = 1, .every = 5});
        break;
      case 925:
        Sound_Play(snd_bone_out);
        Battle_MakeBonekvo({.x = 0, .y = 320, .d = 90, .c = 100, .xx = 4, .cc = -1.5, .xxx = -0.1,
                            .time = 40, .speedx = 3.5, .speedxx = -0.25});
        _end_wall.Stop();
        break;
      case 1015:
        BeginCut();
        _scroll.Stop();
        Battle_setsoulangle(kUp);
        break;
      case 1020:
        Battle_SetSoul<battle_soul_red>();
        EndCut();
        The<battle_enemy_test>().kestro_X = 320;
        Battle_EndTurn();
        break;
    }
  }

 private:
  void Ring() {
    Sound_Play(snd_bone_out);
    Makebonecircle({.number = 4, .size = AS, .x = 320, .y = 320, .h = 150, .v = 150, .l = 30,
                    .enable = -6, .rot = 3, .ex = AS + 90, .ii = -6, .xxx = -3, .yyy = -3});
    AS += 40;
  }

  /// With every tenth column, a coloured pair rushes down it.
  void Tunnel() {
    const double s = std::sin(BS);
    Battle_MakeBone({.x = 650, .y = 350 + 12.5 * s, .length = 38 - 25 * s, .hspeed = -8,
                     .angle = 90});
    Battle_MakeBone({.x = 650, .y = 285 + 12.5 * s, .length = 34 + 25 * s, .hspeed = -8,
                     .angle = 90});
    BS += 0.15;
    if (++CS < 10) return;
    CS = 0;
    DS = RandomColor();
    for (const int x : {650, 660}) {
      Battle_MakeBone({.x = x, .y = 320, .length = 100, .hspeed = -10, .color = DS, .angle = 90});
    }
  }

  void Slalom() {
    ++ES;
    if (ES <= 5) SlalomPole(295);
    if (ES >= 16 && ES <= 20) SlalomPole(345);
    if (ES == 30) ES = 0;
  }

  int AS = 0;       ///< the next ring's angle
  double BS = 30;   ///< the tunnel's phase, in radians
  int CS = 0;       ///< its columns since the last rushing pair
  BulletType DS{};  ///< that pair's colour
  int ES = 0;       ///< the step within the slalom's cycle

  Timer _rings{*this, [this] { Ring(); }};
  Timer _scroll{*this, ScrollKestro};
  Timer _tunnel{*this, [this] { Tunnel(); }};
  Timer _slalom{*this, [this] { Slalom(); }};
  Timer _end_wall{*this, EndWallBones};
};

}  // namespace

const ObjectType& battle_turn_11_type() { return battle_turn_11::Type(); }

}  // namespace mossgloom
