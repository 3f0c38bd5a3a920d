/*
 * Turns argument structs into live bones, and each maker here ends in Battle_MakeBone, which
 * creates the instance, copies the settings and places a follower. The edge makers first work out
 * a position and an angle from the board's sides as they are at the time of the call. The pair
 * makers split one set of arguments into two edge calls. A board must therefore exist before an
 * edge bone or a pair is made.
 */
#include "battle/bullets/bone_makers.h"

#include "battle/boards/battle_board.h"
#include "core/utilities.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

// The steps run from weakest to strongest: arena, target, explicit angle, point. Each placement
// turns `start_position` and not the present position, so a later one replaces an earlier one
// instead of adding to it. Without `follow` the settings are stored but the bone is not moved.
void SetUpFollowing(battle_bullet_bone& bone, const BoneArgs& args) {
  // Puts it where its first begin step will, so that its first frame is not drawn unturned.
  const auto turn_about = [&](Vec2 centre) {
    bone.SetPosition(RotateAround(centre, bone.start_position, centre, bone.follow_angle));
  };
  const auto turn_with = [&](Instance& target) {
    bone.follow_angle = FollowedAngle(target);
    turn_about(target.Position());
  };

  bone.follow = args.obj;
  bone.follow_board = args.follow_board.value_or(false);
  bone.follow_target = args.follow_target;
  // An explicit false counts as given. Edge bones pass a plain bool, so a following edge bone is
  // first placed by the arena, whatever the bool says.
  if (bone.follow && args.follow_board.has_value()) turn_with(The<battle_board>());
  if (bone.follow && args.follow_target) turn_with(*args.follow_target);
  // Must come before the point branch, which turns by this angle.
  if (args.follow_angle) bone.follow_angle = *args.follow_angle;
  if (args.follow_x && args.follow_y) {
    bone.follow_x = *args.follow_x;
    bone.follow_y = *args.follow_y;
    if (bone.follow) turn_about({bone.follow_x, bone.follow_y});
  }
}

/// `foot` is the point of the board's side that it stands on, `angle` the way into the board.
template <class Args>
battle_bullet_bone& MakeEdgeBone(Vec2 foot, double angle, Vec2 speed, const Args& args) {
  // The position is the bone's middle, so it lies half a length plus 5 inward: length 40 on a
  // bottom side at y 385 gives 385 - 25 = 360. With `point` the foot itself is passed on.
  const Vec2 position = args.point ? foot : foot + Polar(args.length / 2 + 5, angle);
  // Filled by position, so the order must match the fields of BoneArgs; neighbouring numbers or
  // bools could swap unnoticed.
  return Battle_MakeBone({position.x, position.y, args.length, speed.x, speed.y, args.color,
                          args.out, angle, args.rot, args.destroy, args.duration, args.follow,
                          args.follow_board, args.follow_target, args.follow_angle, args.point,
                          args.point_at, args.follow_x, args.follow_y});
}

/// The arguments for one bone of a pair.
template <class EdgeArgs, class PairArgs>
EdgeArgs HalfOf(const PairArgs& args, double along, double reach, double speed) {
  // Also by position, which works because UprightBoneArgs and LyingBoneArgs declare their fields
  // in the same order. The opening is twice `gap`: a reach of 100 with a gap of 20 leaves 80 for
  // this half. Nothing clamps the length, so (x, y) must be further than `gap` from both sides.
  return {along,
          reach - args.gap,
          speed,
          args.type,
          args.out,
          args.rotate,
          args.destroy,
          args.duration,
          args.follow,
          args.follow_board,
          args.follow_target,
          args.follow_angle,
          args.point,
          args.point_at,
          args.follow_x,
          args.follow_y};
}

Rect BoardEdges() { return The<battle_board>().Edges(); }

}  // namespace

battle_bullet_bone& Battle_MakeBone(const BoneArgs& args) {
  auto& bone = Instance_Create<battle_bullet_bone>(args.x, args.y);
  bone.length = args.length;
  bone.hspeed = args.hspeed;
  bone.vspeed = args.vspeed;
  bone.type = args.color;
  bone.SetOut(args.out);
  bone.angle = bone._angle = args.angle;
  bone.rotate = args.rot;
  bone.auto_destroy = args.destroy;
  bone.duration = args.duration;
  bone.point = args.point;
  bone.point_at = args.point_at;
  SetUpFollowing(bone, args);
  return bone;
}

battle_bullet_bone& Battle_MakeBoneTop(const UprightBoneArgs& args) {
  return MakeEdgeBone({args.x, BoardEdges().top}, 270, {args.hspeed, 0}, args);
}

battle_bullet_bone& Battle_MakeBoneBottom(const UprightBoneArgs& args) {
  return MakeEdgeBone({args.x, BoardEdges().bottom}, 90, {args.hspeed, 0}, args);
}

battle_bullet_bone& Battle_MakeBoneLeft(const LyingBoneArgs& args) {
  return MakeEdgeBone({BoardEdges().left, args.y}, 0, {0, args.vspeed}, args);
}

battle_bullet_bone& Battle_MakeBoneRight(const LyingBoneArgs& args) {
  return MakeEdgeBone({BoardEdges().right, args.y}, 180, {0, args.vspeed}, args);
}

BonePair Battle_MakeBoneTwoH(const BoneRowArgs& args) {
  const Rect edges = BoardEdges();
  // Braced lists are evaluated from left to right, so the left bone is also created first.
  return {
      Battle_MakeBoneLeft(HalfOf<LyingBoneArgs>(args, args.y, args.x - edges.left, args.vspeed)),
      Battle_MakeBoneRight(HalfOf<LyingBoneArgs>(args, args.y, edges.right - args.x, args.vspeed))};
}

BonePair Battle_MakeBoneTwoV(const BoneColumnArgs& args) {
  const Rect edges = BoardEdges();
  return {
      Battle_MakeBoneTop(HalfOf<UprightBoneArgs>(args, args.x, args.y - edges.top, args.hspeed)),
      Battle_MakeBoneBottom(
          HalfOf<UprightBoneArgs>(args, args.x, edges.bottom - args.y, args.hspeed))};
}

}  // namespace mossgloom
