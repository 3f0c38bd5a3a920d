// A ring of bones on an ellipse that can spin, drift, widen and grow.
#pragma once

#include <vector>

#include "battle/bullets/battle_bullet_bone.h"
#include "battle/bullets/number.h"

namespace mossgloom {

/// Its position is the centre, and its `angle` turns the whole ellipse. The bones take its `type`,
/// `out`, `length` and `shanchu`, and end with it.
class bone_circle : public battle_bullet {
  OBJECT_TYPE(bone_circle, battle_bullet, FIELD(size_x), FIELD(size_y), FIELD(length), FIELD(rot),
              FIELD(rott), FIELD(roting), FIELD(extra_angle), FIELD(XXX), FIELD(YYY), FIELD(XXXS),
              FIELD(YYYS), FIELD(XS), FIELD(YS), FIELD(XSS), FIELD(YSS), FIELD(CS), FIELD(CSS),
              FIELD(shanchu));

 public:
  void OnBeginStep() override;
  void OnStep() override;
  void OnDraw() override {}
  void OnDestroy() override;

  double number = 10;                 ///< of bones
  double size_x = 100, size_y = 100;  ///< radii
  double length = 100;                ///< below -9 the ring is destroyed
  double rott = 0;                    ///< the phase of the first bone, in degrees
  double roting = 1;                  ///< exactly 1: bones lie along their radius as they go round
  double extra_angle = 0;             ///< added to every bone's angle
  double shanchu = 0;                 ///< "delete": at exactly 1 it is destroyed
  bool enable = false;                ///< the bones have been made
  std::vector<Handle<battle_bullet_bone>> bone;

  // Added in every step. One more S is what is added to the rate itself.
  double rot = 0;                               ///< to the phase
  double XXX = 0, YYY = 0, XXXS = 0, YYYS = 0;  ///< to the radii
  double XS = 0, YS = 0, XSS = 0, YSS = 0;      ///< to the centre
  double CS = 0, CSS = 0;                       ///< to the length

 private:
  /// From the centre, on the unturned ellipse.
  Vec2 PointAt(double phase) const;
  void PlaceBones();
  void ApplyRates();
};

struct BoneCircleArgs {
  Number number = 0;
  Number size = 0;  ///< the ring's `angle`
  BulletType type = BulletType::White;
  Number x = 0, y = 0;
  Number h = 0, v = 0;  ///< horizontal and vertical radius
  Number l = 0;         ///< length of the bones
  bool out = false;
  Number enable = 1;  ///< `roting`
  Number rot = 0;
  Number ex = 0;  ///< `extra_angle`
  Number ii = 0;  ///< `rotate`, which turns nothing as a ring is not drawn
  // The rates of the same names.
  Number xxx = 0, yyy = 0, xxxs = 0, yyys = 0;
  Number xs = 0, ys = 0, xss = 0, yss = 0;
  Number cs = 0, css = 0;
};

bone_circle& Makebonecircle(const BoneCircleArgs& args);

}  // namespace mossgloom
