#include "runtime/draw/draw_queue.h"

#include <algorithm>

namespace mossgloom {

std::vector<Vertex>& DrawQueue::Triangles(const Batch& batch) {
  if (const auto work = _waiting.find(batch.target); work != _waiting.end()) {
    std::vector<Run>& runs = work->second.runs;
    if (!runs.empty() && runs.back().batch == batch) return runs.back().triangles;
  }
  Send(batch.texture);
  SendReadersOf(batch.target);
  return _waiting[batch.target].runs.emplace_back(Run{batch}).triangles;
}

void DrawQueue::Clear(TextureId target, const Rect& area, Pixel color) {
  Send(target);
  SendReadersOf(target);
  _waiting[target].wipe = {area, color};
}

void DrawQueue::Flush() {
  while (!_waiting.empty()) Send(_waiting.begin()->first);
}

void DrawQueue::Send(TextureId target) {
  const auto entry = _waiting.extract(target);
  if (!entry) return;
  const auto& [wipe, runs] = entry.mapped();
  if (wipe) _renderer.Clear(target, wipe->area, wipe->color);
  for (const Run& run : runs) _renderer.Draw(run.batch, run.triangles);
}

void DrawQueue::SendReadersOf(TextureId texture) {
  const auto reads = [texture](const Run& run) { return run.batch.texture == texture; };
  for (auto next = _waiting.begin(); next != _waiting.end();) {
    const auto& [target, work] = *next++;
    if (std::ranges::any_of(work.runs, reads)) Send(target);
  }
}

}  // namespace mossgloom
