/*
 * Builds the final picture once the game is drawn: the GUI goes onto the game image, the frame
 * into the window, and the game image on top. Border_SetEnabled and Border_SetSprite change the
 * state that the next frame is drawn from. The single blur surface is shared by the glow and the
 * full blur, so each result must be drawn before the next is made.
 */
#include "core/screen/border.h"

#include <utility>

#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/globals.h"
#include "runtime/control.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/screen.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

constexpr Size kFrameSize{960, 540};

// Clears the handle as it releases the texture, so a second call finds kNoSprite.
void Forget(SpriteId& picture) { Sprite_ReleaseTexture(std::exchange(picture, kNoSprite)); }

void DrawPicture(SpriteId picture, const Rect& frame, double alpha) {
  if (picture == kNoSprite) {
    Draw_Rect(Rect::At(frame.left, frame.top, Window_Size().width, Window_Size().height), kBlack,
              alpha);
  } else {
    Draw_SpriteStretched(picture, frame, alpha);
  }
}

}  // namespace

void border::OnCreate() {
  persistent = true;
  depth = -9999;
}

void border::OnStep() {
  // At full alpha the fade is over and the older picture is no longer needed.
  if (_enabled && _alpha >= 1) Forget(_sprite_previous);
}

void border::OnPostDraw() {
  Screen& screen = CurrentScreen();
  const SurfaceId gui = Global().surface_gui.Id();
  {
    // The inner block ends this scope, so that later drawing goes to the window again.
    const DrawScope onto(screen.game_image.Id());
    Draw_Surface(gui);
  }
  const Rect picture = _enabled ? DrawFrame() : Screen_Letterbox(kScreenSize);
  screen.MapGui(picture);

  // Halves round to the even number: 0.5 gives no blur, 1.5 gives two passes.
  const int passes = ToInt(RoundHalfEven(Global().blur_amount));
  DrawScope scope;
  scope->paint.blend = Blend::Replace;  // the game image is opaque, and copying is cheaper
  Draw_SurfaceStretched(passes == 0 ? screen.game_image.Id() : BlurredGameImage(passes), picture);
  Surface_Clear(gui);
}

Rect border::DrawFrame() {
  const Rect frame = Screen_Letterbox(kFrameSize);
  // In a 1920 × 1080 window the scale is 2, so the game's box at (160, 30) starts 320 right and 60
  // down, and measures 1280 × 960.
  const double scale = frame.Width() / kFrameSize.width;
  const auto game_box = [&](Vec2 corner, double zoom) {
    return Rect::At(frame.left + corner.x * scale, frame.top + corner.y * scale,
                    kScreenSize.width * zoom * scale, kScreenSize.height * zoom * scale);
  };
  DrawPicture(_sprite_previous, frame, 1);
  DrawPicture(_sprite, frame, _alpha);
  if (blur) {
    // The blur clamps these 4 passes to its limit of 2.
    Draw_SurfaceStretched(BlurredGameImage(4), game_box({32, -48}, 1.4), 0.5 * _alpha);
    // Set again every frame, so a picture chosen while the glow is on is soon replaced.
    _sprite = spr_border_simple;
  }
  return game_box({160, 30}, 1);
}

SurfaceId border::BlurredGameImage(int passes) {
  DrawScope scope(_kawase.GetSurface());
  scope->paint.blend = Blend::Replace;
  Draw_Surface(CurrentScreen().game_image.Id());
  _kawase.Blur(passes);
  return _kawase.GetSurface();
}

bool Border_SetEnabled(bool enabled, bool blur) {
  auto& compositor = The<border>();
  Window_Resize(enabled ? kFrameSize : kScreenSize);
  compositor._enabled = enabled;
  if (enabled) {
    compositor.blur = blur;
  } else {
    Forget(compositor._sprite);
    Forget(compositor._sprite_previous);
  }
  return true;
}

bool Border_IsEnabled() { return The<border>()._enabled; }

SpriteId Border_GetSprite() { return The<border>()._sprite; }

bool Border_SetSprite(SpriteId sprite, bool fade, double frames) {
  auto& compositor = The<border>();
  // A picture that stays in use, as the new one or the previous one, must keep its texture.
  if (sprite != compositor._sprite_previous && sprite != compositor._sprite) {
    Forget(compositor._sprite_previous);
  }
  compositor._sprite_previous = std::exchange(compositor._sprite, sprite);
  if (fade) {
    // An alpha left at 1 would let OnStep drop the previous picture before the fade begins.
    compositor._alpha = 0;
    Anim_Create(border::Type(), "_alpha", {.start = 0, .change = 1, .duration = frames});
  }
  return true;
}

}  // namespace mossgloom
