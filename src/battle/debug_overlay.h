// A tester's keys and read-outs for the battle. It acts and shows only in debug mode.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

class DEBUG : public Instance {
  OBJECT_TYPE(DEBUG, Instance);

 public:
  enum class CameraMode { Off, WhileHeld, OncePerPress };

  void OnCreate() override;
  void OnStep() override;
  void OnDraw() override;

  int gamefps = 60;  ///< the game speed that it last set
  CameraMode cameramode = CameraMode::Off;

 private:
  void ChangeSpeed(int change);
  void AdjustCamera() const;
};

}  // namespace mossgloom
