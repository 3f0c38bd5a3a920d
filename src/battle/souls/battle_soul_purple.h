// The purple soul: it slides along lines across the arena, and glides from one to the next.
#pragma once

#include <memory>
#include <vector>

#include "battle/souls/battle_soul.h"

namespace mossgloom {

/// A line through a point, or two that cross there.
struct SoulLine {
  double x = 0, y = 0;
  bool vertical = false, horizontal = false;
  double hspeed = 0, vspeed = 0;
  int duration = -1;          ///< frames left; -1: endless
  bool auto_destroy = false;  ///< it dies when its point leaves the room
  bool destroyed = false;     ///< set it to remove the line
};
using SoulLineRef = std::shared_ptr<SoulLine>;

enum class LineAxis { Horizontal, Vertical };

class battle_soul_purple : public battle_soul {
  OBJECT_TYPE(battle_soul_purple, battle_soul);

 public:
  void OnCreate() override;
  void OnStep() override;
  void OnEndStep() override;
  void OnDrawBegin() override;

  /// Whether a glide may end at a room point.
  static bool _crossable(Vec2 room_point);

  std::vector<SoulLineRef> point;  ///< the lines, in the order in which they were added
  SoulLineRef x_on, y_on;          ///< the vertical and the horizontal line that it is on
  int x_index = 0, y_index = 0;    ///< their places among their like, from the left and the top
  LineAxis moving_direction = LineAxis::Horizontal;
  int cross_step = 0;  ///< frames left of a glide
  SoulLineRef cross_start, cross_target;

 private:
  struct Track;

  /// Also finds out which of its lines the soul is on.
  Track FindTrack(LineAxis axis);
  /// Slides on a line of the first track; without one, glides to another line of the second.
  void Steer(const Track& along, const Track& across);
  void Slide(const Track& track);
  void Glide();
  void AgeLines();
};

/// The line joins those of the purple soul, if there is one.
SoulLineRef Purplesoul_Addpoint(const SoulLine& line);

}  // namespace mossgloom
