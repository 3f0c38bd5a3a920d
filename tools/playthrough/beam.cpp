/*
 * Searches for the keys that bring a run through a stretch of a turn with the least harm. Each
 * round, BranchOut plays every move from every way, Thin picks the few branches worth keeping, and
 * GoOn makes them the new ways. Throughout, _snapshots[i] holds the run as it stands at the end of
 * _ways[i], so the two must change together. All of it relies on the same keys leading from the
 * same snapshot to the same end.
 */
#include "playthrough/beam.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "playthrough/moves.h"

namespace mossgloom {
namespace {

constexpr double kSamePlace = 0.1;  ///< an Unlikeness

}  // namespace

/// One more stride of a way.
struct Beam::Branch {
  // An index into both _ways and _snapshots.
  std::size_t parent;
  Way stride;
  bool known = false;
  double room = std::numeric_limits<double>::infinity();  ///< Unlikeness to the nearest chosen
};

// `known` must have at least `stretch.from` frames, since that many of its keys are replayed.
Way Beam::Search(const Way& known, const Stretch& stretch, const Breadth& breadth) {
  Way start{{known.keys.begin(), known.keys.begin() + stretch.from}};
  Rewind();
  _run.Play(start.keys);
  start.end = _run.Look();
  _ways = {start};
  const std::size_t needed = std::max<std::size_t>(_snapshots.size(), breadth.ways);
  _snapshots.resize(needed);
  _next_snapshots.resize(needed);
  _snapshots[0].Take();

  for (;;) {
    // Every round adds the same number of frames to each way, so the length of one stands for all.
    // The result can pass `stretch.to` by less than a stride.
    const Way& best = *std::ranges::min_element(_ways, {}, &Way::Harm);
    if (best.EndsTurn() || best.Frames() >= stretch.to) return best;
    std::vector<Branch> branches = BranchOut(known, stretch.most_harm, breadth);
    // Every move led to death or too much harm, so the way returned stops short; this is how Dodge
    // learns that it is stuck.
    if (branches.empty()) return best;
    GoOn(Thin(std::move(branches), breadth.ways));
  }
}

std::vector<Beam::Branch> Beam::BranchOut(const Way& known, int most_harm, const Breadth& breadth) {
  std::vector<Branch> branches;
  const auto attempt = [&](std::size_t parent, std::vector<Keys> keys, bool is_known) {
    _snapshots[parent].Restore();
    _run.Play(keys);
    Way stride{std::move(keys), _run.Look()};
    if (stride.end.scene == Scene::GameOver || stride.Harm() > most_harm) return;
    branches.push_back({parent, std::move(stride), is_known});
  };

  // The known way is the first for as long as it lasts.
  const int frame = _ways[0].Frames();
  if (frame < known.Frames()) {
    const auto from = known.keys.begin() + frame;
    std::vector<Keys> keys(from, from + std::min(breadth.stride, known.Frames() - frame));
    // The last key is repeated to keep all strides equally long: with two known frames left and a
    // stride of 4, it is held for two more.
    keys.resize(breadth.stride, keys.back());
    attempt(0, std::move(keys), true);
  }
  // What Kestro says during a turn is read on the way.
  const Keys reading = frame / breadth.stride % 2 == 0 ? kCancelKey : kConfirmKey;
  for (std::size_t parent = 0; parent < _ways.size(); ++parent) {
    const Sight& sight = _ways[parent].end;
    for (const Keys move : MovesOf(sight.soul, breadth.slow)) {
      // The reading key changes with each round, so it goes down afresh: with a stride of 6,
      // cancel at frame 0, confirm at 6, cancel at 12.
      attempt(parent, std::vector<Keys>(breadth.stride, sight.speech ? move | reading : move),
              false);
    }
  }
  return branches;
}

std::vector<Beam::Branch> Beam::Thin(std::vector<Branch> branches, int count) {
  const auto rank = [](const Branch& branch) {
    // The known way comes first whatever its harm, then the least hurt, and among equals the one
    // farthest from those already chosen.
    return std::tuple(!branch.known, branch.stride.Harm(), -branch.room);
  };
  std::vector<Branch> chosen;
  while (!branches.empty() && std::ssize(chosen) < count) {
    const auto best = std::ranges::min_element(branches, {}, rank);
    std::iter_swap(best, branches.end() - 1);
    const Way& taken = chosen.emplace_back(std::move(branches.back())).stride;
    branches.pop_back();
    for (Branch& other : branches) {
      // A less hurt branch is not crowded out by a worse one, which matters when the known way was
      // taken first in spite of its harm.
      if (other.stride.Harm() < taken.Harm()) continue;
      other.room = std::min(other.room, Unlikeness(other.stride.end.soul, taken.end.soul));
    }
    // This can leave fewer than `count` to choose from.
    std::erase_if(branches, [](const Branch& other) { return other.room < kSamePlace; });
  }
  return chosen;
}

void Beam::GoOn(const std::vector<Branch>& branches) {
  // Playing the few chosen strides again is cheaper than keeping a snapshot of every one.
  std::vector<Way> ways;
  for (const Branch& branch : branches) {
    const std::vector<Keys>& keys = branch.stride.keys;
    _snapshots[branch.parent].Restore();
    _run.Play(keys);
    // Kept apart from _snapshots until the swap, because a later branch may still start from the
    // same parent.
    _next_snapshots[ways.size()].Take();
    Way& way = ways.emplace_back(_ways[branch.parent]);
    way.end = branch.stride.end;
    way.keys.insert(way.keys.end(), keys.begin(), keys.end());
  }
  _ways = std::move(ways);
  std::swap(_snapshots, _next_snapshots);
}

}  // namespace mossgloom
