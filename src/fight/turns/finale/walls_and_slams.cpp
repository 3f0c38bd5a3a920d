/*
 * Steps through a fixed timetable of bone patterns, then alternates slams of the soul with walls
 * that rise from the board's sides. One coin toss on frame 140 decides whether the slam sequence
 * is turned by half a circle. Wall and Slam both pass their direction through Turned, so walls and
 * gravity stay matched whichever way it falls.
 */
#include "fight/turns/finale/walls_and_slams.h"

#include "fight/turns/patterns.h"

namespace mossgloom {
namespace {

/// Along the left side, downward for a `way` of 1, and along the right side against it.
void AlongTheSides(int way) {
  Sound_Play(snd_bone_out);
  Battle_MakeBoneLeft({.y = 320 - 80 * way, .length = 60, .vspeed = 4 * way});
  Battle_MakeBoneRight({.y = 320 + 80 * way, .length = 60, .vspeed = -4 * way});
}

/// Along the floor, rightward for a `way` of 1, and along the ceiling against it.
void AlongFloorAndCeiling(int way) {
  Sound_Play(snd_bone_out);
  Battle_MakeBoneBottom({.x = 320 - 80 * way, .length = 60, .hspeed = 4 * way});
  Battle_MakeBoneTop({.x = 320 + 80 * way, .length = 60, .hspeed = -4 * way});
}

/// From all four sides, with gaps that meet at the centre.
void CrossOfGaps() {
  Sound_Play(snd_bone_out);
  // Bars start 80 pixels out and move at 4, so all four gaps reach the centre together after 20
  // frames.
  for (const int side : kSides) {
    Battle_MakeBoneTwoH({.x = 320, .y = 320 + 80 * side, .vspeed = -4 * side, .gap = 15});
    Battle_MakeBoneTwoV({.x = 320 + 80 * side, .y = 320, .hspeed = -4 * side, .gap = 15});
  }
}

}  // namespace

void WallsAndSlams::OnFrame(int frame) {
  switch (frame) {
    case 1: The<battle_soul>().SetPosition({320, 320}); break;
    case 5: AlongTheSides(1); break;
    case 30: AlongTheSides(-1); break;
    case 60: AlongFloorAndCeiling(-1); break;
    case 85: AlongFloorAndCeiling(1); break;
    case 110:
    case 120:
    case 130: CrossOfGaps(); break;
    case 140:
      // Drawn before the first Wall call and not again, since a new draw midway would part the
      // walls from the slams.
      _turned = Random_Coin();
      Wall(kUp, {.delay = 5, .height = 65, .stay = 10});
      break;
    case 160:
      Slam(kDown);
      Wall(kDown, {.delay = 15, .height = 25, .stay = 10});
      break;
    case 180: Wall(kUp, {.delay = 10, .height = 65, .stay = 10}); break;
    case 200:
      Slam(kLeft);
      Wall(kRight, {.delay = 15, .height = 35, .stay = 10});
      break;
    case 220: Wall(kDown, {.delay = 10, .height = 65, .stay = 10}); break;
    case 240:
      Slam(kRight);
      Wall(kLeft, {.delay = 5, .height = 115, .stay = 10});
      break;
    // Skips Slam because a half turn of a random pick among all four directions changes nothing.
    case 270: BlueSoulControl(Random_Choose({kRight, kUp, kLeft, kDown})); break;
    case 280:
      for (const double side : {kDown, kUp, kRight, kLeft}) {
        Wall(side, {.delay = 15, .height = 50, .stay = 10});
      }
      break;
    case 325:
      ChimeSoul<battle_soul_red>();
      The<battle_soul>().SetPosition({320, 320});
      // Given directly, not through Slam, so the act ends with gravity downward even when the
      // sequence was turned.
      BlueSoulControl(kDown);
      break;
  }
}

// Exact comparison works because Turned hands back one of the four direction constants; any other
// angle would make no wall at all.
void WallsAndSlams::Wall(double side, const BoneWallArgs& wall) const {
  const double turned = Turned(side);
  if (turned == kRight) Battle_MakeBoneWallRight(wall);
  if (turned == kUp) Battle_MakeBoneWallTop(wall);
  if (turned == kLeft) Battle_MakeBoneWallLeft(wall);
  if (turned == kDown) Battle_MakeBoneWallBottom(wall);
}

void WallsAndSlams::Slam(double direction) const { BlueSoulControl(Turned(direction)); }

double WallsAndSlams::Turned(double direction) const {
  // The remainder wraps the sum into one circle: 270 becomes 450 and then 90, while 90 becomes
  // 270.
  return _turned ? std::fmod(direction + 180, 360) : direction;
}

}  // namespace mossgloom
