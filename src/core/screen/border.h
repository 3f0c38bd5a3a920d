// The compositor: lays the GUI surface over the game image and scales both into the window.
#pragma once

#include "core/screen/kawase.h"
#include "runtime/objects/instance.h"

namespace mossgloom {

class border : public Instance {
  OBJECT_TYPE(border, Instance, FIELD(_alpha));

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnPostDraw() override;

  bool _enabled = false;  ///< the 960 × 540 layout, with a picture framing the game
  bool blur = false;      ///< in it, a blurred and enlarged copy of the game glows behind the game
  SpriteId _sprite = kNoSprite;
  SpriteId _sprite_previous = kNoSprite;  ///< under the current picture while that fades in
  double _alpha = 1;

 private:
  /// Returns the place of the game image within it.
  Rect DrawFrame();
  SurfaceId BlurredGameImage(int passes);

  Kawase _kawase{kScreenSize.width, kScreenSize.height, 2};
};

/// Switches the framed layout, and resizes the window to suit.
bool Border_SetEnabled(bool enabled, bool blur = false);
bool Border_IsEnabled();
SpriteId Border_GetSprite();
bool Border_SetSprite(SpriteId sprite, bool fade = true, double frames = 60);

}  // namespace mossgloom
