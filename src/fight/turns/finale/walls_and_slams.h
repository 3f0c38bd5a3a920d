// The finale's first act, frames 1 to 330: bones along the sides, then walls between slams.
#pragma once

#include "battle/bullets/bone_walls.h"

namespace mossgloom {

class WallsAndSlams {
 public:
  void OnFrame(int frame);

 private:
  // Both take directions as they are when the sequence is not turned.
  void Wall(double side, const BoneWallArgs& wall) const;
  void Slam(double direction) const;
  double Turned(double direction) const;

  bool _turned = false;  ///< by half a circle: one draw for the whole sequence
};

}  // namespace mossgloom
