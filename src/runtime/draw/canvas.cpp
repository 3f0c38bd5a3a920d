#include "runtime/draw/canvas.h"

#include <algorithm>

#include "runtime/draw/draw.h"
#include "runtime/game.h"

namespace mossgloom {
namespace {

/// Whether a fill of plain colour gains more from a batch of its own than that batch costs.
bool IsLarge(const Rect& fill) { return fill.Width() * fill.Height() >= 100 * 100; }

Vertex MakeVertex(Vec2 position, Vec2 uv, Pixel color) {
  return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
          static_cast<float>(uv.y), color};
}

Rect WholePixels(const Rect& box) {
  return {std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)};
}

/// Halves go up. The small extra sends both edges of a box at a half position the same way.
double Snap(double coordinate) { return std::floor(coordinate + 0.5001); }

}  // namespace

Canvas& CurrentCanvas() { return *CurrentGame().host.canvas; }

Canvas::Canvas(Renderer& renderer, Media& media, const Assets& assets)
    : textures(renderer, media, assets), _renderer(renderer) {
  for (const ShaderId shader : assets.shaders.Ids()) {
    renderer.LoadShader(shader, assets.shaders.Name(shader), assets.shaders[shader]);
  }
}

void Canvas::BeginFrame(Size window_size, bool show) {
  _muted = !show || !_renderer.Draws();
  _renderer.SetWindowSize(window_size);
  // What the window holds after a picture was presented is not defined.
  _targets[kWindowSurface] = {.size = window_size, .drawn = Rect::Of(window_size)};
}

void Canvas::Quad(const TextureRegion& region, const Rect& box, const Transform& place,
                  const QuadColors& colors) {
  if (_muted) return;
  const auto is_clear = [](Pixel color) { return color.alpha == 0; };
  if (state.paint.blend == Blend::Normal && std::all_of(colors.begin(), colors.end(), is_clear)) {
    return;
  }
  const Transform transform = state.transform * place;
  std::array<Vec2, 4> corners = box.Corners();
  for (Vec2& corner : corners) {
    corner = transform(corner);
    // Between pixels, nearest sampling would double some rows of a picture and drop others.
    if (transform.IsUpright()) corner = {Snap(corner.x), Snap(corner.y)};
  }
  Target& target = _targets.at(state.target);
  const Rect touched = Touch(target, Rect::Around(corners));
  if (touched.IsEmpty()) return;
  if (state.paint == Paint{.blend = Blend::Replace} && transform.IsUpright() &&
      touched == Rect::Of(target.size) && region.texture != target.texture) {
    _queue.Discard(target.texture);
    target.painted_over = true;
  }

  const bool solid = region == textures.White() && IsLarge(touched);
  std::vector<Vertex>& vertices =
      _queue.Triangles({target.texture, region.texture, state.paint, solid});
  const std::array<Vec2, 4> uv = region.uv.Corners();
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    vertices.push_back(MakeVertex(corners[i], uv[i], colors[i]));
  }
}

void Canvas::Triangles(std::span<const ColoredPoint> corners) {
  if (_muted) return;
  const TextureRegion& white = textures.White();
  Target& target = _targets.at(state.target);
  for (; corners.size() >= 3; corners = corners.subspan(3)) {
    const std::array points{state.transform(corners[0].position),
                            state.transform(corners[1].position),
                            state.transform(corners[2].position)};
    const Rect touched = Touch(target, Rect::Around(points));
    if (touched.IsEmpty()) continue;
    std::vector<Vertex>& vertices =
        _queue.Triangles({target.texture, white.texture, state.paint, IsLarge(touched)});
    for (const int i : {0, 1, 2}) {
      vertices.push_back(MakeVertex(points[i], {white.uv.left, white.uv.top},
                                    Pixel::Of(corners[i].color, corners[i].alpha)));
    }
  }
}

void Canvas::SurfacePart(SurfaceId surface, const Rect& part, const Transform& place, Pixel color) {
  if (_muted) return;
  const Target& source = _targets.at(surface);
  Target& target = _targets.at(state.target);
  const Transform transform = state.transform * place;
  const bool is_copy = state.paint == Paint{.blend = Blend::Replace} && transform.IsShift() &&
                       color == Pixel::Of(kWhite, 1) && part == WholePixels(part);
  if (!is_copy || !_queue.CanRepeat(source.texture, target.texture)) {
    const TextureRegion whole{source.texture, {0, 0, 1, 1}};
    Quad(whole.Part(part, source.size), part, place, color);
    return;
  }
  // Drawing its content here gives the same pixels as copying it, and saves the renderer a pass:
  // unless something else needs the surface before it is cleared, that is never drawn at all.
  const Vec2 offset{Snap(transform.origin.x), Snap(transform.origin.y)};
  const Rect area = part.Moved(offset).Intersection(Rect::Of(target.size));
  if (area.IsEmpty()) return;
  if (!source.painted_over) {
    // Its background lies under what was drawn on it.
    Quad(textures.White(), part, place, source.background);
  } else if (Touch(target, area) == Rect::Of(target.size)) {
    // Its first run covers the whole part, and so the whole target.
    _queue.Discard(target.texture);
    target.painted_over = true;
  }
  _queue.Repeat(source.texture, target.texture, offset, area);
}

Rect Canvas::Touch(Target& target, const Rect& bounds) {
  const Rect touched = WholePixels(bounds).Intersection(Rect::Of(target.size));
  if (!touched.IsEmpty()) target.drawn = target.drawn.Union(touched);
  return touched;
}

void Canvas::Clear(SurfaceId surface, Pixel color) {
  if (_muted) return;
  Target& target = _targets.at(surface);
  const Rect area = color == target.background ? target.drawn : Rect::Of(target.size);
  _queue.Clear(target.texture, area, color);
  target.background = color;
  target.drawn = {};
  target.painted_over = false;
}

SurfaceId Canvas::CreateSurface(Size size) {
  const SurfaceId surface{++_surfaces_made};
  _targets[surface] = {_renderer.CreateTexture(size), size};
  return surface;
}

void Canvas::FreeSurface(SurfaceId surface) {
  if (!HasSurface(surface)) return;
  Flush();
  _renderer.DestroyTexture(_targets.at(surface).texture);
  _targets.erase(surface);
}

Rect Canvas::VisibleArea(SurfaceId surface) const {
  const Target& target = _targets.at(surface);
  return target.background.alpha == 0 ? target.drawn : Rect::Of(target.size);
}

Image Canvas::Read(SurfaceId surface) {
  Flush();
  return _renderer.Read(_targets.at(surface).texture);
}

}  // namespace mossgloom
