// Jaws of bone snap shut from the middle outward, then open into a corridor with three platforms,
// where bobbing stubs and blasters hunt the soul.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

constexpr Pace kBounceIn{ANIM_TWEEN_BOUNCE, ANIM_EASE_IN};

/// Comes to rest at the far side, and then goes back.
battle_bullet_bone2& CrossingBar(int side, BulletType color) {
  // The two sides differ in sign alone, so a pair mirrors itself about x = 320. The `.time` of 50
  // times the 0.1 in `.xxx` equals the 5 in `.xx`; retime one and the others need to follow.
  return Battle_MakeBonekvo({.x = 320 + 70 * side, .y = 320, .d = 90, .color = color, .c = 118,
                             .xx = -5 * side, .xxx = 0.1 * side, .time = 50, .speedx = -0.5 * side,
                             .speedxx = 0.1 * side});
}

/// Turns white, and shrinks to half the board's height around `y`.
void Halve(battle_bullet_bone& bar, int y) {
  bar.type = White;
  // The tweens begin at 320 and 118, the numbers CrossingBar() starts with. At y = 290 a bar of 58
  // covers 261 to 319, and at 350 it covers 321 to 379, so the two halves together still fill the
  // height.
  Tween(bar, "y", {.from = 320, .to = y, .over = 30, .pace = kSineIn});
  Tween(bar, "length", {.from = 118, .to = 58, .over = 30, .pace = kSineIn});
}

void BlueBars() {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 80 * side, .y = 320, .d = 90, .color = Blue, .c = 118,
                        .xx = -4 * side});
  }
}

void Cartwheels() {
  Sound_Play(snd_bone_out);
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 90 * side, .y = 360, .d = 90, .c = 40, .xx = -3 * side,
                        .dd = -4 * side});
  }
}

void WideBlasters() {
  // Start and target share their x, so the three come straight down, 70 apart.
  for (const int x : {390, 250, 320}) {
    Battle_MakeVORN({.x = x, .y = -300, .x_target = x, .y_target = 200, .angle = 0,
                     .angle_target = 270, .scale_x = 2, .scale_y = 2, .time_release_delay = 20});
  }
}

void BlasterFromAbove(double x, double scale_y) {
  Blaster({.from = {x, -300}, .to = {x, 200}, .angle = 270, .scale_y = scale_y});
}

void SlantedSweepers() {
  // Drawn once, outside the loops, so a whole side has one colour and the other side gets its
  // counterpart. Drawing inside would mix colours within a side.
  const BulletType right = RandomColor();
  for (int k = 0; k < 4; ++k) {
    for (const int side : kSides) {
      // Later rows start further out, at 130, 165, 200 and 235 from the middle, with larger `.xx`
      // numbers to match.
      Battle_MakeBoneSCR({.x = 320 + (130 + 35 * k) * side, .y = 320, .d = 90 - 30 * side,
                          .color = side == 1 ? right : OtherColor(right), .c = 138,
                          .xx = -(2 + 0.5 * k) * side, .xxx = -0.1 * side});
    }
  }
}

class battle_turn_16 : public battle_turn {
  // MoveWall() tweens these three by name, so they have to be listed here. SSS is assigned
  // directly and needs no entry.
  OBJECT_TYPE(battle_turn_16, battle_turn, FIELD(SS), FIELD(SSA), FIELD(SSSS));

 public:
  void OnSetup() override {
    Battle_SetSoul<battle_soul_blue>();
    SizeBoard(65, 65);
    Say(speech::kTurn16);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1:
        ChimeSoul<battle_soul_red>();
        The<battle_soul>().SetPosition({320, 320});
        break;
      case 10:
        // The right bar comes first, because the left one takes its colour from the right one's
        // type.
        _right_bar = CrossingBar(1, RandomColor());
        _left_bar = CrossingBar(-1, OtherColor(_right_bar->type));
        break;
      case 20: Battle_MakeBoneSCR({.x = 320, .y = 240, .c = 118, .yy = 4, .yyy = -0.1}); break;
      case 60:
        Sound_Play(snd_ding);
        // Fifty frames have passed since the bars were made, so each handle is tested before it is
        // followed.
        if (_right_bar) Halve(*_right_bar, 290);
        if (_left_bar) Halve(*_left_bar, 350);
        break;
      case 80:
        Sound_Play(snd_bone_out);
        Battle_MakeBoneSCR({.x = 320, .y = 400, .c = 118, .yy = -4, .yyy = 0.1});
        break;
      case 120:
        Sound_Play(snd_bone_out);
        Battle_MakeBoneBottom({.x = 400, .length = 55, .hspeed = -4});
        break;
      case 130:
        Sound_Play(snd_bone_out);
        Battle_MakeBoneTop({.x = 400, .length = 55, .hspeed = -4});
        break;
      case 155:
      case 160: BlueBars(); break;
      case 175:
        ChimeSoul<battle_soul_blue>();
        Cartwheels();
        for (const char* side : {"left", "right"}) {
          // The board has to widen for the jaws: their last column stands 12 * 9 = 108 from the
          // middle, beyond the old half-width of 65 but inside 120.
          Tween(battle_board::Type(), side, {.from = 65, .to = 120, .over = 60, .pace = kBounceIn});
        }
        // The first bite falls on frame 205 and the tenth on 250, so stopping on 251 leaves just
        // enough time for `_bites` to reach 9, the blue column. A change to the delay, the
        // interval or the stop changes how far the jaws get.
        _jaws.Start({.after = 30, .every = 5});
        break;
      case 251:
        _jaws.Stop();
        WideBlasters();
        break;
      case 260:
        // Clears the teeth before the corridor begins to draw its own columns in the same places.
        RemoveBones();
        SS = 0;
        _corridor.Start({.after = 1, .every = 1});
        MoveWall("SS", 0, -25, 40);
        MoveWall("SSA", 0, -25, 40);
        // Runs for 25 frames, so it is done on frame 285, when the next move of SSSS picks up from
        // -60.
        MoveWall("SSSS", 0, -60, 25);
        break;
      case 285:
        Sound_Play(snd_ding);
        MoveWall("SSSS", -60, -25, 25);
        // From here the ninth columns are orange, until frame 325 turns them white;
        // RemakeCorridor() picks up the new colour at its next run.
        SSS = Orange;
        RaisePlatforms();
        break;
      case 305:
        MoveWall("SSA", -25, -40, 40);
        SpreadPlatforms();
        break;
      case 325:
        Sound_Play(snd_ding);
        _bobbing_stubs.Start({.after = 25, .every = 20});
        // Both timers stop on frame 600. That gives thirteen rounds of stubs, on frames 350 to
        // 590, and five blasters, on 385 to 565.
        _blasters.Start({.after = 60, .every = 45});
        SSS = White;
        break;
      case 600:
        _bobbing_stubs.Stop();
        _blasters.Stop();
        break;
      case 650:
        ChimeSoul<battle_soul_red>();
        MoveWall("SSA", -40, -10, 40);
        MoveWall("SSSS", -25, -5, 40);
        MoveWall("SS", -25, -5, 40);
        SinkPlatforms();
        break;
      case 665: SlantedSweepers(); break;
      case 700:
        MoveWall("SSA", -10, -80, 40);
        MoveWall("SSSS", -5, -75, 40);
        MoveWall("SS", -5, -75, 40);
        break;
      case 750:
        // Stopped before the turn ends, so that no new columns are made after that.
        _corridor.Stop();
        Battle_EndTurn();
        break;
    }
  }

 private:
  /// The next column on each side. The outermost is blue: the one place in which to stand.
  void SnapJaws() {
    for (const int side : kSides) {
      // On the first bite `_bites` is 0, so both sides land on x = 320 and the middle column is
      // made twice.
      const UprightBoneArgs tooth{.x = 320 + 12 * _bites * side, .length = -90,
                                  .color = _bites == 9 ? Blue : White};
      Tween(Battle_MakeBoneTop(tooth), "y", {.from = 160, .to = 279, .over = 5, .pace = kSineIn});
      Tween(Battle_MakeBoneBottom(tooth), "y",
            {.from = 480, .to = 361, .over = 5, .pace = kSineIn});
    }
    // A tooth takes 5 frames to close and bites are 5 frames apart, so this thud belongs to the
    // pair before. On the first bite nothing has closed yet.
    if (_bites > 0) Thud(2);
    ++_bites;
  }

  /// Its bones live for one frame, so that it follows the four fields.
  void RemakeCorridor() const {
    for (int j = -10; j <= 10; ++j) {
      const bool ninth = std::abs(j) == 9;
      // Bones are centred on y, so with `.c` at 88 the floor's edge is 369 - SS - 44 and the
      // ceiling's is 269 + SSA + 44. With both at -25 those are 350 and 288, an opening of 62. The
      // ninth columns, at x = 212 and 428, have their own floor but share the ceiling.
      for (const double y : {369 - (ninth ? SSSS : SS), 269 + SSA}) {
        Battle_MakeBoneSCR({.x = 320 + 12 * j, .y = y, .d = 90, .color = ninth ? SSS : White,
                            .c = 88, .time = 1});
      }
    }
  }

  static void MoveWall(const char* offset, int from, int to, int frames) {
    // Aims at the type and a field name, so `offset` must match a FIELD entry above. The start is
    // not read from the field: `from` has to repeat where the last move ended, or the wall jumps.
    Tween(Type(), offset, {.from = from, .to = to, .over = frames, .pace = kSineIn});
  }

  void RaisePlatforms() {
    _middle = StickyPlatform({320, 400}, 2.5);
    _left = StickyPlatform({250, 400}, 2.5);
    _right = StickyPlatform({390, 400}, 2.5);
    // These run until frame 315, past the start of SpreadPlatforms() on 305. The overlap does no
    // harm, as that one changes width and x, not y.
    Tween(_left, "y", {.from = 400, .to = 340, .over = 25, .pace = kSineIn});
    Tween(_middle, "y", {.from = 400, .to = 340, .over = 30});
    Tween(_right, "y", {.from = 400, .to = 340, .over = 30});
  }

  void SpreadPlatforms() const {
    Tween(_left, "width", {.from = 2.5, .to = 3.5, .over = 25, .pace = kSineIn});
    Tween(_left, "x", {.from = 250, .to = 225, .over = 30, .pace = kSineIn});
    Tween(_middle, "width", {.from = 2.5, .to = 3.5, .over = 30});
    Tween(_right, "width", {.from = 2.5, .to = 3.5, .over = 30});
    Tween(_right, "x", {.from = 390, .to = 415, .over = 30, .pace = kSineIn});
  }

  void SinkPlatforms() const {
    Tween(_left, "y", {.from = 340, .to = 400, .over = 25, .pace = kSineIn});
    Tween(_middle, "y", {.from = 340, .to = 400, .over = 30, .pace = kSineIn});
    Tween(_right, "y", {.from = 340, .to = 400, .over = 30, .pace = kSineIn});
  }

  /// Each is a ring of one bone, flattened to an upright line. Six white pairs, then two orange.
  void SendBobbingStubs() {
    // Goes from 0 to 1 on the first call and from 8 back to 1, so rounds 7 and 8 are the orange
    // ones.
    _stub_count = _stub_count % 8 + 1;
    for (const int side : kSides) {
      Makebonecircle({.number = 1, .size = 90, .type = _stub_count <= 6 ? White : Orange,
                      .x = 320 + 120 * side, .y = 310, .h = -25 * side, .l = 10, .enable = 5,
                      .rot = 5, .ex = 90, .xs = -3 * side});
    }
  }

  void SendBlaster() {
    // Flipped before it is read, so the first blaster is the wide one and the two kinds alternate.
    _wide_blaster = !_wide_blaster;
    if (_wide_blaster) {
      BlasterFromAbove(320, 2);
    } else {
      // The soul's x is read once, as the blaster is made, so moving away afterwards gets the soul
      // out of its line.
      BlasterFromAbove(Random_Coin() ? The<battle_soul>().x : Random_Choose({230, 410}), 1);
    }
  }

  // How far the corridor's walls reach in: 0 is shut, and below that it opens.
  double SS = 0;          ///< the floor
  double SSA = 0;         ///< the ceiling
  double SSSS = 0;        ///< the floor of the ninth column on each side
  BulletType SSS = Blue;  ///< the colour of those columns

  // Counts the bites so far, which is also how many columns out the next one stands.
  int _bites = 0;
  int _stub_count = 0;         ///< 1 to 8, round and round
  bool _wide_blaster = false;  ///< the last one was
  Handle<battle_bullet_bone2> _left_bar, _right_bar;
  Handle<battle_platform> _left, _middle, _right;

  // The timers call members that change this turn's state, so they take lambdas that hold `this`.
  Timer _jaws{*this, [this] { SnapJaws(); }};
  Timer _corridor{*this, [this] { RemakeCorridor(); }};
  Timer _bobbing_stubs{*this, [this] { SendBobbingStubs(); }};
  Timer _blasters{*this, [this] { SendBlaster(); }};
};

}  // namespace

const ObjectType& battle_turn_16_type() { return battle_turn_16::Type(); }

}  // namespace mossgloom
