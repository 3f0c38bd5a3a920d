// The blaster: it swings in to its aim, charges, fires a beam across the arena and backs off.
#pragma once

#include "battle/bullets/battle_bullet_vorn_beam.h"
#include "battle/bullets/number.h"

namespace mossgloom {

/// Only its beam hurts.
class battle_bullet_vorn : public battle_bullet {
  OBJECT_TYPE(battle_bullet_vorn, battle_bullet, FIELD(scale_x), FIELD(scale_y), FIELD(_beam_scale),
              FIELD(_beam_alpha));

 public:
  void OnCreate() override;
  void OnBeginStep() override { Follow(); }
  void OnStep() override;
  void OnDraw() override;
  void OnCleanUp() override;

  double x_target = 0, y_target = 0;
  double angle_start = 0, angle_target = 0;
  double scale_x = 2, scale_y = 2;  ///< the beam's thickness goes with `scale_y`

  // In frames:
  double time_move = 25;            ///< the flight
  double time_release_delay = 15;   ///< from the end of the flight to the charge
  double time_release_stay = 0;     ///< from the shot to the recoil
  double time_beam_end_delay = 30;  ///< from the recoil to the fading of the beam

  double _beam_scale_default = 1.8;
  double _beam_scale = 0;  ///< the beam's thickness, as a factor
  double _beam_alpha = 1;
  double _beam_sin = 0;  ///< the phase of its pulse, in radians
  double _exit_speed = 0;
  Handle<battle_bullet_vorn_beam> _inst;

 private:
  void FlyIn();
  void Charge();
  void Fire();
  void PulseBeam();
  void StartRecoil();
  void FadeBeam();
  void BackOff();
  void AimBeam(battle_bullet_vorn_beam& beam) const;
  static void StopRumble();

  Timer _fly_in{*this, [this] { FlyIn(); }};
  Timer _charge{*this, [this] { Charge(); }};
  Timer _fire{*this, [this] { Fire(); }};
  Timer _flutter{*this, [this] { image.frame = Near(image.frame, 2) ? 3 : 2; }};
  Timer _pulse{*this, [this] { PulseBeam(); }};
  Timer _recoil{*this, [this] { StartRecoil(); }};
  Timer _fade{*this, [this] { FadeBeam(); }};
  Timer _back_off{*this, [this] { BackOff(); }};
  Timer _end_rumble{*this, StopRumble};
};

struct VornArgs {
  Number x = 0, y = 0;  ///< where it starts, usually off screen
  Number x_target = 0, y_target = 0;
  Number angle = 0;         ///< it starts turned 125 degrees away from this
  Number angle_target = 0;  ///< the direction in which it fires
  Number scale_x = 0, scale_y = 0;
  BulletType type = BulletType::White;
  Number time_release_delay = 35, time_beam_end_delay = 25, time_move = 35;
};

battle_bullet_vorn& Battle_MakeVORN(const VornArgs& args);

}  // namespace mossgloom
