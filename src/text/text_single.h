// One typed character or inline sprite. Its typer makes, places and destroys it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "runtime/draw/surface.h"
#include "runtime/objects/handle.h"
#include "text/glyph_look.h"

namespace mossgloom {

class text_typer;

class text_single : public Instance, public GlyphLook {
  OBJECT_TYPE(text_single, Instance, FIELD(alpha));

 public:
  void OnPreDraw() override;
  void OnDraw() override;
  void OnDrawGui() override;
  void OnDrawGlyph();

  std::string text;  ///< empty for an inline sprite
  SpriteId sprite = kNoSprite;
  double sprite_image = 0;
  FontId font{};
  double scale_x = 1, scale_y = 1;
  double angle = 0;
  SurfaceId surface_target = kNoSurface;
  Handle<text_typer> typer;
  int order = 0;  ///< its index within its line
  int color = 0;  ///< frames that the rainbow has run

  int _line = 0;
  double _deltaX = 0, _deltaY = 0;  ///< from the typer, along and across the line
  Vec2 _xUnit, _yUnit;              ///< those two directions
  /// What alignment has yet to take off the deltas: x of this glyph and those before it in its
  /// line, y of this one and all before it.
  Vec2 _push;
  std::array<Vec2, 3> _offset{};  ///< the effect's: of the glyph, or of its red, blue and green

 private:
  void MoveEffect();
  void CycleRainbow();
  void FadeWithItemList();
  /// Empty without a board.
  std::optional<double> ItemListAlpha() const;

  void DrawLayers(Vec2 position, Color channels) const;

  bool _effect_shook = false;
  bool _first_frame = true;
};

}  // namespace mossgloom
