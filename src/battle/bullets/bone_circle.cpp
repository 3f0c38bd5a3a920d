/*
 * Spaces bones evenly in phase round an ellipse and moves them as one. They are made in the first
 * begin step, when the maker has already set `number`. Each step advances the phase, places the
 * bones and only then applies the rates, so a new centre, radius or length shows one step later.
 */
#include "battle/bullets/bone_circle.h"

#include "battle/links.h"
#include "core/screen/fader.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

void bone_circle::OnBeginStep() {
  if (!enable) {
    enable = true;
    for (int i = 0; i < number; ++i) bone.emplace_back(Instance_Create<battle_bullet_bone>());
    PlaceBones();
  }
  Base::OnBeginStep();
}

void bone_circle::OnStep() {
  if (enable) {
    rott += rot;
    PlaceBones();
    ApplyRates();
  }
  // A bone is drawn at (length + 10) / 14 of its sprite, so below -9 there is next to nothing
  // left, and past -10 the scale would turn negative.
  if (Near(shanchu, 1) || length < -9 || The<fader>().IsOpaque() ||
      Service<BattleLinks>().enemy_removes_rings()) {
    Destroy();
  }
  Base::OnStep();
}

void bone_circle::OnDestroy() {
  for (const auto& each : bone) each.Destroy();
}

Vec2 bone_circle::PointAt(double phase) const {
  // Phase 0 gives {size_x, 0} and phase 90 gives {0, -size_y}.
  return {size_x * CosDeg(phase), -size_y * SinDeg(phase)};
}

void bone_circle::PlaceBones() {
  const Transform frame = Transform::Place(Position(), angle);
  for (std::size_t i = 0; i < bone.size(); ++i) {
    battle_bullet_bone* each = bone[i].Get();
    // A bone may be gone already; the others keep their places, as the phase goes by index.
    if (!each) continue;
    // Ten bones stand 36 degrees apart, so the one at index 3 has 108.
    const double own_phase = static_cast<double>(i) * 360 / number;
    const Vec2 radius = frame.Turn(PointAt(rott + own_phase));
    each->SetPosition(Position() + radius);
    // Unless `roting` is 1, the bone keeps the direction of its starting phase, unaffected by
    // `rott` and by the ring's `angle`.
    each->angle = Direction({}, Near(roting, 1) ? radius : PointAt(own_phase)) + extra_angle;
    each->SetOut(out);
    each->length = length;
    each->type = type;
    each->shanchu = shanchu;
  }
}

void bone_circle::ApplyRates() {
  // Each value moves before its rate grows: with XS 0 and XSS 1, x moves by 0, 1, then 2.
  x += XS;
  y += YS;
  XS += XSS;
  YS += YSS;
  length += CS;
  CS += CSS;
  size_x += XXX;
  size_y += YYY;
  XXX += XXXS;
  YYY += YYYS;
}

bone_circle& Makebonecircle(const BoneCircleArgs& args) {
  auto& ring = Instance_Create<bone_circle>(args.x, args.y);
  ring.number = args.number;
  ring.angle = args.size;
  ring.type = args.type;
  ring.size_x = args.h;
  ring.size_y = args.v;
  ring.length = args.l;
  ring.out = args.out;
  ring.roting = args.enable;
  ring.rot = args.rot;
  ring.extra_angle = args.ex;
  ring.rotate = args.ii;
  ring.XXX = args.xxx;
  ring.YYY = args.yyy;
  ring.XXXS = args.xxxs;
  ring.YYYS = args.yyys;
  ring.XS = args.xs;
  ring.YS = args.ys;
  ring.XSS = args.xss;
  ring.YSS = args.yss;
  ring.CS = args.cs;
  ring.CSS = args.css;
  return ring;
}

}  // namespace mossgloom
