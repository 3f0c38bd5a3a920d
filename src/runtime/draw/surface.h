// Surfaces: pictures that are drawn into, and then drawn.
#pragma once

#include "runtime/color.h"

namespace mossgloom {

class Canvas;

/// Never used twice, so the id of a surface that is gone names nothing.
enum class SurfaceId : int {};
inline constexpr SurfaceId kNoSurface{-1};
inline constexpr SurfaceId kWindowSurface{0};

/// Owns a surface. It is made, transparent, at its first use, and again whenever it was lost.
class Surface {
 public:
  explicit Surface(Size size = kScreenSize) : _size(size) {}
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
  ~Surface() { Free(); }

  SurfaceId Id();
  Size GetSize() const { return _size; }
  void Free();

 private:
  Size _size;
  SurfaceId _id = kNoSurface;
  Canvas* _canvas = nullptr;  ///< outlives the game, so a surface can be freed while that ends
};

bool Surface_Exists(SurfaceId surface);
/// Costs only as much as was drawn since it was last cleared to the same colour.
void Surface_Clear(SurfaceId surface, Color color = kBlack, double alpha = 0);
/// The box outside of which the surface is known to be fully transparent.
Rect Surface_VisibleArea(SurfaceId surface);

}  // namespace mossgloom
