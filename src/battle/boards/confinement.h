// Keeping things inside the open area of the boards, by four points that stand for their shape.
#pragma once

#include <array>
#include <optional>

#include "runtime/objects/instance.h"

namespace mossgloom {

/// Offsets from the position of what is confined.
using Probes = std::array<Vec2, 4>;

/// Finds out where each probe lies when it is made, and corrects positions by that finding: first
/// out of cover boards, then into normal ones. Good until the next one is made.
class Confinement {
 public:
  Confinement(Vec2 position, const Probes& probes);

  bool IsOpen(int probe) const { return _open[probe] && !_closed[probe]; }
  bool AreAllOpen() const;

  /// Probe after probe, each from where the last one left the position. A correction is skipped if
  /// it is shorter than the last one made, unless it is that of the probe `footing`.
  Vec2 CorrectInTurn(Vec2 position, std::optional<int> footing = {}) const;
  /// Only the longest correction of each of the two passes.
  Vec2 CorrectStaged(Vec2 position) const;

 private:
  enum class Pass { OutOfCovers, IntoBoards };

  /// The move that puts a probe on the nearest boundary; none when the pass leaves it alone.
  std::optional<Vec2> Correction(Pass pass, int probe, Vec2 position) const;

  Probes _probes;
  std::array<bool, 4> _open{};                ///< some normal board holds the probe
  std::array<bool, 4> _closed{};              ///< the last board that holds it is a cover
  std::array<std::size_t, 4> _first_cover{};  ///< where that last run of covers starts
};

/// Moves an instance by the staged rule. True when any probe needed correcting, even by 0 pixels.
bool ConfineStaged(Instance& instance, const Probes& probes);

}  // namespace mossgloom
