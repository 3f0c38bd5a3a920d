/*
 * Turns the camera's fields into the view each step: the shakes advance first, then the view is
 * written, then a vibration picks the next position. A followed target takes over the position,
 * and the camera copies it back. The fields are open to animation, so each step reads them afresh.
 */
#include "core/screen/camera.h"

#include "core/anim/anim.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"
#include "runtime/view.h"

namespace mossgloom {
namespace {

constexpr double kVibrationDecay = 0.2;

void StepAxis(Shake& shake, double& amplitude, double& speed, bool& random, double& decrease) {
  if (amplitude > 0) {
    shake.Step(amplitude, speed, random, decrease);
    return;
  }
  // A resting axis returns to its defaults, so the next amplitude written by hand does not inherit
  // an old speed or decrease.
  shake = {};
  speed = 0;
  random = false;
  decrease = 1;
}

}  // namespace

void camera::OnRoomStart() {
  OnCameraReset();
  // Without this the view would keep the last room's values until the first step.
  DriveView();
}

void camera::OnCameraReset() {
  x = y = 0;
  width = kScreenSize.width;
  height = kScreenSize.height;
  scale_x = scale_y = 1;
  angle = 0;
  target = {};
  StartShake({});
}

void camera::StartShake(const CameraShakeArgs& shake) {
  shake_x = shake.x;
  shake_y = shake.y;
  shake_speed_x = shake.speed_x;
  shake_speed_y = shake.speed_y;
  shake_random_x = shake.random_x;
  shake_random_y = shake.random_y;
  shake_decrease_x = shake.decrease_x;
  shake_decrease_y = shake.decrease_y;
  _shake_x = _shake_y = {};
}

void camera::OnStep() {
  StepAxis(_shake_x, shake_x, shake_speed_x, shake_random_x, shake_decrease_x);
  StepAxis(_shake_y, shake_y, shake_speed_y, shake_random_y, shake_decrease_y);
  DriveView();
  // Comes after DriveView, so a jolt shows in the next step's view.
  if (vibration > 0) Vibrate();
}

void camera::DriveView() {
  View& view = CurrentView();
  // A scale of 0, which the debug keys can reach, would show an endless area.
  if (!Near(scale_x, 0)) view.width = width / scale_x;
  if (!Near(scale_y, 0)) view.height = height / scale_y;
  view.angle = angle;
  view.target = target;
  if (target.First()) {
    view.Follow();
    SetPosition({view.x, view.y});
  } else {
    view.x = x + _shake_x.Offset();
    view.y = y + _shake_y.Offset();
  }
}

void camera::Vibrate() {
  vibration -= kVibrationDecay;
  // Repeated subtraction of 0.2 can leave a tiny remainder, which counts as 0. The reach is then 0
  // too, which puts the position back at the origin.
  if (vibration < 0 || Near(vibration, 0)) vibration = 0;
  const int reach = ToInt(RoundHalfEven(vibration));
  timetime = Random_Int(0, 360);
  x = Random_Int(-reach, reach) * std::sin(timetime);
  y = Random_Int(-reach, reach) * std::cos(timetime);
}

bool Camera_Shake(const CameraShakeArgs& shake) {
  The<camera>().StartShake(shake);
  if (shake.blur) {
    // Runs from 2 down to 0; the border reads this value as its number of blur passes.
    Anim_Create(kGlobalNamespace, "blur_amount", {.start = 2, .change = -2, .duration = 20});
  }
  return true;
}

void Camera_vibration(double amount) { The<camera>().vibration = amount; }

}  // namespace mossgloom
