/*
 * Runs the blaster as a chain of timers in which each stage starts the next: fly in, charge, fire,
 * recoil, fade. Tweens and timers change the scales, angle and alpha, and every draw passes the
 * results on to the beam, a separate instance held in `_inst`. The beam does the hurting and goes
 * when the blaster is cleaned up.
 */
#include "battle/bullets/battle_bullet_vorn.h"

#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/screen/camera.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/room.h"
#include "runtime/sound.h"

namespace mossgloom {

void battle_bullet_vorn::OnCreate() {
  Base::OnCreate();
  image.sprite = spr_battle_vorn;
  image.speed = 0;
  depth = -1000;
  out = true;
  x_target = x;
  y_target = y;
  // Delayed by a frame because Battle_MakeVORN fills in targets, angles and times only after this
  // returns.
  _fly_in.Start(1);
}

void battle_bullet_vorn::FlyIn() {
  const auto swing = [&](const char* name, double from, double to) {
    Anim_Create(*this, name, {ANIM_TWEEN_EXPO, ANIM_EASE_OUT, from, to - from, time_move});
  };
  swing(follow ? "_angle" : "angle", angle_start, angle_target);
  swing(follow ? "_x" : "x", _x, x_target);
  swing(follow ? "_y" : "y", _y, y_target);
  Sound_Restart(snd_vorn_charge);
  // With the maker's default times this is 35 + 35 + 1 = 71 frames. The shot comes 7 frames after
  // that, when the squeeze in Charge is over.
  _charge.Start(ToInt(time_move + time_release_delay + 1));
}

void battle_bullet_vorn::Charge() {
  // Squeezes a `scale_y` of 2 down to 1.6. It is not restored, so the beam, which is sized by
  // `scale_y`, is thinner too.
  Anim_Create(*this, "scale_y", {.start = scale_y, .change = -scale_y / 5, .duration = 6});
  _fire.Start(7);
}

void battle_bullet_vorn::Fire() {
  Anim_Create(*this, "image.frame", {.change = 3, .duration = 6});
  _flutter.Start({.after = 6, .every = 2});

  _inst = Instance_Create<battle_bullet_vorn_beam>(x, y);
  Anim_Create(*this, "_beam_scale", {.change = _beam_scale_default, .duration = 8});
  // Waits out the 8 frames of the widening tween, as both write `_beam_scale`.
  _pulse.Start({.after = 8, .every = 1});

  Sound_Restart(snd_vorn_release);
  Sound_Play(snd_vorn_release, {.pitch = 1.2});
  Camera_Shake({.x = 5, .y = 5, .speed_x = 1, .speed_y = 1, .random_x = true, .random_y = true});
  Gamepad_Rumble(0, 0.5, 0.5);
  _end_rumble.Start(10);

  _recoil.Start(ToInt(time_release_stay + 1));
}

void battle_bullet_vorn::PulseBeam() {
  // Starts at sin 0, so it joins the tween's end without a jump. The swing is about 0.32 either
  // way: 1.8 goes between 1.48 and 2.12, which stays above the 1.2 that AimBeam asks for.
  _beam_scale = _beam_scale_default + std::sin(_beam_sin) / kPi;
  _beam_sin += 0.25;
}

void battle_bullet_vorn::StartRecoil() {
  _fade.Start(ToInt(time_beam_end_delay + 1));
  _back_off.Start({.after = 1, .every = 1});
}

void battle_bullet_vorn::BackOff() {
  // Speeds up by 1 px per frame each frame, so after 10 frames it has backed off 55 px.
  ++_exit_speed;
  const Vec2 forward = Polar(_exit_speed, follow ? _angle : image.angle);
  (follow ? _x : x) -= forward.x;
  (follow ? _y : y) -= forward.y;
}

void battle_bullet_vorn::FadeBeam() {
  // Otherwise the pulse would keep overwriting the tween that closes the beam.
  _pulse.Stop();
  Anim_Create(*this, "_beam_scale",
              {ANIM_TWEEN_SINE, ANIM_EASE_INOUT, _beam_scale, -_beam_scale, 15});
  Anim_Create(*this, "_beam_alpha", {ANIM_TWEEN_SINE, ANIM_EASE_INOUT, 1, -1, 15});
}

void battle_bullet_vorn::StopRumble() { Gamepad_Rumble(0, 0, 0); }

void battle_bullet_vorn::OnStep() {
  TouchShot();
  // The alpha starts at 1, so a blaster made off screen is kept until its beam has faded, and one
  // that recoils out of the room goes on firing.
  if (_beam_alpha > 0 && !Near(_beam_alpha, 0)) return;
  const double width = std::abs(SpriteWidth()), height = std::abs(SpriteHeight());
  const Size room = Room_Size();
  if (x < -width || x > room.width + width || y < -height || y > room.height + height) Destroy();
}

void battle_bullet_vorn::OnDraw() {
  image.scale_x = scale_x;
  image.scale_y = scale_y;
  // The beam can be gone before the blaster: a yellow one destroys itself when it hits.
  if (_inst) AimBeam(*_inst);
  Base::OnDraw();
}

void battle_bullet_vorn::AimBeam(battle_bullet_vorn_beam& beam) const {
  beam.type = type;
  beam.SetPosition(Position() + Polar(20 * scale_y, image.angle));
  beam.image.angle = image.angle;
  beam.image.alpha = _beam_alpha;
  beam.image.scale_x = 999 * scale_x;
  beam.image.scale_y = scale_y * _beam_scale;
  // Both must hold, so the beam is harmless while it first widens and again early in its fade.
  beam.hurtable = _beam_scale > 1.2 && _beam_alpha > 0.8;
}

void battle_bullet_vorn::OnCleanUp() {
  _inst.Destroy();
  if (!Instance_Exists<battle_bullet_vorn>()) StopRumble();
}

battle_bullet_vorn& Battle_MakeVORN(const VornArgs& args) {
  auto& blaster = Instance_Create<battle_bullet_vorn>(args.x, args.y);
  blaster.x_target = args.x_target;
  blaster.y_target = args.y_target;
  // An angle of 90 starts at 215, and 270 starts at 145. The swing ends at `angle_target`,
  // whatever `angle` was.
  blaster.angle_start = args.angle + (args.angle > 180 ? -125 : 125);
  blaster.angle_target = args.angle_target;
  blaster.scale_x = args.scale_x;
  blaster.scale_y = args.scale_y;
  blaster.type = args.type;
  blaster.time_release_delay = args.time_release_delay;
  blaster.time_beam_end_delay = args.time_beam_end_delay;
  blaster.time_move = args.time_move;
  return blaster;
}

}  // namespace mossgloom
