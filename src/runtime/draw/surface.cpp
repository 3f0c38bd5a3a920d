/*
 * Makes a surface on the current canvas when its id is asked for, and guards the canvas calls, so
 * that an id that names nothing is skipped or gives an empty box.
 */
#include "runtime/draw/surface.h"

#include "runtime/draw/canvas.h"

namespace mossgloom {

SurfaceId Surface::Id() {
  _canvas = &CurrentCanvas();
  if (!_canvas->HasSurface(_id)) _id = _canvas->CreateSurface(_size);
  return _id;
}

void Surface::Free() {
  // Null until Id() has run once; before that there is nothing to free.
  if (_canvas) _canvas->FreeSurface(_id);
}

bool Surface_Exists(SurfaceId surface) { return CurrentCanvas().HasSurface(surface); }

void Surface_Clear(SurfaceId surface, Color color, double alpha) {
  if (Surface_Exists(surface)) CurrentCanvas().Clear(surface, Pixel::Of(color, alpha));
}

Rect Surface_VisibleArea(SurfaceId surface) {
  return Surface_Exists(surface) ? CurrentCanvas().VisibleArea(surface) : Rect{};
}

}  // namespace mossgloom
