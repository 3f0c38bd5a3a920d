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
  void Clear(TextureId target, const Rect& area, Pixel color);
  /// Drops what waits for a target, because all of it is about to be painted over.
  void Discard(TextureId target) { _waiting.erase(target); }
  void Flush();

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
    std::optional<Wipe> wipe;  ///< comes first
    std::vector<Run> runs;
  };

  void Send(TextureId target);
  /// Sends whatever draws from `texture`, which is about to change.
  void SendReadersOf(TextureId texture);

  Renderer& _renderer;
  /// No run in here draws from another target in here, so they can be sent in any order.
  std::map<TextureId, Work> _waiting;
};

}  // namespace mossgloom
