// What the soul modes and the cursor share: probes, walls, and moving in small steps.
#pragma once

#include <array>

#include "battle/boards/confinement.h"
#include "core/input.h"

namespace mossgloom {

/// A side of the soul, and the index of its probe.
enum Side : int { kLeftSide, kRightSide, kTopSide, kBottomSide };

// By side: the way in which it faces, and the input that points that way.
inline constexpr std::array<Vec2, 4> kSideNormals{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
inline constexpr std::array kSideInputs{INPUT_LEFT, INPUT_RIGHT, INPUT_UP, INPUT_DOWN};
inline constexpr std::array kAllSides{kLeftSide, kRightSide, kTopSide, kBottomSide};

inline constexpr double kSubStep = 0.1;  ///< pixels

/// During a turn and its preparation, when boards and walls hold the soul.
bool IsSoulInArena();

/// The middles of the sides of its sprite.
Probes ProbesOf(const Instance& mover);
/// Whether a wall lies at a probe, or some pixels beyond it.
bool IsWalledIn(const Instance& mover, Side side, double beyond = 0);
void PushOutOfWalls(Instance& mover);

inline void MoveBy(Instance& mover, Vec2 offset) { mover.SetPosition(mover.Position() + offset); }

/// This frame's number of sub-steps: so many for each point of speed, and half with cancel held.
int CountSubSteps(double per_speed = 10);

/// The length of a sub-step toward each side.
using Strides = std::array<double, 4>;
/// Follows the held arrows, as far as walls allow.
void MoveFreely(Instance& mover, const Strides& strides = {kSubStep, kSubStep, kSubStep, kSubStep});
bool IsAnyArrowHeld();

}  // namespace mossgloom
