// A belt of short bones covers the floor, and the soul hops from platform to platform above it
// through fifteen rounds of obstacles.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// Slides along the floor, then flies up spinning.
void BeltBone() {
  // At 4 pixels a frame for 63 frames the bone goes from x 180 to about 432, short of the right
  // side at 445. One every 4 frames puts them 16 pixels apart.
  Battle_MakeBonekvo({.x = 180, .y = 370, .d = 90, .c = 20, .xx = 4, .time = 63, .speedy = -5,
                      .speedd = -4});
}

// Round 6 passes two of these tests and gets a low and a high platform; round 9 passes none, so
// the soul must do with what is already there. Round 15 sends a slower platform that is not
// sticky.
void SendPlatforms(int round) {
  if (round <= 8 && round != 4) StickyPlatform({170, 350}, 3.2, 3);
  if (round == 4 || round == 6) StickyPlatform({170, 320}, 3.2, 3);
  if (round >= 10 && round <= 14) StickyPlatform({170, 325}, 3.2, 3);
  if (round == 15) {
    Battle_MakePlatform({.x = 170, .y = 325, .width = 3.2, .hspeed = 2.5, .sticky = false,
                         .duration = 0, .auto_destroy = 0});
  }
}

/// They fall in from above as they cross, then level out.
void Swoop(std::initializer_list<int> columns, int speed) {
  // The pull of 0.2 over 37 frames lowers each bone by about 135 pixels. speedx repeats the
  // crossing speed, so they go on sideways at the same rate afterwards.
  for (const int x : columns) {
    Battle_MakeBonekvo({.x = x, .y = 153, .d = 90, .c = 70, .xx = speed, .yyy = 0.2, .time = 37,
                        .speedx = speed});
  }
}

void BlasterOverSoul() {
  // The soul's x is read once and used for both points, so the blaster comes straight down and
  // does not follow the soul.
  const double x = The<battle_soul>().x;
  QuickBlaster({x, -340}, {x, 160}, -90);
}

// Rounds 2, 4 and 10 have no case and bring platforms only.
void SendObstacles(int round) {
  switch (round) {
    case 1:
      Sound_Play(snd_bone_out);
      Battle_MakeBoneSCR({.x = 180, .y = 330, .d = 90, .c = 15, .xx = 4, .dd = 4, .time = 100});
      // The release delay alone outlasts two rounds of 40 frames, so this blaster is still at work
      // while later rounds are sent.
      Blaster({.from = {940, 290}, .to = {440, 290}, .angle = 180, .time_release_delay = 90,
               .time_beam_end_delay = 35, .time_move = 35});
      break;
    case 3:
      Sound_Play(snd_bone_out);
      // A speed of 6 less 0.1 a frame runs out after 60 frames, which is when the first phase
      // ends. The same pull in speedyy then lifts the bone back up.
      Battle_MakeBonekvo({.x = 375, .y = 230, .c = 120, .yy = 6, .yyy = -0.1, .time = 60,
                          .speedyy = -0.1});
      break;
    case 5: Swoop({160, 150, 140}, 4); break;
    case 6:
      Battle_MakeBone({.x = 170, .y = 330, .length = 30, .hspeed = 4, .angle = 90, .rot = 4});
      Battle_MakeBone({.x = 170, .y = 280, .length = 30, .hspeed = 4, .color = Blue, .angle = 90,
                       .rot = 4});
      break;
    case 7: Swoop({570, 580, 590}, -4); break;
    case 8:
      Battle_MakeBone({.x = 180, .y = 280, .length = 140, .hspeed = 4, .angle = 90, .rot = -3.5});
      break;
    case 9:
      BlasterOverSoul();
      // Slows as it crosses and turns back after about 86 frames near x 213, just inside the left
      // side at 195.
      Battle_MakeBoneSCR({.x = 470, .y = 275, .d = 90, .c = 30, .xx = -6, .xxx = 0.07,
                          .time = 200});
      break;
    case 11:
    case 13: BlasterOverSoul(); break;
    case 12:
    case 14:
      // All four start at one spot and spread by speed alone: after 40 frames the fastest leads
      // the slowest by 60 pixels.
      for (const double xx : {-7.0, -6.5, -6.0, -5.5}) {
        Battle_MakeBoneSCR({.x = 470, .y = 275, .d = 90, .c = 30, .xx = xx, .time = 200});
      }
      break;
    case 15:
      // The pair closes to about 15 pixels from the middle after 50 frames, then draws apart
      // again.
      for (const int side : kSides) {
        Battle_MakeBoneSCR({.x = 320 + 140 * side, .y = 320, .d = 90, .c = 120, .xx = -5 * side,
                            .xxx = 0.1 * side, .time = 110});
      }
      break;
  }
}

class battle_turn_6 : public battle_turn {
  OBJECT_TYPE(battle_turn_6, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(125, 65);
    ChimeSoul<battle_soul_red>();
    Say(speech::kTurn6);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_blue>(); break;
      case 20:
        _belt.Start({.after = 1, .every = 4});
        _rounds.Start({.after = 40, .every = 40});
        break;
      // Round n falls due at 20 + 40n, so the fifteenth is due at 620 itself, and an earlier stop
      // would lose it. The belt runs on for 35 frames more.
      case 620: _rounds.Stop(); break;
      case 655: _belt.Stop(); break;
      case 740: Battle_EndTurn(); break;
    }
  }

 private:
  void NextRound() {
    // Counted up before use, so the first call is round 1, as the tests and cases in both senders
    // expect.
    ++AAS;
    // Keeps the soul out of the corner that the belt does not reach.
    Battle_MakeBoneSCR({.x = 460, .y = 370, .d = 90, .c = 20, .xx = -2.5, .xxx = 0.1, .time = 50});
    SendPlatforms(AAS);
    SendObstacles(AAS);
  }

  int AAS = 0;  ///< the round, from 1

  Timer _belt{*this, BeltBone};
  Timer _rounds{*this, [this] { NextRound(); }};
};

}  // namespace

const ObjectType& battle_turn_6_type() { return battle_turn_6::Type(); }

}  // namespace mossgloom
