/*
 * Builds bullet patterns that several turns share, out of the basic Battle_Make calls. Mirrored
 * patterns loop over kSides and multiply offsets and speeds by the side, so a term left without it
 * breaks the symmetry. Positions are absolute and centred on x 320, with y growing downward.
 * Nothing is remembered between calls: timing and sequence belong to the caller.
 */
#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

// `bone` is a private copy used as a template: its x is overwritten for each column, so an x set
// by the caller is ignored. Results keep the order of `columns`.
Bones EdgeBones(battle_bullet_bone& (*make)(const UprightBoneArgs&),
                std::initializer_list<int> columns, UprightBoneArgs bone) {
  Bones made;
  for (const int x : columns) {
    bone.x = x;
    made.emplace_back(make(bone));
  }
  return made;
}

}  // namespace

// Clears the shake for the moment only, so a turn that wants a steady view has to call it every
// frame, as battle_turn_8 does from a timer.
void HoldViewStill() {
  The<camera>().shake_x = 0;
  The<camera>().shake_y = 0;
}

BulletType RandomColor() { return Random_Choose({BulletType::Blue, BulletType::Orange}); }

// Any colour other than Blue gives Blue, white included.
BulletType OtherColor(BulletType color) {
  return color == BulletType::Blue ? BulletType::Orange : BulletType::Blue;
}

Bones FloorBones(std::initializer_list<int> columns, UprightBoneArgs bone) {
  return EdgeBones(Battle_MakeBoneBottom, columns, std::move(bone));
}

Bones CeilingBones(std::initializer_list<int> columns, UprightBoneArgs bone) {
  return EdgeBones(Battle_MakeBoneTop, columns, std::move(bone));
}

void FloorBonesFromBothSides(int distance, int length, double speed, BulletType color) {
  // A positive speed moves both bones inward, toward the centre.
  for (const int side : kSides) {
    Battle_MakeBoneBottom({.x = 320 + distance * side, .length = length, .hspeed = -speed * side,
                           .color = color});
  }
}

void CeilingBonesFromBothSides(int distance, int length, double speed) {
  for (const int side : kSides) {
    Battle_MakeBoneTop({.x = 320 + distance * side, .length = length, .hspeed = -speed * side});
  }
}

void GapColumns(std::initializer_list<int> columns, int y, int hspeed) {
  for (const int x : columns) Battle_MakeBoneTwoV({.x = x, .y = y, .hspeed = hspeed, .gap = 20});
}

battle_platform& StickyPlatform(Spot at, double width, double hspeed) {
  return Battle_MakePlatform({.x = at.x, .y = at.y, .width = width, .hspeed = hspeed,
                              .sticky = true, .duration = 0, .auto_destroy = 0});
}

void RemoveBones() {
  // Only raises the flag on each bone; nothing is destroyed inside the loop.
  for (auto& bone : Instance_All<battle_bullet_bone>()) bone.shanchu = 1;
}

void TweenRadius(const AnimTarget& ring, const Change& change) {
  Tween(ring, "size_x", change);
  Tween(ring, "size_y", change);
}

SwitchingBoneArgs ScissorBlade(int side, int y) {
  // Rise and turn both run out at the end of the 40 frames, since 4 - 0.1 * 40 is 0. By then a
  // blade has turned about 80 degrees, from 8 to 88 on the right and from 172 to 92 on the left,
  // so both stand almost upright.
  return {.x = 320 + 20 * side, .y = y, .d = 90 - 82 * side, .c = 100, .xx = -side, .yy = -4,
          .dd = 4 * side, .yyy = 0.1, .ddd = -0.1 * side, .time = 40, .speedxx = -0.1 * side};
}

void Scissors(int y) {
  for (const int side : kSides) {
    // Fills in the second stage that ScissorBlade leaves open: the blades part again, rise for 25
    // more frames and then drop.
    SwitchingBoneArgs blade = ScissorBlade(side, y);
    blade.speedx = side;
    blade.speedy = -2.5;
    blade.speedyy = 0.1;
    blade.speeddd = -0.1 * side;
    Battle_MakeBonekvo(blade);
  }
}

void Stomp(int x) {
  for (const int side : kSides) {
    // Over 60 frames the pair dips, then draws back up to about 60 pixels above its start. It then
    // shoots down at 17.2, losing 0.8 a frame, and stops after about 22 frames. That is why
    // battle_turn_7 plays its thud 82 frames after the call.
    Battle_MakeBonekvo({.x = x + 5 * side, .y = 125, .d = 90, .c = 240, .yy = 5, .yyy = -0.2,
                        .time = 60, .speedy = 17.2, .speedyy = -0.8});
  }
}

void Erupt(int x, int step) {
  for (const int side : kSides) {
    // Step 0 puts both bones at x, and each further step moves them 15 pixels outward, so the
    // caller must count `step` up from 0.
    Battle_MakeBoneSCR({.x = x + 15 * step * side, .y = 450, .d = Random_Int(75, 105), .c = 120,
                        .yy = -4, .yyy = 0.15, .time = 100});
  }
}

void Hurdles() {
  for (const int side : kSides) {
    for (const int distance : {130, 145}) {
      const int x = 320 + side * distance;
      // This bone spans y 360 to 380 and the next one 260 to 330, which leaves a 30 pixel gap to
      // pass through.
      Battle_MakeBoneSCR({.x = x, .y = 370, .d = 90, .c = 20, .xx = -4 * side, .time = 55});
      Battle_MakeBoneSCR({.x = x, .y = 295, .d = 90, .c = 70, .xx = -4 * side, .time = 55});
    }
  }
}

void Darts(BulletType high, BulletType low) {
  Sound_Play(snd_ding);
  for (const int side : kSides) {
    for (const int distance : {70, 85}) {
      const int x = 320 + side * distance;
      // Flies outward first. The speed goes from 4 to -4 in 40 frames and then carries on at -4,
      // so the return has no jerk. The low dart slows half as fast over 80 frames and so comes
      // back 40 frames later.
      Battle_MakeBonekvo({.x = x, .y = 295, .d = 90, .color = high, .c = 70, .xx = 4 * side,
                          .yy = 0.025, .xxx = -0.2 * side, .yyy = 0.0125, .ccc = 0.025, .time = 40,
                          .speedx = -4 * side});
      Battle_MakeBonekvo({.x = x, .y = 370, .d = 90, .color = low, .c = 20, .xx = 4 * side,
                          .yy = 0.0125, .xxx = -0.1 * side, .yyy = -0.00675, .ccc = 0.0125,
                          .time = 80, .speedx = -4 * side});
    }
  }
}

void CeilingHurdle(int side) {
  const int offset = 130 * side;
  Battle_MakeBone({.x = 320 + offset, .y = 270, .length = 20, .hspeed = -4 * side, .angle = 90});
  Battle_MakeBone({.x = 320 - offset, .y = 340, .length = 80, .hspeed = 4 * side, .angle = 90});
}

void Bars(int side) {
  Sound_Play(snd_bone_out);
  // Each bar reaches from 10 to 112 pixels off the centre, so a lane 20 pixels wide stays open
  // between them.
  Battle_MakeBone({.x = 320 + 61 * side, .y = 240, .length = 102, .vspeed = 4});
  Battle_MakeBone({.x = 320 - 61 * side, .y = 390, .length = 102, .vspeed = -4});
}

void Blaster(const BlasterArgs& args) {
  // Start and target angle are the same, so the blaster does not turn on its way in.
  Battle_MakeVORN({.x = args.from.x, .y = args.from.y, .x_target = args.to.x, .y_target = args.to.y,
                   .angle = args.angle, .angle_target = args.angle, .scale_x = 2,
                   .scale_y = args.scale_y, .time_release_delay = args.time_release_delay,
                   .time_beam_end_delay = args.time_beam_end_delay, .time_move = args.time_move});
}

void QuickBlaster(Spot from, Spot to, double angle) {
  Blaster({.from = from, .to = to, .angle = angle, .time_release_delay = 0});
}

void FourBlasters() {
  // All four come from 640 pixels out and halt 140 from the centre, facing it; angles run
  // anticlockwise, so 90 points up.
  QuickBlaster({-320, 320}, {180, 320}, 0);
  QuickBlaster({960, 320}, {460, 320}, 180);
  QuickBlaster({320, 960}, {320, 460}, 90);
  QuickBlaster({320, -320}, {320, 180}, -90);
}

}  // namespace mossgloom
