// The game's global variables. The numbers can be tweened by name, so the switches are numbers too.
#pragma once

#include <string_view>

#include "runtime/draw/surface.h"
#include "runtime/objects/object_type.h"

namespace mossgloom {

struct Globals {
  double blur_amount = 0;  ///< blur passes over the whole picture
  double classic_ui = 1;   ///< the menu look
  double kr = 1;           ///< karma is on
  double debug = 0;
  double anim_speed = 1;              ///< a factor on the pace of every tween
  double moving = 0;                  ///< 1 when the soul moved in the last frame of a turn
  double krtime = 0;                  ///< flips with each karma tick
  const ObjectType* Panel = nullptr;  ///< the FIGHT panel
  Surface surface_gui;                ///< laid over the picture, then cleared, in every frame

  /// The number of that name, or null.
  double* Find(std::string_view name);
};

Globals& Global();

}  // namespace mossgloom
