/*
 * Decides for four probes whether they lie in the open area, and computes the moves that bring
 * them back. The constructor walks the registry once and stores its findings here and in each
 * board's isCollide. Both correction methods then run two passes over those findings, measuring
 * from the position as it changes but not testing again what holds a probe.
 */
#include "battle/boards/confinement.h"

#include "battle/boards/board_shape.h"

namespace mossgloom {
namespace {

constexpr int kProbeCount = std::tuple_size_v<Probes>;

/// Rounding errors break no ties.
bool IsLonger(Vec2 move, Vec2 other) {
  const double length = Distance({}, move), other_length = Distance({}, other);
  return length > other_length && !Near(length, other_length);
}

}  // namespace

Confinement::Confinement(Vec2 position, const Probes& probes) : _probes(probes) {
  const std::vector<board_shape*>& boards = boards_array();
  for (std::size_t i = 0; i < boards.size(); ++i) {
    board_shape& board = *boards[i];
    for (int probe = 0; probe < kProbeCount; ++probe) {
      board.isCollide[probe] = board.contains(position + probes[probe]);
      if (!board.isCollide[probe]) continue;
      if (!board.cover) _open[probe] = true;
      // Only a cover that follows an open state starts a new run. If boards 0 (normal), 2 and 3
      // (covers) hold the probe, the run starts at 2; a normal board 4 would end it.
      if (board.cover && !_closed[probe]) _first_cover[probe] = i;
      _closed[probe] = board.cover;
    }
  }
}

bool Confinement::AreAllOpen() const { return IsOpen(0) && IsOpen(1) && IsOpen(2) && IsOpen(3); }

std::optional<Vec2> Confinement::Correction(Pass pass, int probe, Vec2 position) const {
  const bool out_of_covers = pass == Pass::OutOfCovers;
  // A probe that some normal board holds needs no move in the second pass, even if a cover lies
  // over it.
  if (out_of_covers ? !_closed[probe] : _open[probe]) return std::nullopt;

  const std::vector<board_shape*>& boards = boards_array();
  const Vec2 point = position + _probes[probe];
  std::optional<Vec2> shortest;
  for (std::size_t i = out_of_covers ? _first_cover[probe] : 0; i < boards.size(); ++i) {
    const board_shape& board = *boards[i];
    // Normal boards after the start of the run cannot hold the probe, or it would not count as
    // closed, so their boundaries are further ways out. Covers matter only if they hold it.
    if (board.cover && !(out_of_covers && board.isCollide[probe])) continue;
    const Vec2 move = board.limit(point) - point;
    if (!shortest || IsLonger(*shortest, move)) shortest = move;
  }
  return shortest;
}

Vec2 Confinement::CorrectInTurn(Vec2 position, std::optional<int> footing) const {
  for (const Pass pass : {Pass::OutOfCovers, Pass::IntoBoards}) {
    Vec2 last;
    for (int probe = 0; probe < kProbeCount; ++probe) {
      const std::optional<Vec2> move = Correction(pass, probe, position);
      // After a move of 5, one of 3 is skipped and another of 5 is made. A skipped move leaves
      // `last` unchanged, while a short one made for the footing lowers it for the probes that
      // follow.
      if (!move || (IsLonger(last, *move) && probe != footing)) continue;
      position = position + *move;
      last = *move;
    }
  }
  return position;
}

Vec2 Confinement::CorrectStaged(Vec2 position) const {
  for (const Pass pass : {Pass::OutOfCovers, Pass::IntoBoards}) {
    std::optional<Vec2> longest;
    for (int probe = 0; probe < kProbeCount; ++probe) {
      const std::optional<Vec2> move = Correction(pass, probe, position);
      // All four probes are measured from the same position before it moves; on a tie the earlier
      // probe wins.
      if (move && (!longest || IsLonger(*move, *longest))) longest = move;
    }
    if (longest) position = position + *longest;
  }
  return position;
}

bool ConfineStaged(Instance& instance, const Probes& probes) {
  const Confinement confinement(instance.Position(), probes);
  instance.SetPosition(confinement.CorrectStaged(instance.Position()));
  // The answer describes the probes before the move, as the findings are not renewed.
  return !confinement.AreAllOpen();
}

}  // namespace mossgloom
