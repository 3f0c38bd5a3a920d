// Holds drawing back, target by target, until its result is needed.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "runtime/backend/renderer.h"

namespace mossgloom {

/// A frame hops between its surfaces all the time, and each hop costs the renderer a pass. This
/// hands it all the work on one target together, with the same result as in the order it came in.
class DrawQueue {
 public:
  explicit DrawQueue(Renderer& renderer) : _renderer(renderer) {}

  /// Where to add triangles that are to be drawn in this batch; good until the next call.
  std::vector<Vertex>& Triangles(const Batch& batch);
  /// `area` must hold all that was drawn since the last clear: the rest has the colour already.
  void Clear(TextureId target, const Rect& area, Pixel color);
  /// Drops what waits for a target, because all of it is about to be painted over.
  void Discard(TextureId target) { _waiting[target] = {.from_scratch = true}; }

  /// Whether all that `source` has received since it was cleared still waits, and can be repeated.
  bool CanRepeat(TextureId source, TextureId target) const;
  /// Does that drawing on `target` as well, moved by `offset` and kept within `area`.
  void Repeat(TextureId source, TextureId target, Vec2 offset, const Rect& area);

  void Send(TextureId target);
  void SendAll();

 private:
  struct Wipe {
    Rect area;
    Pixel color;
  };
  struct Run {
    Batch batch;
    std::vector<Vertex> triangles{};
  };
  struct Work {
    std::optional<Wipe> wipe{};  ///< comes first
    std::vector<Run> runs{};
    bool from_scratch = false;  ///< nothing from before it will show

    bool Reads(TextureId texture) const;
  };

  /// Sends whatever draws from `texture`, which is about to change.
  void SendReadersOf(TextureId texture);

  Renderer& _renderer;
  /// No run in here draws from another target in here, so they can be sent in any order.
  std::map<TextureId, Work> _waiting;
};

}  // namespace mossgloom
