// Phase two opens: rings and bars on a small board, a flash, and a long stand on one platform over
// a floor of bones. A spinning star and a fade to white end it.

#include "fight/battle_enemy_test.h"
#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// Closes in on (x, 320), and opens again.
void BreathingRing(int x, int angle, double rot) {
  Makebonecircle({.number = 12, .size = angle, .x = x, .y = 320, .h = 150, .v = 150, .l = 90,
                  .enable = 2.5, .rot = rot, .xxx = -4, .yyy = -4, .xxxs = 0.1, .yyys = 0.1});
}

void Opening() {
  for (const int y : {230, 218}) {
    Battle_MakeBoneSCR({.x = 320, .y = y, .color = Orange, .c = 120, .yy = 4.8, .yyy = -0.1,
                        .time = 120});
  }
  for (const int y : {410, 422}) {
    Battle_MakeBoneSCR({.x = 320, .y = y, .color = Blue, .c = 120, .yy = -4.8, .yyy = 0.1,
                        .time = 120});
  }
  BreathingRing(320, 90, 2.5);
  Battle_MakeBoneWallRound({.rotation = 3, .gap = 40, .stay = 180, .count = 12});
}

/// They shrink as they meet, one to the floor and one to the ceiling, and then grow again.
void ShrinkingBars() {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 70 * side, .y = 320, .d = 90, .c = 120, .xx = -4 * side,
                        .yy = -2.7 * side, .cc = -5.4, .yyy = 0.1 * side, .ccc = 0.2, .time = 200});
  }
}

struct Tooth {
  int x = 0;
  BulletType color = White;
};

/// Bites in from above (`side` -1) or from below, and slides off sideways.
void Comb(int side, std::initializer_list<Tooth> teeth) {
  for (const Tooth& tooth : teeth) {
    Battle_MakeBonekvo({.x = tooth.x, .y = 320 + 90 * side, .d = 90, .color = tooth.color, .c = 60,
                        .xx = -2 * side, .yy = -5.8 * side, .xxx = 0.1 * side, .yyy = 0.3 * side,
                        .time = 20, .speedxx = 0.1 * side});
  }
}

/// They rush in, straighten up near the middle and go back.
void LeaningGaps() {
  for (const int side : kSides) {
    for (const auto& [y, length] : {std::pair{370, 20}, {295, 70}}) {
      Battle_MakeBonekvo({.x = 320 + 70 * side, .y = y, .d = 90 + 20 * side, .c = length,
                          .xx = -8 * side, .dd = -side, .xxx = 0.4 * side, .time = 20,
                          .speedxx = 0.1 * side});
    }
  }
}

void CrossesFromAllSides() {
  for (const int side : kSides) {
    for (const int spin : kSides) {
      Battle_MakeBoneSCR({.x = 320, .y = 320 + 80 * side, .c = 120, .yy = -3.1 * side,
                          .dd = 3 * spin, .yyy = 0.1 * side, .ddd = -0.1 * spin, .time = 65});
      Battle_MakeBoneSCR({.x = 320 + 80 * side, .y = 320, .d = 90, .c = 120, .xx = -3.1 * side,
                          .dd = 3 * spin, .xxx = 0.1 * side, .ddd = -0.1 * spin, .time = 65});
    }
  }
}

/// At its switch the bone jumps up, grows, and falls back.
void MakeLeaping(SwitchingBoneArgs bone) {
  bone.speedy = -2.5;
  bone.speedc = 5;
  bone.speedyy = 0.105;
  bone.speedcc = -0.2;
  Battle_MakeBonekvo(bone);
}

/// They leap in a wave from left to right, 420 frames later.
void BoneFloor() {
  for (int k = 0; k < 22; ++k) {
    MakeLeaping({.x = 200 + 12 * k, .y = 365, .d = 90, .c = 30, .time = 420 + k});
  }
}

void SpinningStubs(int top_y) {
  for (int row = 0; row < 4; ++row) {
    for (const int side : kSides) {
      MakeLeaping({.x = 320 + 140 * side, .y = top_y + 40 * row, .d = 90, .c = 15, .xx = -5 * side,
                   .dd = -4 * side, .time = 230});
    }
  }
}

/// Two bars reach from `side` to just past the middle of the platform.
void Lunge(int side) {
  for (const int distance : {155, 167}) {
    Battle_MakeBoneSCR({.x = 320 + distance * side, .y = 320, .d = 90, .c = 120, .xx = -5.8 * side,
                        .xxx = 0.1 * side, .time = 200});
  }
}

void ScissorsAndOrangeBars() {
  Scissors(412);
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 130 * side, .y = 300, .d = 90, .color = Orange, .c = 80,
                        .xx = -8.5 * side, .xxx = 0.2 * side, .time = 200});
  }
}

/// A column of stubs that sinks as it crosses from `side`.
void Drizzle(int side, double lowest_y) {
  for (int k = 0; k < 12; ++k) {
    Battle_MakeBoneSCR({.x = 320 + 130 * side, .y = lowest_y - 45 * k, .d = 90, .c = 10,
                        .xx = -3 * side, .yy = 2});
  }
}

/// Three bones along the ceiling from `side`.
void CeilingHurdles(int side, int y, int length) {
  for (const int distance : {130, 140, 150}) {
    Battle_MakeBoneSCR({.x = 320 + distance * side, .y = y, .d = 90, .c = length, .xx = -4 * side});
  }
}

void ZoomIntoWhite() {
  The<fader>().color = kWhite;
  The<fader>().alpha = 0;
  Tween(fader::Type(), "alpha", {.from = 0, .to = 1, .over = 60, .pace = kSineIn});
  Tween(camera::Type(), "scale_x", {.from = 1, .to = 1.5, .over = 60, .pace = kSineIn});
  Tween(camera::Type(), "scale_y", {.from = 1, .to = 1.5, .over = 60, .pace = kSineIn});
  Tween(camera::Type(), "x", {.from = 0, .to = 80, .over = 60, .pace = kSineIn});
  Tween(camera::Type(), "y", {.from = 0, .to = 60, .over = 60, .pace = kSineIn});
}

void ResetView() {
  auto& view = The<camera>();
  view.SetPosition({0, 0});
  view.scale_x = 1;
  view.scale_y = 1;
}

class battle_turn_13 : public battle_turn {
  OBJECT_TYPE(battle_turn_13, battle_turn);

 public:
  void OnSetup() override {
    Battle_SetSoul<battle_soul_red>();
    SizeBoard(65, 65);
    Say(speech::kTurn13);
    The<battle_enemy_test>().qing = 94;
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 2:
        // A skip can bring this turn round again while the music still plays.
        StartMusic(snp_2);
        Opening();
        break;
      case 90:
      case 94:
      case 98: ShrinkingBars(); break;
      case 110: Comb(-1, {{320, Blue}, {220, Blue}, {270}, {370}, {420, Blue}, {470}}); break;
      case 111: Comb(1, {{445, Orange}, {345, Orange}, {395}, {295}, {245, Orange}, {195}}); break;
      case 215: BlueSoulControl(kRight); break;
      case 220: BreathingRing(300, 70, -2.5); break;
      case 265: BlueSoulControl(kDown); break;
      case 290: LeaningGaps(); break;
      case 355: CrossesFromAllSides(); break;
      case 390: ChimeSoul<battle_soul_red>(); break;
      case 460:
        // The flash clears the old bones away; the new ones first step once it has begun to fade.
        The<fader>().color = kWhite;
        The<fader>().alpha = 1;
        Tween(fader::Type(), "alpha", {.from = 1, .to = 0, .over = 30});
        SizeBoard(120, 65, 1);
        Battle_SetSoul<battle_soul_blue>();
        The<battle_soul>().SetPosition({320, 300});
        _platform.Start({.after = 1, .every = 1});
        BoneFloor();
        break;
      case 490: The<fader>().alpha = 0; break;
      case 500:
        Sound_Play(snd_bone_out);
        Battle_MakeBoneSCR({.x = 260, .y = 400, .c = 110, .yy = -4, .time = 25});
        Battle_MakeBoneSCR({.x = 380, .y = 240, .c = 110, .yy = 4, .time = 25});
        break;
      case 525:
        Battle_MakeBonekvo({.x = 260, .y = 300, .c = 110, .yy = -4, .yyy = 0.2, .time = 40,
                            .speedy = 4});
        Battle_MakeBonekvo({.x = 380, .y = 340, .c = 110, .yy = 4, .yyy = -0.2, .time = 40,
                            .speedy = -4});
        break;
      case 560: Lunge(-1); break;
      case 565: SpinningStubs(260); break;
      case 625: Lunge(1); break;
      case 630: SpinningStubs(280); break;
      case 725: ScissorsAndOrangeBars(); break;
      case 785:
        Battle_MakeBoneSCR({.x = 320, .y = 400, .c = 100, .yy = -4, .yyy = 0.1, .time = 200});
        break;
      case 790: Drizzle(1, 440); break;
      case 820: Drizzle(-1, 462.5); break;
      case 930:
        BlueSoulControl(kUp);
        CeilingHurdles(1, 290, 60);
        CeilingHurdles(-1, 275, 30);
        break;
      case 935:
        Battle_MakeBoneSCR({.x = 190, .y = 320, .d = 90, .c = 120, .xx = 4, .xxx = -0.1});
        break;
      case 945:
        Battle_MakeBoneSCR({.x = 190, .y = 280, .d = 90, .c = 40, .xx = 5});
        Battle_MakeBoneSCR({.x = 450, .y = 320, .d = 90, .c = 120, .xx = -5, .dd = 1, .xxx = 0.1,
                            .ddd = -0.025});
        break;
      case 960: CeilingHurdles(-1, 275, 30); break;
      case 975: Battle_MakeBoneSCR({.x = 450, .y = 340, .d = 90, .c = 80, .xx = -5}); break;
      case 1000:
        _star = Makebonecircle({.number = 5, .x = 320, .y = 320, .h = 24, .v = 24, .l = 140,
                                .enable = 0, .ex = 90});
        TweenRadius(_star, {.from = 200, .to = 20, .over = 40});
        Tween(_star, "extra_angle", {.from = 0, .to = 560, .over = 200});
        Tween(_star, "angle", {.from = 90, .to = 650, .over = 200});
        break;
      case 1040:
        SizeBoard(65, 65, 120);
        ChimeSoul<battle_soul_red>();
        Tween(_star, "y", {.from = 320, .to = 360, .over = 30, .pace = kSineIn});
        break;
      case 1070: Tween(_star, "y", {.from = 360, .to = 320, .over = 30, .pace = kSineIn}); break;
      case 1100: ZoomIntoWhite(); break;
      case 1160:
        ResetView();
        Battle_EndTurn();
        Tween(fader::Type(), "alpha", {.from = 1, .to = 0, .over = 60, .pace = kSineIn});
        break;
    }
  }

 private:
  /// Made anew in every frame. At the end it rises with the floor's wave, and falls away.
  void RemakePlatform() {
    Battle_MakePlatform({.x = 320, .y = _platform_y, .width = 3, .sticky = true, .duration = 1,
                         .auto_destroy = 0});
    ++_platforms_made;
    if (_platforms_made >= 426 && _platforms_made <= 499) {
      _platform_y += _platform_speed;
      _platform_speed += 0.2;
    }
    if (_platforms_made == 501) _platform.Stop();
  }

  double _platform_y = 340, _platform_speed = -4.5;
  int _platforms_made = 0;
  Handle<bone_circle> _star;

  Timer _platform{*this, [this] { RemakePlatform(); }};
};

}  // namespace

const ObjectType& battle_turn_13_type() { return battle_turn_13::Type(); }

}  // namespace mossgloom
