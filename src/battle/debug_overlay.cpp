/*
 * Reads a tester's keys in the step event and prints battle and camera values in the draw event,
 * both behind the same debug check. The two share `cameramode`, which decides how the camera keys
 * act and where two of the rows are drawn, and `gamefps`, the speed that the keys change and the
 * overlay shows.
 */
#include "battle/debug_overlay.h"

#include "battle/battle_flow.h"
#include "battle/souls/battle_soul.h"
#include "core/asset_names.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "runtime/control.h"
#include "runtime/draw/draw_text.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr double kInFrontOfAll = -1e11;
constexpr int kSpeedStep = 5;  ///< also the lowest speed
constexpr int kCameraModes = 3;

struct CameraKey {
  int key;
  double camera::*field;
  double step;
};

// Pointers to members let one loop serve all five keys; a further camera value of type double
// needs just a row here.
constexpr CameraKey kCameraKeys[] = {
    {'5', &camera::x, 1},         {'6', &camera::y, 1},         {'7', &camera::angle, 1},
    {'8', &camera::scale_x, 0.1}, {'9', &camera::scale_y, 0.1},
};

bool IsDebugMode() { return Near(Global().debug, 1); }

// Fires once for each press of the second key, however long the first is held.
bool IsChord(int held, int pressed) { return Key(held).IsHeld() && Key(pressed).IsPressed(); }

void DrawRow(int row, const char* label, double value, Vec2 offset = {}) {
  Draw_Text(font_menu, 10 + offset.x, 10 + 20 * row + offset.y, label + NumberToText(value));
}

}  // namespace

void DEBUG::OnCreate() { depth = kInFrontOfAll; }

void DEBUG::OnStep() {
  if (!IsDebugMode()) return;
  if (Player_GetHp() < 10) Player_Heal(99);

  if (Key('0').IsPressed()) Battle_EndTurn();
  if (IsChord(kKeyControl, kKeyRight)) Battle_SetTurnNumber(Battle_GetTurnNumber() + 1);
  if (IsChord(kKeyControl, kKeyLeft)) Battle_SetTurnNumber(Battle_GetTurnNumber() - 1);
  // The check stops at the lowest speed: 10 goes to 5, and 5 stays.
  if (IsChord(kKeyShift, kKeyLeft) && gamefps > kSpeedStep) ChangeSpeed(-kSpeedStep);
  if (IsChord(kKeyShift, kKeyRight)) ChangeSpeed(kSpeedStep);

  if (Key(kKeyTab).IsPressed()) {
    Sound_Play(snd_ding);
    // Steps through the modes and wraps from the last to Off, so kCameraModes must equal the
    // number of enumerators.
    cameramode = static_cast<CameraMode>((static_cast<int>(cameramode) + 1) % kCameraModes);
  }
  if (cameramode != CameraMode::Off) AdjustCamera();
}

void DEBUG::ChangeSpeed(int change) {
  gamefps += change;
  // Sets the speed from this object's own count, so a speed set elsewhere is overwritten at the
  // next change.
  Game_SetSpeed(gamefps);
}

void DEBUG::AdjustCamera() const {
  // Shift reverses the direction. It is also the held key of the speed chords, but those need an
  // arrow key, so the two do not clash.
  const int sign = Key(kKeyShift).IsHeld() ? -1 : 1;
  for (const auto& [key, field, step] : kCameraKeys) {
    // WhileHeld moves the value in every step, OncePerPress by one step per press for fine tuning.
    const bool acts =
        cameramode == CameraMode::WhileHeld ? Key(key).IsHeld() : Key(key).IsPressed();
    if (acts) The<camera>().*field += sign * step;
  }
}

void DEBUG::OnDraw() {
  depth = kInFrontOfAll;
  if (!IsDebugMode()) return;
  const camera& view = The<camera>();
  // Carries the two camera position rows along with the view while a camera mode is on; the other
  // rows keep fixed coordinates.
  const Vec2 with_view = cameramode == CameraMode::Off ? Vec2{} : view.Position();

  Draw_Text(font_menu, 10, 10, "DEBUG");
  // Without a soul its two rows are left out, and the others keep their places because each row
  // has a fixed number.
  if (const battle_soul* soul = Instance_First<battle_soul>()) {
    DrawRow(1, "灵魂x坐标:", soul->x);
    DrawRow(2, "灵魂y坐标:", soul->y);
  }
  DrawRow(3, "回合数:", Battle_GetTurnNumber());
  DrawRow(4, "游戏速度:", gamefps);
  DrawRow(5, "摄像机x:", view.x, with_view);
  DrawRow(6, "摄像机y:", view.y, with_view);
  DrawRow(7, "摄像机角度:", view.angle);
  DrawRow(8, "屏幕尺寸x:", view.scale_x);
  DrawRow(9, "屏幕尺寸y:", view.scale_y);

  if (cameramode == CameraMode::WhileHeld) Draw_Text(font_menu, 70, 10, "摄像机调节模式");
  if (cameramode == CameraMode::OncePerPress)
    Draw_Text(font_menu, 70, 10, "摄像机调节模式_小范围调整");
}

}  // namespace mossgloom
