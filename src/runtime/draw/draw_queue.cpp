/*
 * Keeps an optional wipe and a list of runs for each target, and extends the last run while the
 * batch stays equal. Before a new run starts, waiting work that it depends on, or that depends on
 * its target's present pixels, goes to the renderer. Repeated drawing takes the same path as fresh
 * drawing.
 */
#include "runtime/draw/draw_queue.h"

#include <algorithm>

namespace mossgloom {

std::vector<Vertex>& DrawQueue::Triangles(const Batch& batch) {
  if (const auto work = _waiting.find(batch.target); work != _waiting.end()) {
    std::vector<Run>& runs = work->second.runs;
    if (!runs.empty() && runs.back().batch == batch) return runs.back().triangles;
  }
  // The texture must be finished before it is sampled, and runs that sample this target must go
  // out before its pixels change.
  Send(batch.texture);
  SendReadersOf(batch.target);
  return _waiting[batch.target].runs.emplace_back(Run{batch}).triangles;
}

void DrawQueue::Clear(TextureId target, const Rect& area, Pixel color) {
  if (!area.IsEmpty()) SendReadersOf(target);
  Work& work = _waiting[target];
  // A wipe still waiting is replaced unsent, so its area has to be included or those pixels would
  // keep their older content.
  const Rect stale = work.wipe ? area.Union(work.wipe->area) : area;
  work = {.wipe = Wipe{stale, color}, .from_scratch = true};
}

bool DrawQueue::CanRepeat(TextureId source, TextureId target) const {
  const auto entry = _waiting.find(source);
  if (entry == _waiting.end() || source == target) return false;
  // A source that samples the target is refused: repeated there, its runs would make the target
  // draw from itself.
  return entry->second.from_scratch && !entry->second.Reads(target);
}

void DrawQueue::Repeat(TextureId source, TextureId target, Vec2 offset, const Rect& area) {
  // Needs CanRepeat to have held: the source must still be waiting, and as it does not sample the
  // target, adding runs below does not send it away mid-loop.
  for (const Run& run : _waiting.at(source).runs) {
    Batch batch = run.batch;
    batch.target = target;
    // A clip from 10 to 20 moved by 5 within an area from 0 to 18 becomes 15 to 18.
    batch.clip = batch.clip ? batch.clip->Moved(offset).Intersection(area) : area;
    if (batch.clip->IsEmpty()) continue;
    std::vector<Vertex>& triangles = Triangles(batch);
    for (Vertex vertex : run.triangles) {
      vertex.x += static_cast<float>(offset.x);
      vertex.y += static_cast<float>(offset.y);
      triangles.push_back(vertex);
    }
  }
}

void DrawQueue::SendAll() {
  while (!_waiting.empty()) Send(_waiting.begin()->first);
}

void DrawQueue::Send(TextureId target) {
  const auto entry = _waiting.extract(target);
  if (!entry) return;
  const Work& work = entry.mapped();
  if (work.wipe && !work.wipe->area.IsEmpty()) {
    _renderer.Clear(target, work.wipe->area, work.wipe->color);
  }
  for (const Run& run : work.runs) _renderer.Draw(run.batch, run.triangles);
}

void DrawQueue::SendReadersOf(TextureId texture) {
  for (auto next = _waiting.begin(); next != _waiting.end();) {
    // Steps on before sending, because Send takes the current entry out of the map.
    const auto& [target, work] = *next++;
    if (work.Reads(texture)) Send(target);
  }
}

bool DrawQueue::Work::Reads(TextureId texture) const {
  return std::ranges::any_of(runs, [=](const Run& run) { return run.batch.texture == texture; });
}

}  // namespace mossgloom
