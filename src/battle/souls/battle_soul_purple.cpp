/*
 * Keeps the soul on a set of moving lines, which callers share through reference-counted pointers.
 * In each steered step the soul either goes on with a glide or finds the lines under it and lets
 * the arrows slide it or start a new glide. The lines move and age only after that, so a step
 * works with the places they had at its start. `moving_direction` is the axis of movement; during
 * a glide, the lines that it joins run along the other one.
 */
#include "battle/souls/battle_soul_purple.h"

#include <algorithm>

#include "battle/boards/battle_board.h"
#include "battle/boards/board_shape.h"
#include "battle/souls/movement.h"
#include "runtime/draw/draw.h"
#include "runtime/room.h"

namespace mossgloom {
namespace {

constexpr int kGlideFrames = 10;
constexpr double kGrip = 5;  ///< this near to a line, the soul is on it

constexpr Color kLineColor = Rgb(64, 0, 64);
constexpr double kLineWidth = 2, kLineReach = 1000;

/// The coordinate in which parallel lines differ: a horizontal line's y, a vertical one's x.
auto& Across(LineAxis axis, auto& place) {
  return axis == LineAxis::Horizontal ? place.y : place.x;
}

LineAxis Other(LineAxis axis) {
  return axis == LineAxis::Horizontal ? LineAxis::Vertical : LineAxis::Horizontal;
}

/// The two sides toward which one moves along an axis, that of falling coordinates first.
std::array<Side, 2> SidesAlong(LineAxis axis) {
  if (axis == LineAxis::Horizontal) return {kLeftSide, kRightSide};
  return {kTopSide, kBottomSide};
}

// Glides hold on to their lines even after these have left `point`, so the flag, not the pointer
// alone, tells whether a line still counts.
bool IsAlive(const SoulLineRef& line) { return line && !line->destroyed; }

bool IsOutsideRoom(const SoulLine& line) {
  const Size room = Room_Size();
  return line.x < 0 || line.x > room.width || line.y < 0 || line.y > room.height;
}

}  // namespace

/// The lines that run along one axis, in order, and the soul's place among them.
struct battle_soul_purple::Track {
  LineAxis axis;
  // References into the soul: what is assigned to `on` and `index` lands in `x_on` and `x_index`,
  // or in `y_on` and `y_index`.
  SoulLineRef& on;
  int& index;
  std::vector<SoulLineRef> lines{};
};

void battle_soul_purple::OnCreate() {
  Base::OnCreate();
  image.color = Rgb(128, 0, 128);
  const auto [centre_x, centre_y] = battle_board::kMenuCentre;
  // One endless horizontal line through the menu's centre, so that the soul has a line before
  // others are added.
  point = {std::make_shared<SoulLine>(SoulLine{.x = centre_x, .y = centre_y, .horizontal = true})};
}

void battle_soul_purple::OnStep() {
  Base::OnStep();
  if (!IsSteered()) return;
  if (cross_step > 0) {
    Glide();
  } else {
    // Both tracks must be found before either is steered, since each call of Steer needs the line
    // and the index of the other axis too.
    const Track vertical = FindTrack(LineAxis::Vertical);
    const Track horizontal = FindTrack(LineAxis::Horizontal);
    Steer(vertical, horizontal);
    Steer(horizontal, vertical);
  }
  AgeLines();
}

battle_soul_purple::Track battle_soul_purple::FindTrack(LineAxis axis) {
  const bool vertical = axis == LineAxis::Vertical;
  Track track{axis, vertical ? x_on : y_on, vertical ? x_index : y_index};
  for (const SoulLineRef& line : point) {
    if (vertical ? line->vertical : line->horizontal) track.lines.push_back(line);
  }
  std::ranges::stable_sort(track.lines, {},
                           [=](const SoulLineRef& line) { return Across(axis, *line); });

  // Only the line is cleared; the index keeps its last value while no line is near.
  track.on = nullptr;
  for (int i = 0; i < std::ssize(track.lines); ++i) {
    const double gap = std::abs(Across(axis, *track.lines[i]) - Across(axis, *this));
    // The search runs on after a hit, so the last line in order wins: with lines at 100 and 104, a
    // soul at 101 is on the second. Near lets a gap that rounding has put just above the grip
    // still count.
    if (gap > kGrip && !Near(gap, kGrip)) continue;
    track.on = track.lines[i];
    track.index = i;
    moving_direction = axis;
  }
  return track;
}

void battle_soul_purple::Steer(const Track& along, const Track& across) {
  if (along.on) {
    Slide(along);
    return;
  }
  const auto [back, forth] = SidesAlong(along.axis);
  for (const auto& [side, offset] : {std::pair{back, -1}, std::pair{forth, 1}}) {
    const int next = across.index + offset;
    // A press, not a held key, starts a glide, so one press crosses to one neighbouring line; at
    // the first or last line there is none.
    if (!Input_IsPressed(kSideInputs[side]) || next < 0 || next >= std::ssize(across.lines)) {
      continue;
    }
    // Only the coordinate across the lines changes: for a horizontal target line, the landing
    // point takes its y and keeps the soul's x. The probe tested is the one on the side of
    // movement.
    Vec2 landing = Position();
    Across(across.axis, landing) = Across(across.axis, *across.lines[next]);
    if (!_crossable(landing + ProbesOf(*this)[side])) continue;
    moving_direction = along.axis;
    cross_step = kGlideFrames;
    cross_start = across.on;
    cross_target = across.lines[next];
    return;
  }
}

void battle_soul_purple::Slide(const Track& track) {
  for (int steps = CountSubSteps(); steps > 0; --steps) {
    for (const Side side : SidesAlong(track.axis)) {
      if (!Input_IsHeld(kSideInputs[side]) || IsWalledIn(*this, side)) continue;
      MoveBy(*this, kSideNormals[side] * kSubStep);
      // Being on a line allows a gap of up to the grip; this closes it, and keeps the soul on the
      // exact line from then on.
      Across(track.axis, *this) = Across(track.axis, *track.on);
      // The first call of Steer may have begun a glide in this same step. Its axis must stay, or
      // Glide would move the wrong coordinate.
      if (cross_step == 0) moving_direction = track.axis;
    }
  }
}

void battle_soul_purple::Glide() {
  // This also ends a glide that began off any line, where `cross_start` is null. The soul stays
  // where it is.
  if (!IsAlive(cross_start) || !IsAlive(cross_target)) {
    cross_start = cross_target = nullptr;
    cross_step = 0;
    return;
  }
  --cross_step;
  const LineAxis lines = Other(moving_direction);
  const double start = Across(lines, *cross_start), target = Across(lines, *cross_target);
  // Both ends are read afresh each frame, so the glide follows moving lines. From 200 to 240, the
  // first frame leaves 9 of 10 and gives 240 - 40 * 9 / 10 = 204; the last gives 240 exactly.
  Across(lines, *this) = target + (start - target) * cross_step / kGlideFrames;
}

void battle_soul_purple::AgeLines() {
  for (const SoulLineRef& line : point) {
    line->x += line->hspeed;
    line->y += line->vspeed;
    // A duration of 2 falls to 1 and 0 in two calls, and the third removes the line. A negative
    // one is never counted down. The flag is set before the removal so that a glide can see it.
    if (line->duration == 0 || (line->auto_destroy && IsOutsideRoom(*line))) line->destroyed = true;
    if (line->duration > 0) --line->duration;
  }
  std::erase_if(point, [](const SoulLineRef& line) { return line->destroyed; });
}

void battle_soul_purple::OnEndStep() {
  CatchDeath();
  if (IsSoulInArena()) ConfineStaged(*this, ProbesOf(*this));
  ReportMoving();
}

void battle_soul_purple::OnDrawBegin() {
  const DrawScope scope(Battle_GetBoardSurface());
  const auto draw = [](Vec2 middle, Vec2 reach) {
    Draw_Line(middle - reach, middle + reach, kLineColor, kLineWidth);
  };
  for (const SoulLineRef& line : point) {
    if (line->horizontal) draw({line->x, line->y - 1}, {kLineReach, 0});
    if (line->vertical) draw({line->x - 1, line->y}, {0, kLineReach});
  }
}

bool battle_soul_purple::_crossable(Vec2 room_point) { return Board_IsOpen(room_point); }

SoulLineRef Purplesoul_Addpoint(const SoulLine& line) {
  // The caller shares this object with the soul, and can later change its speed or set
  // `destroyed`. Without a soul, the caller holds the only reference.
  auto added = std::make_shared<SoulLine>(line);
  if (auto* soul = Instance_First<battle_soul_purple>()) soul->point.push_back(added);
  return added;
}

}  // namespace mossgloom
