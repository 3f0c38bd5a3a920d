/*
 * Builds an arrow from three bones and steers them from its own fields. The bones are made on
 * creation and placed again after each base step, so they follow the arrow's motion and any change
 * of length, type or angle. They are destroyed with it.
 */
#include "battle/bullets/bone_arrow.h"

#include "battle/bullets/bone_makers.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

void bone_arrow::OnCreate() {
  Base::OnCreate();
  for (auto& bone : _bones) bone = Battle_MakeBone({.point = true});
  PlaceBones();
}

void bone_arrow::OnStep() {
  Base::OnStep();
  PlaceBones();
}

void bone_arrow::OnDestroy() {
  for (const auto& bone : _bones) bone.Destroy();
}

void bone_arrow::PlaceBones() {
  const auto place = [&](const Handle<battle_bullet_bone>& bone, double part, double turn) {
    if (!bone) return;
    bone->type = type;
    bone->SetOut(out);
    // All three share this point: a pointed bone's position is one of its ends, so they meet at
    // the tip.
    bone->SetPosition(Position());
    bone->length = length * part;
    bone->angle = angle + turn;
  };
  place(_bones[0], 1, 0);
  // With length 50 and scale 0.4 each head is 20 long, turned 30 degrees to its side of the shaft
  // by default.
  place(_bones[1], scale, extra_angle);
  place(_bones[2], scale, -extra_angle);
}

bone_arrow& Battle_MakeBoneArrow(const BoneArrowArgs& args) {
  auto& arrow = Instance_Create<bone_arrow>(args.x, args.y);
  arrow.length = args.length;
  arrow.hspeed = args.hspeed;
  arrow.vspeed = args.vspeed;
  arrow.type = args.color;
  arrow.out = args.out;
  arrow.angle = arrow._angle = args.angle;
  arrow.rotate = args.rot;
  arrow.auto_destroy = args.destroy;
  arrow.duration = args.duration;
  arrow.scale = args.scale;
  arrow.extra_angle = args.extra_angle;
  arrow.follow = args.obj;
  arrow.follow_board = args.follow_board;
  arrow.follow_angle = args.follow_angle;
  arrow.point = args.point;
  arrow.point_at = args.point_at;
  // The two count only as a pair; one given alone is ignored.
  if (args.follow_x && args.follow_y) {
    arrow.follow_x = *args.follow_x;
    arrow.follow_y = *args.follow_y;
  }
  arrow.PlaceBones();  // its first draw may come before its first step
  return arrow;
}

}  // namespace mossgloom
