// A dual-filter blur: down a chain of ever smaller surfaces, and up again.
#pragma once

#include <deque>

#include "runtime/asset_ids.h"
#include "runtime/draw/surface.h"

namespace mossgloom {

class Kawase {
 public:
  Kawase(int width, int height, int max_iterations);

  /// Frees the surfaces for good: after it nothing is blurred.
  void Destroy() { _levels.clear(); }
  int GetWidth() const { return _size.width; }
  int GetHeight() const { return _size.height; }
  int GetMaxIterations() const { return _max_iterations; }
  /// The full-size level: draw into it, call Blur, and draw it.
  SurfaceId GetSurface() { return _levels.empty() ? kNoSurface : _levels.front().Id(); }

  void Blur() { Blur(_max_iterations); }
  void Blur(int iterations);

 private:
  void Pass(ShaderId shader, int from, int to);

  Size _size;
  int _max_iterations;
  std::deque<Surface> _levels;  ///< each half the size of the one before
};

}  // namespace mossgloom
