// Gathers all drawing into as few batches as it can, and keeps the surfaces.
#pragma once

#include <array>
#include <map>
#include <span>

#include "runtime/draw/draw_queue.h"
#include "runtime/draw/draw_scope.h"
#include "runtime/draw/texture_store.h"

namespace mossgloom {

struct ColoredPoint;

class Canvas {
 public:
  /// Clockwise from the top left, like a box's corners.
  using QuadColors = std::array<Pixel, 4>;

  Canvas(Renderer& renderer, Media& media, const Assets& assets);

  /// Without `show`, nothing reaches the renderer in this frame and surfaces keep their pixels.
  void BeginFrame(Size window_size, bool show);
  bool IsMuted() const { return _muted; }

  /// Draws a region over `box`, which `place` takes to the coordinates that are drawn in.
  void Quad(const TextureRegion& region, const Rect& box, const Transform& place,
            const QuadColors& colors);
  void Quad(const TextureRegion& region, const Rect& box, const Transform& place, Pixel color) {
    Quad(region, box, place, {color, color, color, color});
  }
  void SurfacePart(SurfaceId surface, const Rect& part, const Transform& place, Pixel color);
  void Triangles(std::span<const ColoredPoint> corners);
  void Clear(SurfaceId surface, Pixel color);
  /// Hands the renderer all that waits, or only what the window needs.
  void Flush() { _queue.SendAll(); }
  void FlushWindow() { _queue.Send(TextureId::Window); }

  SurfaceId CreateSurface(Size size);
  void FreeSurface(SurfaceId surface);
  bool HasSurface(SurfaceId surface) const {
    return surface != kWindowSurface && _targets.contains(surface);
  }
  Size SizeOf(SurfaceId surface) const { return _targets.at(surface).size; }
  Rect VisibleArea(SurfaceId surface) const;
  Image Read(SurfaceId surface);

  DrawState state;
  TextureStore textures;

 private:
  struct Target {
    TextureId texture{};
    Size size{};
    Pixel background{};
    Rect drawn{};               ///< every pixel outside this is `background`
    bool painted_over = false;  ///< since the last clear, a copy has covered every pixel
  };

  /// Notes that `bounds` is drawn to, and returns the part of it that is on the target.
  static Rect Touch(Target& target, const Rect& bounds);

  Renderer& _renderer;
  std::map<SurfaceId, Target> _targets;
  int _surfaces_made = 0;
  bool _muted = true;
  DrawQueue _queue{_renderer};
};

Canvas& CurrentCanvas();

}  // namespace mossgloom
