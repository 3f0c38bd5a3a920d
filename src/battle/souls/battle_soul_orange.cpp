/*
 * While the soul is steered, the held arrow keys choose one of eight headings, and with no match
 * the last one stays in force. The soul then advances along it in sub-steps until they are used up
 * or a wall stops it. Apart from this, a repeating timer leaves afterimages where the soul is.
 */
#include "battle/souls/battle_soul_orange.h"

#include <algorithm>

#include "battle/bullets/battle_bullet.h"
#include "battle/souls/afterimages.h"
#include "battle/souls/movement.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"

namespace mossgloom {
namespace {

/// A straight heading names its key twice.
struct Heading {
  int key, other_key;
  double direction;
};

/// The first whose keys are held counts.
constexpr std::array<Heading, 8> kHeadings{{
    {kKeyUp, kKeyRight, 45},
    {kKeyUp, kKeyLeft, 135},
    {kKeyDown, kKeyLeft, 225},
    {kKeyDown, kKeyRight, -45},
    {kKeyDown, kKeyDown, -90},
    {kKeyUp, kKeyUp, 90},
    {kKeyLeft, kKeyLeft, 180},
    {kKeyRight, kKeyRight, 0},
}};

bool IsChosen(const Heading& heading) {
  return Key(heading.key).IsHeld() && Key(heading.other_key).IsHeld();
}

}  // namespace

void battle_soul_orange::OnCreate() {
  Base::OnCreate();
  image.color = kBulletOrange;
  _afterimages.Start({.after = 3, .every = 3});
}

void battle_soul_orange::OnStep() {
  Base::OnStep();
  if (!IsSteered()) return;
  // The diagonals stand first, so up and right together give 45 rather than the 90 of up alone.
  const auto chosen = std::ranges::find_if(kHeadings, IsChosen);
  if (chosen != kHeadings.end()) dir = chosen->direction;
  Advance();
}

void battle_soul_orange::Advance() {
  const Vec2 stride = Polar(kSubStep, dir);
  // A speed total of 2 gives 30 sub-steps, or 3 pixels; with cancel held, 15 and 1.5.
  for (int steps = CountSubSteps(15); steps > 0; --steps) {
    if (std::ranges::any_of(kAllSides, [this](Side side) { return IsWalledIn(*this, side); }))
      return;
    MoveBy(*this, stride);
  }
}

void battle_soul_orange::LeaveAfterimage() const {
  Instance_Create<battle_soul_moving_effect>(x, y);
}

}  // namespace mossgloom
