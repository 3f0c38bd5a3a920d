// Bones lunge in from every side; then two lanes run against each other, first with orange bars
// across them and at last under eight waves of blasters.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// They rise and sink into the two lanes, and set off along them.
void FillLanes() {
  // From rest at 0.1 a frame, 42 frames carry a bone about 88: from 440 up to some 352, and from
  // 200 down to some 288, close to where Lanes() puts its own. Then `speedx` takes over.
  for (const int x : {320, 400, 240}) {
    Battle_MakeBonekvo({.x = x, .y = 440, .d = 90, .c = 55, .yyy = -0.1, .time = 42,
                        .speedx = -2.5});
  }
  for (const int x : {360, 280, 440, 200}) {
    Battle_MakeBonekvo({.x = x, .y = 200, .d = 90, .c = 55, .yyy = 0.1, .time = 42, .speedx = 2.5});
  }
}

// The upper lane runs right and the lower one left, entering at the edges of a board that reaches
// 120 either side of 320. Called every 32 frames at speed 2.5, it leaves 80 between the bones of a
// lane.
void Lanes(int upper_y, int lower_y, int length) {
  Battle_MakeBone({.x = 200, .y = upper_y, .length = length, .hspeed = 2.5, .angle = 90});
  Battle_MakeBone({.x = 440, .y = lower_y, .length = length, .hspeed = -2.5, .angle = 90});
}

void LanesWithBars() {
  Lanes(285, 353, 55);
  // The bars cover one half each, 327.5 to 432.5 going up and 207.5 to 312.5 going down.
  Battle_MakeBone({.x = 380, .y = 398, .length = 105, .vspeed = -2.5, .color = Orange});
  Battle_MakeBone({.x = 260, .y = 240, .length = 105, .vspeed = 2.5, .color = Orange});
}

/// Slow to arrive, and brief.
void Burst(Spot from, Spot to, double angle, double scale_y = 1) {
  Blaster({.from = from, .to = to, .angle = angle, .scale_y = scale_y, .time_release_delay = 0,
           .time_beam_end_delay = 15, .time_move = 50});
}

// Like the two below, it starts 500 away from its target, which the 50 frames of `time_move` have
// to cover.
void FromAbove(int x, double scale_y = 1) { Burst({x, -320}, {x, 180}, 270, scale_y); }
void FromTheRight(int y) { Burst({1010, y}, {510, y}, 180); }
void FromTheLeft(int y) { Burst({-370, y}, {130, y}, 0); }

// Waves count from 1; any other number than 1 to 8 fires nothing.
void BlasterWave(int wave) {
  switch (wave) {
    case 1: FromAbove(320, 2); break;
    case 2:
    case 8:
      // Two blasters on each side share a target and tilt 15 degrees either way from level, so
      // their beams cross. The odd starting points are again 500 from the target: 485.27 across
      // and 120.48 down.
      Burst({995.27, 199.52}, {510, 320}, 195);
      Burst({703.89, 780.88}, {510, 320}, 165);
      Burst({-63.89, 780.88}, {130, 320}, 15);
      Burst({-355.27, 199.52}, {130, 320}, 345);
      break;
    case 3:
      for (const int x : {380, 260}) FromAbove(x);
      break;
    case 4:
      for (const int y : {270, 370}) FromTheRight(y);
      for (const int y : {270, 370}) FromTheLeft(y);
      break;
    case 5:
      FromTheRight(290);
      FromTheLeft(350);
      break;
    case 6:
      FromTheRight(320);
      FromTheLeft(320);
      for (const int x : {420, 220}) FromAbove(x);
      break;
    case 7:
      for (const int x : {290, 350}) FromAbove(x);
      break;
  }
}

class battle_turn_10 : public battle_turn {
  OBJECT_TYPE(battle_turn_10, battle_turn);

 public:
  void OnSetup() override {
    SizeBoard(65, 65);
    Say(speech::kTurn10);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Battle_SetSoul<battle_soul_red>(); break;
      case 10:
        Sound_Play(snd_bone_out);
        // Speed -5 with 0.1 against it stops after 50 frames, 125 further in at about x 275, and
        // then the bone backs out.
        Battle_MakeBoneSCR({.x = 400, .y = 320, .d = 90, .color = Blue, .c = 68, .xx = -5,
                            .xxx = 0.1, .time = 140});
        Battle_MakeBoneSCR({.x = 240, .y = 345, .d = 90, .c = 68, .xx = 6, .xxx = -0.15,
                            .time = 140});
        // The speed grows from 1 by 0.1 over 40 frames to 5, which is `speedx`, so the switch
        // shows no jerk.
        Battle_MakeBonekvo({.x = 240, .y = 280, .d = 90, .c = 40, .xx = 1, .xxx = 0.1, .time = 40,
                            .speedx = 5});
        break;
      case 30:
        Sound_Play(snd_bone_out);
        Battle_MakeBoneSCR({.x = 320, .y = 395, .color = Orange, .c = 70, .yy = -4, .yyy = 0.1,
                            .time = 140});
        for (const int x : {370, 270}) {
          Battle_MakeBoneSCR({.x = x, .y = 238, .c = 20, .yy = 4, .yyy = -0.12, .time = 140});
        }
        break;
      case 110:
        Sound_Play(snd_bone_out);
        Battle_MakeBoneSCR({.x = 400, .y = 343, .d = 90, .c = 75, .xx = -4, .xxx = 0.1,
                            .time = 90});
        Battle_MakeBoneSCR({.x = 240, .y = 298, .d = 90, .c = 75, .xx = 4, .xxx = -0.1,
                            .time = 90});
        break;
      case 130:
        Sound_Play(snd_bone_out);
        // Same rule as above: 60 frames at 0.1 make the 6 of `speedx`. Change one of the three and
        // the others must follow.
        Battle_MakeBonekvo({.x = 400, .y = 298, .d = 90, .c = 75, .xxx = -0.1, .time = 60,
                            .speedx = -6});
        Battle_MakeBonekvo({.x = 240, .y = 343, .d = 90, .c = 75, .xxx = 0.1, .time = 60,
                            .speedx = 6});
        break;
      case 195: ChimeSoul<battle_soul_blue>(); break;
      case 210:
        SizeBoard(120, 65, 30);
        FillLanes();
        break;
      // Starts 42 frames after FillLanes(), just as those bones reach their lanes and set off.
      case 252: _lanes_with_bars.Start({.after = 32, .every = 32}); break;
      case 412:
        AS = 0;
        _lanes_with_bars.Stop();
        ChimeSoul<battle_soul_red>();
        _lanes.Start({.after = 32, .every = 32});
        // Eight waves 32 frames apart put the last one at about 412 + 256 = 668, where the lanes
        // stop too. The turn's end at 788 leaves it time to arrive and fire.
        _blaster_waves.Start({.after = 32, .every = 32});
        break;
      case 668: _lanes.Stop(); break;
      case 788: Battle_EndTurn(); break;
    }
  }

 private:
  void NextWave() {
    BlasterWave(++AS);
    // The timer has no count of its own, so the eighth wave has to stop it.
    if (AS == 8) _blaster_waves.Stop();
  }

  int AS = 0;  ///< waves of blasters so far

  Timer _lanes_with_bars{*this, LanesWithBars};
  // Two longer and one nearer the middle than with the bars: the outer ends stay at 257.5 and
  // 380.5, while the gap between the lanes narrows from 13 to 9.
  Timer _lanes{*this, [] { Lanes(286, 352, 57); }};
  Timer _blaster_waves{*this, [this] { NextWave(); }};
};

}  // namespace

// The class is local to this source file, so other files get its type through this function.
const ObjectType& battle_turn_10_type() { return battle_turn_10::Type(); }

}  // namespace mossgloom
