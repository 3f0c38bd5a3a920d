#include "core/mobilekey.h"

#include <bitset>

#include "core/asset_names.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/draw_text.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

using Keys = std::bitset<kKeyCount>;

/// Shared by all instances, so that one can take over from another in the middle of a press.
struct TouchKeys {
  Keys held;
  /// The touches that were seen going down. An older one presses no box: the finger that
  /// restarted the game, or left the last room, would do so again and again.
  std::bitset<kTouchCount> seen_landing;
};

struct Box {
  const char* label;
  Rect area;
  Color color;
};

constexpr Box kBoxes[] = {
    {"F2", {0, 0, 80, 40}, kCyan},
    {"DEBUG", {85, 0, 165, 40}, Rgb(0, 128, 128)},
    {"X", {480, 410, 560, 450}, Rgb(255, 160, 64)},
    {"Z", {560, 410, 640, 450}, Rgb(0, 128, 0)},
};
constexpr double kBoxRadius = 8;
constexpr Vec2 kPadCentre{140, 360};
constexpr int kNoKey = 0;

/// Z and X take the whole height of the screen, not only their drawn boxes.
int BoxKeyAt(Vec2 at) {
  if (at.x >= 560) return 'Z';
  if (at.x >= 480) return 'X';
  if (at.y < 0 || at.y > 40) return kNoKey;
  if (at.x >= 85 && at.x <= 165) return kKeyF5;
  if (at.x >= 0 && at.x <= 80) return kKeyF2;
  return kNoKey;
}

/// A near miss of the two top boxes does not steer.
bool IsOnPad(Vec2 at) { return at.x >= 165 || at.y >= 40; }

/// The sectors overlap, which makes the diagonals.
Keys OnDpadTouch(Vec2 at) {
  const double angle = Direction(kPadCentre, at);
  Keys keys;
  keys[kKeyRight] = angle >= 292.5 || angle <= 67.5;
  keys[kKeyUp] = angle >= 22.5 && angle <= 157.5;
  keys[kKeyLeft] = angle >= 112.5 && angle <= 247.5;
  keys[kKeyDown] = angle >= 202.5 && angle <= 337.5;
  return keys;
}

/// Holds exactly the `touched` keys. Those in `struck` are pressed anew even if they were held.
void Hold(const Keys& touched, const Keys& struck) {
  Keys& held = Service<TouchKeys>().held;
  for (int key = 0; key < kKeyCount; ++key) {
    if (held[key] && (struck[key] || !touched[key])) Key_Release(key);
    if (touched[key]) Key_Press(key);
  }
  held = touched;
}

}  // namespace

void mobilekey::OnCreate() { depth = -1.6e17; }

bool mobilekey::IsInCharge() const { return Instance_First<mobilekey>() == this; }

void mobilekey::OnBeginStep() {
  if (!IsInCharge()) return;
  auto& seen_landing = Service<TouchKeys>().seen_landing;
  Keys touched, struck;
  bool pad_taken = false;
  for (int point = 0; point < kTouchCount; ++point) {
    const Button touch = Touch(point);
    seen_landing[point] = touch.IsPressed() || (touch.IsHeld() && seen_landing[point]);
    if (!touch.IsHeld()) continue;

    const Vec2 at = Touch_GuiPosition(point);
    Keys keys;
    if (const int key = BoxKeyAt(at); key != kNoKey) {
      keys[key] = seen_landing[point];
    } else if (IsOnPad(at) && !pad_taken) {
      pad_taken = true;
      keys = OnDpadTouch(at);
    }
    touched |= keys;
    if (touch.IsPressed()) struck |= keys;
  }
  Hold(touched, struck);
}

void mobilekey::OnDrawGui() {
  // Drawn for a keyboard player they would only hide the HP, the buttons and the board.
  if (!IsInCharge() || !Touch_InUse()) return;
  for (const auto& [label, area, color] : kBoxes) {
    Draw_RoundRect(area, kBoxRadius, color, 0.3);
    Draw_Text(font_menu, (area.left + area.right) / 2, (area.top + area.bottom) / 2, label,
              {.halign = HAlign::Centre, .valign = VAlign::Centre});
  }
  Draw_Sprite(gamemobilekey, kPadCentre.x, kPadCentre.y,
              {.scale_x = 2, .scale_y = 2, .alpha = 0.41});
}

void mobilekey::OnCleanUp() {
  for (const mobilekey& other : Instance_All<mobilekey>()) {
    if (&other != this) return;
  }
  MobileKey_ReleaseAll();
}

void mobilekey_on_touch::OnBeginStep() {
  if (Touch_InUse() && !Instance_Exists<mobilekey>()) Instance_Create<mobilekey>();
}

void MobileKey_ReleaseAll() {
  Hold({}, {});
  Service<TouchKeys>().seen_landing.reset();
}

}  // namespace mossgloom
