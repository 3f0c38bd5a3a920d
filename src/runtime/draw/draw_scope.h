// Where and how drawing goes, and changing that for the length of a block.
#pragma once

#include "runtime/backend/renderer.h"
#include "runtime/draw/surface.h"

namespace mossgloom {

struct DrawState {
  SurfaceId target = kWindowSurface;
  Transform transform{};  ///< from the coordinates that are drawn in to the target's pixels
  Paint paint{};
};

/// Puts the drawing state back when it ends. Changes are free until something is drawn with them.
///
///   DrawScope scope(mask.Id());
///   scope->paint = {.blend = Blend::Replace, .channels = Channels::AlphaOnly};
class DrawScope {
 public:
  DrawScope();
  /// Draws into a surface, in its own pixels. With one that does not exist the target stays.
  explicit DrawScope(SurfaceId target);
  DrawScope(const DrawScope&) = delete;
  DrawScope& operator=(const DrawScope&) = delete;
  ~DrawScope() { _state = _saved; }

  DrawState* operator->() { return &_state; }

 private:
  DrawState& _state;
  DrawState _saved;
};

}  // namespace mossgloom
