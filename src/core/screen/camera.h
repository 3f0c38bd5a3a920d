// The one view of the game: its place, zoom and angle, whom it follows, and how it shakes.
#pragma once

#include "core/screen/shake.h"
#include "runtime/objects/handle.h"

namespace mossgloom {

/// The scale at which the overworld is shown: a view of 320 × 240.
inline constexpr double kOverworldZoom = 2;

struct CameraShakeArgs {
  double x = 0, y = 0;  ///< amplitudes
  double speed_x = 0, speed_y = 0;
  bool random_x = false, random_y = false;
  double decrease_x = 1, decrease_y = 1;
  bool blur = false;
};

/// Its position is the view's top left corner. It is reset at the start of every room.
class camera : public Instance {
  OBJECT_TYPE(camera, Instance, FIELD(width), FIELD(height), FIELD(scale_x), FIELD(scale_y),
              FIELD(angle), FIELD(shake_x), FIELD(shake_y), FIELD(vibration));

 public:
  void OnCreate() override { persistent = true; }
  void OnRoomStart() override;
  void OnStep() override;
  void OnCameraReset();

  void StartShake(const CameraShakeArgs& shake);

  double width = kScreenSize.width, height = kScreenSize.height;
  double scale_x = 1, scale_y = 1;  ///< 2 shows half as much, twice as large
  double angle = 0;
  ObjectRef target;  ///< while it is followed, nothing shakes the view

  double shake_x = 0, shake_y = 0;  ///< amplitudes; writing 0 stops the shake
  double shake_speed_x = 0, shake_speed_y = 0;
  bool shake_random_x = false, shake_random_y = false;
  double shake_decrease_x = 1, shake_decrease_y = 1;

  double vibration = 0;  ///< amplitude of a random jolt, which replaces the position
  double timetime = 0;   ///< the jolt's angle, in radians

 private:
  void DriveView();
  void Vibrate();

  Shake _shake_x, _shake_y;
};

bool Camera_Shake(const CameraShakeArgs& shake);
void Camera_vibration(double amount);

}  // namespace mossgloom
