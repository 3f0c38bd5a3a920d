// Drawing sprites, shapes and surfaces to the current target (see DrawScope).
#pragma once

#include <span>

#include "runtime/asset_ids.h"
#include "runtime/draw/draw_scope.h"
#include "runtime/draw/sprite_style.h"

namespace mossgloom {

/// Whether nobody will see this frame, so that the work of composing a picture can be saved.
bool Draw_IsMuted();

/// Nothing for a sprite that does not exist.
void Draw_Sprite(SpriteId sprite, double x, double y, const SpriteStyle& style = {});
/// Its first frame over a box, whatever its origin.
void Draw_SpriteStretched(SpriteId sprite, const Rect& box, double alpha = 1);
/// Gives a sprite's texture memory back, until it is next drawn.
void Sprite_ReleaseTexture(SpriteId sprite);

struct ColoredPoint {
  Vec2 position;
  Color color = kWhite;
  double alpha = 1;
};

void Draw_Rect(const Rect& box, Color color, double alpha = 1);
void Draw_RoundRect(const Rect& box, double radius, Color color, double alpha = 1);
void Draw_Line(Vec2 from, Vec2 to, Color color, double width = 1);
void Draw_CircleOutline(Vec2 centre, double radius, Color color);
/// Each three corners are one triangle.
void Draw_Triangles(std::span<const ColoredPoint> corners);
/// The first corner is shared by all triangles.
void Draw_TriangleFan(std::span<const ColoredPoint> corners);

// Nothing for a surface that does not exist. What is fully transparent and so changes nothing is
// skipped, and costs nothing.
void Draw_Surface(SurfaceId surface, double x = 0, double y = 0);
/// A part of it, where it would be if the whole were drawn at `offset`.
void Draw_SurfacePart(SurfaceId surface, const Rect& part, Vec2 offset = {});
void Draw_SurfaceStretched(SurfaceId surface, const Rect& box, double alpha = 1);

}  // namespace mossgloom
