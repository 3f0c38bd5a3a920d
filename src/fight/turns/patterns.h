// Pieces of attack that more than one turn uses.
#pragma once

#include <vector>

#include "fight/turns/turn_kit.h"

namespace mossgloom {

/// Changes the soul's mode, with the chime that tells the player so.
template <std::derived_from<battle_soul> Mode>
void ChimeSoul() {
  Sound_Play(snd_ding);
  Battle_SetSoul<Mode>();
}

/// Run in every frame, it keeps landings and shots from shaking the view.
void HoldViewStill();

/// Blue or orange, by the toss of a coin.
BulletType RandomColor();
/// Blue for orange, and orange for blue.
BulletType OtherColor(BulletType color);

struct Spot {
  Number x = 0, y = 0;
};

using Bones = std::vector<Handle<battle_bullet_bone>>;

// The same bone at each of several x.
Bones FloorBones(std::initializer_list<int> columns, UprightBoneArgs bone);
Bones CeilingBones(std::initializer_list<int> columns, UprightBoneArgs bone);

// A bone from each side, which starts `distance` from the middle and heads for it.
void FloorBonesFromBothSides(int distance, int length, double speed,
                             BulletType color = BulletType::White);
void CeilingBonesFromBothSides(int distance, int length, double speed);

/// A column from floor to ceiling at each x, with a gap around `y`.
void GapColumns(std::initializer_list<int> columns, int y, int hspeed);

/// One that carries the soul along, and lasts until the turn ends.
battle_platform& StickyPlatform(Spot at, double width, double hspeed = 0);

/// Sends every bone that exists now off the board.
void RemoveBones();

/// Tweens both radii of a ring.
void TweenRadius(const AnimTarget& ring, const Change& change);

/// One blade of a pair of scissors that rises from `y`. How it leaves is for the caller to add.
SwitchingBoneArgs ScissorBlade(int side, int y);
/// A pair that snips, hops up and falls back.
void Scissors(int y);

/// Two long bones sink slowly over `x`, then slam down. They land 82 frames later.
void Stomp(int x);
/// One frame of what a stomp throws up: a bone from below, `step` places out on each side of it.
void Erupt(int x, int step);

// On a board of half-width 120:

/// Two columns with a low gap to jump through, from each side.
void Hurdles();
/// Coloured bones that dart out from the middle, and back across it.
void Darts(BulletType high, BulletType low);
/// A short bone along the ceiling from `side`, and a long one along the floor from the other.
void CeilingHurdle(int side);
/// Two lying bars close from the top and the bottom, the upper one on `side`.
void Bars(int side);

struct BlasterArgs {
  Spot from, to;
  Number angle = 0;  ///< -90 and 270 both fire downward, but swing in from opposite sides
  Number scale_y = 1;
  Number time_release_delay = 35, time_beam_end_delay = 25, time_move = 35;
};

/// A white blaster that flies straight in.
void Blaster(const BlasterArgs& args);
/// One that fires as soon as it has arrived.
void QuickBlaster(Spot from, Spot to, double angle);
/// Quick blasters from all four sides, whose beams cross at the board's centre.
void FourBlasters();

}  // namespace mossgloom
