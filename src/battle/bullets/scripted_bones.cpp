/*
 * Creates bones with a starting set of rates and then advances those rates in each step. Both
 * makers share MakeScripted, and both kinds share OnStep, which calls OnClock once a positive time
 * is set; there one kind swaps its rates and the other ends its life.
 */
#include "battle/bullets/scripted_bones.h"

#include "core/screen/fader.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

template <class Bone, class Args>
Bone& MakeScripted(const Args& args) {
  // The names shift by one level: `args.dd` is the spin and goes to `rotate`, while `args.ddd` is
  // its change and goes to `dd`.
  auto& bone = Instance_Create<Bone>(args.x, args.y);
  bone.angle = args.d;
  bone.type = args.color;
  bone.length = args.c;
  bone.hspeed = args.xx;
  bone.vspeed = args.yy;
  bone.rotate = args.dd;
  bone.cc = args.cc;
  bone.xxx = args.xxx;
  bone.yyy = args.yyy;
  bone.dd = args.ddd;
  bone.ccc = args.ccc;
  bone.time114514 = args.time;
  return bone;
}

}  // namespace

void battle_bullet_bone_scripted::OnStep() {
  Base::OnStep();
  // Grows by the old rate before the rate itself changes: length 10, cc 2 and ccc 1 give 12, 15,
  // 19.
  length += cc;
  cc += ccc;
  rotate += dd;
  hspeed += xxx;
  vspeed += yyy;
  ++time666;
  if (time114514 > 0) OnClock();
  if (The<fader>().IsOpaque()) Destroy();
}

void battle_bullet_bone2::OnClock() {
  // The counter moves in whole steps, so the time must be a whole number to be met.
  if (!Near(time666, time114514)) return;
  hspeed = speedx;
  vspeed = speedy;
  rotate = speedd;
  cc = speedc;
  xxx = speedxx;
  yyy = speedyy;
  dd = speeddd;
  ccc = speedcc;
}

void battle_bullet_bonekvo::OnClock() {
  // Strictly greater: a time of 60 lets step 60 finish and destroys the bone in step 61.
  if (time666 > time114514) Destroy();
}

battle_bullet_bonekvo& Battle_MakeBoneSCR(const ScriptedBoneArgs& args) {
  return MakeScripted<battle_bullet_bonekvo>(args);
}

battle_bullet_bone2& Battle_MakeBonekvo(const SwitchingBoneArgs& args) {
  auto& bone = MakeScripted<battle_bullet_bone2>(args);
  bone.speedx = args.speedx;
  bone.speedy = args.speedy;
  bone.speedd = args.speedd;
  bone.speedc = args.speedc;
  bone.speedxx = args.speedxx;
  bone.speedyy = args.speedyy;
  bone.speeddd = args.speeddd;
  bone.speedcc = args.speedcc;
  bone.SetOut(args.out);
  return bone;
}

}  // namespace mossgloom
