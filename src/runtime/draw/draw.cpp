#include "runtime/draw/draw.h"

#include <array>
#include <vector>

#include "runtime/draw/canvas.h"

namespace mossgloom {
namespace {

constexpr int kCircleStepDegrees = 10;
/// Of a quarter circle, both ends included.
constexpr std::size_t kArcPoints = 90 / kCircleStepDegrees + 1;

bool IgnoresTransparency(const Paint& paint) {
  return paint.shader == kNoShader &&
         (paint.blend == Blend::Normal || paint.blend == Blend::Add ||
          (paint.blend == Blend::Subtract && paint.channels == Channels::AlphaOnly));
}

void DrawSurface(SurfaceId surface, Rect part, const Transform& place, double alpha) {
  Canvas& canvas = CurrentCanvas();
  const bool skips = IgnoresTransparency(canvas.state.paint);
  part = part.Intersection(skips ? canvas.VisibleArea(surface) : Rect::Of(canvas.SizeOf(surface)));
  if (part.IsEmpty()) return;
  canvas.SurfacePart(surface, part, place, Pixel::Of(kWhite, alpha));
}

/// 2 or 4 where a sprite is drawn upright at a half or a quarter of its size with nearest
/// sampling, so that a copy shrunk once may show the same pixels; otherwise 1.
int ShrinkFactor(const Sprite& shape, const SpriteStyle& style, const DrawState& state) {
  if (style.angle != 0 || style.scale_x != style.scale_y || shape.slice != 0 ||
      !state.transform.IsShift() || state.paint.smooth) {
    return 1;
  }
  for (const int factor : TextureStore::kShrinkFactors) {
    if (style.scale_x == 1.0 / factor) return factor;
  }
  return 1;
}

}  // namespace

bool Draw_IsMuted() { return CurrentCanvas().IsMuted(); }

void Draw_Sprite(SpriteId sprite, double x, double y, const SpriteStyle& style) {
  Canvas& canvas = CurrentCanvas();
  if (canvas.IsMuted() || !Sprite_Exists(sprite)) return;
  const Sprite& shape = Sprite_Get(sprite);
  const int factor = ShrinkFactor(shape, style, canvas.state);
  const int index = shape.FrameAt(style.frame);
  const TextureRegion* small = factor > 1 ? canvas.textures.Shrunk(sprite, index, factor) : nullptr;
  const TextureRegion& frame = small ? *small : canvas.textures.Frame(sprite, index);
  const Transform place = Transform::Place({x, y}, style.angle);

  const double width = shape.size.width;
  const std::array cuts{0.0, shape.slice, width - shape.slice, width};
  for (const int i : {0, 1, 2}) {
    const Rect part{cuts[i], 0, cuts[i + 1], static_cast<double>(shape.size.height)};
    if (part.IsEmpty()) continue;
    canvas.Quad(frame.Part(part, shape.size), shape.Stretch(part, {style.scale_x, style.scale_y}),
                place, Pixel::Of(style.color, style.alpha));
  }
}

void Draw_SpriteStretched(SpriteId sprite, const Rect& box, double alpha) {
  Canvas& canvas = CurrentCanvas();
  if (canvas.IsMuted() || !Sprite_Exists(sprite)) return;
  canvas.Quad(canvas.textures.Frame(sprite, 0), box, {}, Pixel::Of(kWhite, alpha));
}

void Sprite_ReleaseTexture(SpriteId sprite) {
  if (!Sprite_Exists(sprite)) return;
  CurrentCanvas().Flush();
  CurrentCanvas().textures.Release(sprite);
}

void Draw_Rect(const Rect& box, Color color, double alpha) {
  Canvas& canvas = CurrentCanvas();
  canvas.Quad(canvas.textures.White(), box, {}, Pixel::Of(color, alpha));
}

void Draw_RoundRect(const Rect& box, double radius, Color color, double alpha) {
  if (CurrentCanvas().IsMuted()) return;
  // Clockwise from the top left, each arc from the side before it to the side after it.
  const std::array centres =
      Rect{box.left + radius, box.top + radius, box.right - radius, box.bottom - radius}.Corners();
  std::array<std::array<Vec2, kArcPoints>, 4> arcs;
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const double arc_start = 180.0 - 90.0 * static_cast<double>(corner);  // in degrees
    for (std::size_t point = 0; point < kArcPoints; ++point) {
      const int turn = static_cast<int>(point) * kCircleStepDegrees;
      arcs[corner][point] = centres[corner] + Polar(radius, arc_start - turn);
    }
  }

  // A fan from one point of the outline would be slivers across the whole box, which a software
  // rasteriser pays dearly for. These pieces fill the same outline and meet only along edges that
  // they share whole, so each pixel is drawn once, as by the fan: the middle, the four sides
  // between the arcs, and a small fan about each arc's centre.
  std::vector<ColoredPoint> triangles;
  const auto triangle = [&](Vec2 a, Vec2 b, Vec2 c) {
    for (const Vec2 corner : {a, b, c}) triangles.push_back({corner, color, alpha});
  };
  triangle(centres[0], centres[1], centres[2]);
  triangle(centres[0], centres[2], centres[3]);
  for (std::size_t corner = 0; corner < 4; ++corner) {
    const std::size_t next = (corner + 1) % 4;
    triangle(arcs[corner].back(), arcs[next].front(), centres[next]);
    triangle(arcs[corner].back(), centres[next], centres[corner]);
    for (std::size_t point = 1; point < kArcPoints; ++point) {
      triangle(centres[corner], arcs[corner][point - 1], arcs[corner][point]);
    }
  }
  Draw_Triangles(triangles);
}

void Draw_Line(Vec2 from, Vec2 to, Color color, double width) {
  Canvas& canvas = CurrentCanvas();
  if (canvas.IsMuted()) return;
  canvas.Quad(canvas.textures.White(), {0, -width / 2, Distance(from, to), width / 2},
              Transform::Place(from, Direction(from, to)), Pixel::Of(color, 1));
}

void Draw_CircleOutline(Vec2 centre, double radius, Color color) {
  for (int angle = 0; angle < 360; angle += kCircleStepDegrees) {
    Draw_Line(centre + Polar(radius, angle), centre + Polar(radius, angle + kCircleStepDegrees),
              color);
  }
}

void Draw_Triangles(std::span<const ColoredPoint> corners) { CurrentCanvas().Triangles(corners); }

void Draw_TriangleFan(std::span<const ColoredPoint> corners) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    Draw_Triangles(std::array{corners[0], corners[i - 1], corners[i]});
  }
}

void Draw_Surface(SurfaceId surface, double x, double y) {
  if (!Surface_Exists(surface)) return;
  Draw_SurfacePart(surface, Rect::Of(CurrentCanvas().SizeOf(surface)), {x, y});
}

void Draw_SurfacePart(SurfaceId surface, const Rect& part, Vec2 offset) {
  if (Surface_Exists(surface)) DrawSurface(surface, part, Transform::Place(offset), 1);
}

void Draw_SurfaceStretched(SurfaceId surface, const Rect& box, double alpha) {
  if (!Surface_Exists(surface)) return;
  const Rect whole = Rect::Of(CurrentCanvas().SizeOf(surface));
  const Vec2 scale{box.Width() / whole.Width(), box.Height() / whole.Height()};
  DrawSurface(surface, whole, Transform::Place({box.left, box.top}, 0, scale), alpha);
}

}  // namespace mossgloom
