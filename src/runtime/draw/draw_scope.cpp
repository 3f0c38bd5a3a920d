/*
 * Saves the canvas's state before changing it; a surface target also drops the outer transform,
 * but paint carries over.
 */
#include "runtime/draw/draw_scope.h"

#include "runtime/draw/canvas.h"

namespace mossgloom {

DrawScope::DrawScope() : _state(CurrentCanvas().state), _saved(_state) {}

DrawScope::DrawScope(SurfaceId target) : DrawScope() {
  if (!Surface_Exists(target)) return;
  _state.target = target;
  _state.transform = {};
}

}  // namespace mossgloom
