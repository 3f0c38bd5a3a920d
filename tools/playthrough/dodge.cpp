#include "playthrough/dodge.h"

#include <algorithm>
#include <limits>

#include "playthrough/beam.h"

namespace mossgloom {
namespace {

constexpr int kUnlimited = std::numeric_limits<int>::max();

/// A search around a frame that no way has yet passed unhurt.
struct Retry {
  Breadth breadth;
  int before, after;  ///< frames
};

constexpr Breadth kStroll{.ways = 5, .stride = 6};
constexpr Retry kRetries[] = {
    {{.ways = 20, .stride = 4}, 48, 32},
    {{.ways = 50, .stride = 3}, 90, 36},
    {{.ways = 100, .stride = 2, .slow = true}, 50, 20},
    {{.ways = 150, .stride = 4}, 200, 40},
    {{.ways = 300, .stride = 2}, 110, 20},
};
/// When all of those fail, this one finds the way that costs least.
constexpr Retry kLastResort{{.ways = 100, .stride = 2}, 50, 40};

Way SearchAround(Beam& beam, const Way& stuck, const Retry& retry, int most_harm) {
  const int frame = stuck.Frames();
  return beam.Search(stuck, {std::max(0, frame - retry.before), frame + retry.after, most_harm},
                     retry.breadth);
}

/// No longer than `stuck` only when every way on is death.
Way GetPast(Beam& beam, const Way& stuck) {
  for (const Retry& retry : kRetries) {
    Way way = SearchAround(beam, stuck, retry, stuck.Harm());
    if (way.EndsTurn() || way.Frames() >= stuck.Frames() + kStroll.stride) return way;
  }
  return SearchAround(beam, stuck, kLastResort, kUnlimited);
}

}  // namespace

std::vector<Keys> Dodge(Run& run) {
  Way way{.end = run.Look()};
  Beam beam(run);
  for (;;) {
    way = beam.Search(way, {way.Frames(), kUnlimited, way.Harm()}, kStroll);
    if (way.EndsTurn()) break;
    const Way past = GetPast(beam, way);
    if (past.Frames() <= way.Frames() && !past.EndsTurn()) break;
    way = past;
  }
  beam.Rewind();
  return way.keys;
}

}  // namespace mossgloom
