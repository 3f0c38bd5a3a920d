/*
 * Builds walls by creating the bones out of sight and queueing their whole movement at once as
 * delayed animations. For a straight wall, a maker describes one side of the board, MakeWall lays
 * a row of bones behind it, Animate queues the motion of each, and Warn shows the box and plays
 * the sound. The round wall instead animates the length of a single ring. The delays and the
 * bones' lifetime are computed separately from the same `delay` and `stay`, so they must be
 * changed together.
 */
#include "battle/bullets/bone_walls.h"

#include <string>

#include "battle/boards/battle_board.h"
#include "battle/bullets/bone_box.h"
#include "battle/bullets/bone_makers.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/screen/shaker.h"
#include "runtime/assets/assets.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr double kRiseFrames = 8, kRetreatFrames = 16, kGrowFrames = 16;

/// The side of the board that a straight wall comes from.
struct WallSide {
  Vec2 corner;   ///< its top or left end
  double span;   ///< its length
  double angle;  ///< of the way into the board
  Rect warning;

  // Needs CosDeg to give exactly 0 for 90 and -90. A plain cosine in radians leaves about 6e-17,
  // and a top or bottom wall would then be taken for an upright one.
  bool IsLevel() const { return CosDeg(angle) == 0; }
};

bool StaysForever(double stay) { return Near(stay, kStayForever); }

/// Rises, shakes and goes back. A follower does so in the arena's frame, on its offset point.
void Animate(battle_bullet_bone& bone, const WallSide& side, const BoneWallArgs& args) {
  const bool level = side.IsLevel();
  const std::string prefix = args.follow ? "_" : "";
  const std::string rising = prefix + (level ? "y" : "x"), shaking = prefix + (level ? "x" : "y");
  const Vec2 way = Polar(args.height, side.angle);
  // Read from `_x` or `_y` because a follower's x and y have already been turned about the arena.
  // `rise` carries the sign: a height of 40 from the bottom gives -40.
  const double start = level ? bone._y : bone._x, rise = level ? way.y : way.x;

  Anim_Create(bone, rising,
              {.start = start, .change = rise, .duration = kRiseFrames, .delay = args.delay});
  // Starts when the rise ends, and on the other axis, so that the two do not write the same field.
  Shake_Create(bone, shaking, {.distance = 2, .speed = 1, .delay = args.delay + kRiseFrames});
  if (StaysForever(args.stay)) return;
  // Goes back twice the height, ending further out than it began: start 410 and rise -40 give 370,
  // then 450. The rise ends at delay + 8 and this starts at delay + 16 + stay, so the bones are up
  // for stay + 8 frames.
  Anim_Create(bone, rising,
              {.start = start + rise,
               .change = -2 * rise,
               .duration = kRetreatFrames,
               .delay = 16 + args.delay + args.stay});
}

// The corners are copied in the order given and need not be sorted: the top and right walls pass a
// first corner that lies beyond the second.
void Warn(const Rect& corners, const BoneWallArgs& args) {
  auto& box = Instance_Create<bone_box>();
  box.duration = args.delay;
  box.x1 = corners.left;
  box.y1 = corners.top;
  box.x2 = corners.right;
  box.y2 = corners.bottom;
  box.follow = args.follow;
  box.PlaceCorners();
  Sound_Restart(snd_exclamation);
}

BoneWall MakeWall(const WallSide& side, const BoneWallArgs& args) {
  const int spacing = Sprite_Get(spr_bone).size.height + 1;
  const Vec2 along = side.IsLevel() ? Vec2{1, 0} : Vec2{0, 1};
  // Height 40 at a bottom side of 385 starts at 410 and rises to 370, so the bone's outer end
  // stays 5 beyond the side.
  const Vec2 hidden = side.corner - Polar(args.height / 2 + 5, side.angle);
  // With delay 30 and stay 20 the retreat ends in frame 82 and the life in frame 104. -1 means no
  // limit, to match Animate, which queues no retreat then.
  const double duration = StaysForever(args.stay) ? -1 : args.stay + 2 * args.delay + 24;

  BoneWall wall(1);
  // Runs past the far end so that no part of the side stays open. With a spacing of 11 and a span
  // of 100, a level wall places 11 bones, from -3 to 107.
  for (int i = side.IsLevel() ? -3 : 0; i < side.span + spacing; i += spacing) {
    const Vec2 place = hidden + along * i;
    auto& bone = Battle_MakeBone({.x = place.x,
                                  .y = place.y,
                                  .length = args.height,
                                  .color = args.type,
                                  .angle = side.angle,
                                  .duration = duration,
                                  .obj = args.follow,
                                  .follow_board = args.follow});
    Animate(bone, side, args);
    wall.emplace_back(bone);
  }
  Warn(side.warning, args);
  return wall;
}

}  // namespace

BoneWall Battle_MakeBoneWallBottom(const BoneWallArgs& args) {
  const auto [left, top, right, bottom] = The<battle_board>().Edges();
  const Rect warning{left, bottom - args.height + 1, right - 1, bottom - 1};
  return MakeWall({{left, bottom}, right - left, 90, warning}, args);
}

BoneWall Battle_MakeBoneWallTop(const BoneWallArgs& args) {
  const auto [left, top, right, bottom] = The<battle_board>().Edges();
  const Rect warning{left, top + args.height, right - 1, top};
  return MakeWall({{left, top}, right - left, -90, warning}, args);
}

BoneWall Battle_MakeBoneWallLeft(const BoneWallArgs& args) {
  const auto [left, top, right, bottom] = The<battle_board>().Edges();
  const Rect warning{left, top, left + args.height, bottom - 1};
  return MakeWall({{left, top}, bottom - top, 0, warning}, args);
}

BoneWall Battle_MakeBoneWallRight(const BoneWallArgs& args) {
  const auto [left, top, right, bottom] = The<battle_board>().Edges();
  const Rect warning{right - 1, top, right - args.height - 1, bottom - 1};
  return MakeWall({{right, top}, bottom - top, 180, warning}, args);
}

bone_circle& Battle_MakeBoneWallRound(const RoundWallArgs& args) {
  const auto& board = The<battle_board>();
  const double extents = board.down + board.right + board.left + board.up;
  // Half the sum of the four extents puts the ring outside the corners: 70 each way gives 140,
  // while a corner is about 99 from the centre. The default count is then 280 / 22, rounded to 13.
  const double radius = extents / 2;
  auto& ring = Makebonecircle({.number = args.count.value_or(RoundHalfEven(extents / 22)),
                               .type = args.type,
                               .x = board.x,
                               .y = board.y,
                               .h = radius,
                               .v = radius,
                               .rot = args.rotation});

  // Half of a bone reaches inward from the ring, hence the factor 2. Radius 140 and gap 30 give a
  // length of 210, whose inner end is 35 from the centre.
  const double length = 2 * (radius - args.gap - 5);
  Anim_Create(ring, "length", {.change = length, .duration = kGrowFrames, .delay = args.delay});
  if (!StaysForever(args.stay)) {
    // Growth ends at delay + 16, so here the full length lasts exactly `stay` frames.
    Anim_Create(ring, "length",
                {.start = length,
                 .change = -length,
                 .duration = kRetreatFrames,
                 .delay = kGrowFrames + args.delay + args.stay});
  }

  auto& warning = Instance_Create<bone_box_round>();
  warning.duration = args.delay;
  warning.gap = args.gap;
  Sound_Restart(snd_exclamation);
  return ring;
}

}  // namespace mossgloom
