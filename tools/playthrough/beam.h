// A beam search through a turn: many ways are played side by side, a few frames at a time, and of
// the least hurt those go on whose souls lie farthest apart.
#pragma once

#include "playthrough/rewind.h"
#include "playthrough/run.h"

namespace mossgloom {

/// The keys of each frame since the turn began, and where they lead.
struct Way {
  std::vector<Keys> keys{};
  Sight end{};

  int Frames() const { return static_cast<int>(keys.size()); }
  int Harm() const { return end.hp_lost + (end.hit ? 1 : 0); }
  bool EndsTurn() const { return end.scene == Scene::EndScreen || end.state != BattleState::Turn; }
};

struct Breadth {
  int ways;           ///< how many go on
  int stride;         ///< frames for which a move is held
  bool slow = false;  ///< tries half speed as well
};

struct Stretch {
  int from, to;   ///< frames since the turn began
  int most_harm;  ///< ways with more are dropped
};

class Beam {
 public:
  /// The run stands at the start of a turn.
  explicit Beam(Run& run) : _run(run) { _turn_start.Take(); }

  /// Follows `known` to the start of the stretch and searches on from there, with `known` as one of
  /// the ways. Returns the least hurt of those that got farthest.
  Way Search(const Way& known, const Stretch& stretch, const Breadth& breadth);
  /// Puts the run back to the start of the turn.
  void Rewind() const { _turn_start.Restore(); }

 private:
  struct Branch;

  std::vector<Branch> BranchOut(const Way& known, int most_harm, const Breadth& breadth);
  static std::vector<Branch> Thin(std::vector<Branch> branches, int count);
  void GoOn(const std::vector<Branch>& branches);

  Run& _run;
  Snapshot _turn_start;
  std::vector<Way> _ways;
  /// One for each way, and room for the next ones. They only grow, as fresh memory is slow.
  std::vector<Snapshot> _snapshots, _next_snapshots;
};

}  // namespace mossgloom
