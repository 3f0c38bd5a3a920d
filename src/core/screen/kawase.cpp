/*
 * Blurs by scaling the image down through smaller surfaces and back up, leaving the result in the
 * first.
 */
#include "core/screen/kawase.h"

#include <algorithm>

#include "core/asset_names.h"
#include "runtime/draw/draw.h"

namespace mossgloom {

Kawase::Kawase(int width, int height, int max_iterations)
    : _size{width, height}, _max_iterations(max_iterations) {
  for (int level = 0; level <= max_iterations; ++level) {
    // A size of 640 × 480 with two iterations gives 640 × 480, 320 × 240 and 160 × 120.
    _levels.emplace_back(Size{std::max(width >> level, 1), std::max(height >> level, 1)});
  }
}

void Kawase::Blur(int iterations) {
  if (_levels.empty()) return;
  iterations = std::clamp(iterations, 0, _max_iterations);
  // Two iterations go from level 0 to 1 to 2, and back to 1 and 0.
  for (int level = 1; level <= iterations; ++level) Pass(shd_KawaseDown, level - 1, level);
  for (int level = iterations; level >= 1; --level) Pass(shd_KawaseUp, level, level - 1);
}

void Kawase::Pass(ShaderId shader, int from, int to) {
  const Size source = _levels[from].GetSize();
  DrawScope scope(_levels[to].Id());
  scope->paint = {.blend = Blend::Replace,
                  .smooth = true,
                  .shader = shader,
                  .texel = {0.5 / source.width, 0.5 / source.height}};
  Draw_SurfaceStretched(_levels[from].Id(), Rect::Of(_levels[to].GetSize()));
}

}  // namespace mossgloom
