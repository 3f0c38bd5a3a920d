// Arrows, rings and crosses; then a ring closes round the soul as a cage, and keeps it on two
// platforms while the thing in the middle changes from bone to cube to star.

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

using enum BulletType;

/// The x at which something that has played its part waits for the turn's end.
constexpr double kAway = 99999;

void Arrows() {
  Battle_MakeBoneArrow({.x = 450, .y = 360, .length = 45, .hspeed = -4});
  // The middle arrow travels the other way, so it is turned by 180 to point along its path.
  Battle_MakeBoneArrow({.x = 190, .y = 330, .length = 45, .hspeed = 4, .angle = 180});
  Battle_MakeBoneArrow({.x = 450, .y = 300, .length = 45, .hspeed = -4});
}

void Lunges() {
  for (const int side : kSides) {
    Battle_MakeBoneSCR({.x = 320 + 80 * side, .y = 320, .d = 90, .c = 118, .xx = -3.5 * side,
                        .xxx = 0.1 * side});
  }
}

/// Opens out from above the board.
void BloomingRing() {
  auto& ring = Makebonecircle({.number = 8, .size = 30, .x = 320, .y = 220, .l = 20, .enable = 0,
                               .ex = 120});
  TweenRadius(ring, {.from = 0, .to = 210, .over = 160, .pace = kSineIn});
  // `angle` and `extra_angle` cover the same 360 degrees over the same frames, so they stay 90
  // apart while the ring grows.
  Tween(ring, "angle", {.from = 10, .to = 370, .over = 160, .pace = kSineIn});
  Tween(ring, "extra_angle", {.from = 100, .to = 460, .over = 160, .pace = kSineIn});
}

void Cartwheels() {
  for (const int side : kSides) {
    // `.speedx` repeats `.xx` and `.speedd` repeats `.dd`, so what is new at the switch is
    // `.speedxx` and `.speeddd`, both signed against the motion.
    Battle_MakeBonekvo({.x = 320 + 80 * side, .y = 350, .d = 90, .c = 100, .xx = -4 * side,
                        .dd = -3 * side, .time = 20, .speedx = -4 * side, .speedd = -3 * side,
                        .speedxx = 0.1 * side, .speeddd = 0.1 * side});
  }
}

void SpinningCross(int y, int spin) {
  for (const int angle : {90, 0}) {
    Battle_MakeBoneSCR({.x = 420, .y = y, .d = angle, .c = 120, .xx = -4, .dd = spin});
  }
}

/// One along the floor and one along the ceiling. Each is two bones, the second of them laid flat.
void RollingCrosses() {
  // The same x is given twice so that both bones share one centre. Laying the last one flat makes
  // the cross, and the equal `.rot` keeps it square.
  FloorBones({450, 450}, {.length = 100, .hspeed = -4, .rot = -4}).back()->angle = 0;
  CeilingBones({200, 200}, {.length = 80, .hspeed = 4, .rot = 4}).back()->angle = 0;
}

void SlantedHurdle() {
  for (const int x : {420, 435, 450}) {
    Battle_MakeBoneSCR({.x = x, .y = 370, .d = 75, .c = 80, .xx = -4});
  }
}

void FloorStub() { Battle_MakeBoneBottom({.x = 200, .length = 15, .hspeed = 4}); }

void ScaleCube(const AnimTarget& cube, const Change& scale) {
  // Giving the three axes the same change keeps the sides equal while the cube grows or shrinks.
  for (const char* axis : {"scalex", "scaley", "scalez"}) Tween(cube, axis, scale);
}

void FallingStar() {
  auto& star = Makebonecircle({.number = 5, .x = 320, .y = 180, .h = 10, .v = 10, .l = 60,
                               .out = true, .enable = 0, .ex = 90});
  TweenRadius(star, {.from = 0, .to = 7.5, .over = 20});
  Tween(star, "length", {.from = 0, .to = 45, .over = 20});
  // The fall takes 90 frames and the spin 120, so the star is still turning when it reaches y =
  // 540. Radius and length both grow from 0, so it opens out of a point.
  Tween(star, "y", {.from = 180, .to = 540, .over = 90});
  Tween(star, "angle", {.from = 0, .to = 540, .over = 120});
  Tween(star, "extra_angle", {.from = 90, .to = 630, .over = 120});
}

void Scissors() {
  for (const int side : kSides) {
    // A local copy of the shared blade, so the new `speedx` stays within this turn.
    SwitchingBoneArgs blade = ScissorBlade(side, 422);
    blade.speedx = 5.2 * side;
    Battle_MakeBonekvo(blade);
  }
}

class battle_turn_17 : public battle_turn {
  OBJECT_TYPE(battle_turn_17, battle_turn);

 public:
  void OnSetup() override {
    Battle_SetSoul<battle_soul_blue>();
    SizeBoard(65, 65);
    Say(speech::kTurn17);
  }

  void OnFrame(int frame) override {
    switch (frame) {
      case 1: Arrows(); break;
      case 5:
        _still_view.Start({.after = 1, .every = 1});
        BlueSoulControl(kDown);
        break;
      case 40: Lunges(); break;
      case 50:
        FloorBonesFromBothSides(80, 25, 4);
        CeilingBonesFromBothSides(80, 60, 4);
        BloomingRing();
        break;
      case 90:
        Cartwheels();
        _wheel = Makebonecircle({.number = 8, .x = 320, .y = 320, .h = 300, .v = 300, .l = 120,
                                 .enable = 1, .rot = 3});
        // Closes in by frame 150, when the first spinning cross arrives, and frame 200 opens it
        // again from the same 120.
        TweenRadius(_wheel, {.from = 200, .to = 120, .over = 60, .pace = kSineIn});
        break;
      case 150: SpinningCross(380, -5); break;
      case 165: SpinningCross(260, 5); break;
      case 200:
        Sound_Play(snd_ding);
        Battle_SetBoardSize({.left = 100, .right = 100});
        TweenRadius(_wheel, {.from = 120, .to = 200, .over = 60, .pace = kSineIn});
        RollingCrosses();
        break;
      case 275: CeilingBonesFromBothSides(110, 100, 4); break;
      case 290: FloorBonesFromBothSides(110, 15, 4); break;
      case 330:
      case 355: SlantedHurdle(); break;
      case 400:
        // The ring closes, passes its smallest size and opens a little before frame 485 freezes
        // it. After 85 steps the radius is 200 - 5.8 * 85 + 0.1 * 3570 = 64, which is where the
        // radius tween of frame 710 begins. Changing a rate or either frame means working out that
        // 64 again.
        _cage = Makebonecircle({.number = 12, .x = 320, .y = 320, .h = 200, .v = 200, .l = 15,
                                .enable = 1, .rot = 3, .ex = 90, .xxx = -5.8, .yyy = -5.8,
                                .xxxs = 0.1, .yyys = 0.1});
        break;
      case 420:
        Blaster({.from = {380, -260}, .to = {360, 240}, .angle = 270});
        Blaster({.from = {260, -260}, .to = {270, 240}, .angle = 270});
        break;
      case 455:
        // Made with no width and then widened, so it grows into place instead of popping up.
        _lower_platform = StickyPlatform({320, 340}, 0);
        Tween(_lower_platform, "width", {.from = 0, .to = 3, .over = 10, .pace = kSineIn});
        break;
      case 485:
        // Stops both the closing and its change of rate, on both axes, so the cage holds its size
        // until something tweens it.
        _cage->XXX = _cage->XXXS = _cage->YYY = _cage->YYYS = 0;
        // Never quite opaque, so the cage outlives this flash.
        The<fader>().color = kWhite;
        Tween(fader::Type(), "alpha", {.from = 1, .to = 0, .over = 30, .pace = kSineIn});
        _upper_platform = StickyPlatform({320, 285}, 3);
        Tween(_lower_platform, "y", {.from = 340, .to = 360, .over = 45, .pace = kSineIn});
        // One stub every 3 frames at 4 a frame sets them 12 apart, a moving carpet along the floor
        // until frame 920.
        _floor_stubs.Start({.after = 3, .every = 3});
        break;
      case 515:
        _spinner = Battle_MakeBone({.x = 320, .y = 330, .length = -10, .angle = 90, .duration = 0});
        Tween(_spinner, "length", {.from = -10, .to = 110, .over = 20, .pace = kSineIn});
        Tween(_spinner, "rotate", {.from = 0, .to = 7, .over = 40, .pace = kSineIn});
        break;
      case 625:
        // The bone has shrunk away by frame 655 and stopped turning by 665, so nothing is seen to
        // jump when frame 670 moves it off.
        Tween(_spinner, "length", {.from = 110, .to = -10, .over = 30, .pace = kSineIn});
        Tween(_spinner, "rotate", {.from = 7, .to = 0, .over = 40, .pace = kSineIn});
        break;
      case 670:
        _spinner->x = kAway;
        _cube = Battle_MakeBone3D({._x = 320, ._y = 330, .angle_x = 10, .angle_y = 10,
                                   .angle_z = 10, .rotate_x = 1, .rotate_y = 1, .rotate_z = 1,
                                   .scale_x = -10, .scale_y = -10, .scale_z = -10,
                                   .shape = SolidShape::Cube, .out = true, .duration = 0,
                                   .gap = 15});
        ScaleCube(_cube, {.from = 0, .to = 20, .over = 20, .pace = kSineIn});
        Tween(_cube, "gap", {.from = 0, .to = 15, .over = 20, .pace = kSineIn});
        break;
      case 695:
        Tween(_cube, "y", {.from = 330, .to = 210, .over = 40, .pace = kSineIn});
        // Ends on frame 735, the frame that moves the cube away and drops the star.
        ScaleCube(_cube, {.from = 20, .to = 0, .over = 40, .pace = kSineOut});
        Tween(_cube, "gap", {.from = 15, .to = 0, .over = 40, .pace = kSineOut});
        break;
      case 710:
        Tween(_cage, "y", {.from = 320, .to = 280, .over = 30});
        // The cage's tweens form a chain in which each `from` repeats the `to` before it: the
        // radius goes 64, 39, 84, 54 and y goes 320, 280, 325, 285, 325. This one ends on frame
        // 740, just as the next radius tween starts.
        TweenRadius(_cage, {.from = 64, .to = 39, .over = 30});
        break;
      case 735:
        _cube->x = kAway;
        FallingStar();
        break;
      case 740: TweenRadius(_cage, {.from = 39, .to = 84, .over = 25}); break;
      case 780:
        _still_view.Stop();
        Scissors();
        break;
      case 820:
        TweenRadius(_cage, {.from = 84, .to = 54, .over = 40, .pace = kSineIn});
        Tween(_cage, "y", {.from = 280, .to = 325, .over = 40, .pace = kSineIn});
        break;
      case 830:
        // The handle now names a new bone. The earlier one stays parked at kAway, out of reach of
        // the tweens below.
        _spinner = Battle_MakeBoneSCR({.x = 320, .y = 320, .d = 90, .c = -10, .ddd = 0.1});
        Tween(_spinner, "length", {.from = -10, .to = 90, .over = 20, .pace = kSineIn});
        Tween(_spinner, "rotate", {.from = 0, .to = -6, .over = 20, .pace = kSineIn});
        break;
      case 870: Tween(_cage, "y", {.from = 325, .to = 285, .over = 45, .pace = kSineIn}); break;
      case 885:
        // Takes 30 frames, so the length is back at -10 on frame 915, when the bone is moved away.
        Tween(_spinner, "length", {.from = 90, .to = -10, .over = 30, .pace = kSineIn});
        break;
      case 915: _spinner->x = kAway; break;
      case 920:
        // The ring has been turning, so its angle is read at this moment. The bones swing a
        // quarter turn relative to the ring, from 90 ahead of that angle to level with it.
        Tween(_cage, "extra_angle",
              {.from = _cage->angle + 90, .to = _cage->angle, .over = 30, .pace = kSineIn});
        Tween(_cage, "y", {.from = 285, .to = 325, .over = 30, .pace = kSineIn});
        _floor_stubs.Stop();
        break;
      case 950:
        Sound_Play(snd_ding);
        Tween(_lower_platform, "y", {.from = 320, .to = 460, .over = 30, .pace = kSineIn});
        Tween(_upper_platform, "y", {.from = 285, .to = 145, .over = 30, .pace = kSineIn});
        _cage->type = Blue;
        // XXX and YYY have been 0 since frame 485, so the cage starts closing from rest and
        // gathers speed.
        _cage->XXXS = _cage->YYYS = -0.1;
        break;
      case 1020: Battle_EndTurn(); break;
    }
  }

 private:
  Handle<bone_circle> _wheel, _cage;
  Handle<battle_platform> _lower_platform, _upper_platform;
  // Used for two bones in turn, made on frames 515 and 830.
  Handle<battle_bullet_bone> _spinner;  ///< the bone in the middle of the cage
  Handle<battle_bullet_bone_3d> _cube;

  Timer _still_view{*this, HoldViewStill};
  Timer _floor_stubs{*this, FloorStub};
};

}  // namespace

const ObjectType& battle_turn_17_type() { return battle_turn_17::Type(); }

}  // namespace mossgloom
