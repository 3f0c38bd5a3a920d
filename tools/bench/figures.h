// The benchmark's measurements. Each plays a game of its own.
#pragma once

namespace mossgloom {

struct RenderedFigures {
  double floor_ms = 0;       ///< to clear and present the window, and nothing else
  double frame_ms = 0;       ///< the median frame of all turns
  double worst_turn_ms = 0;  ///< the median frame of the slowest turn
  double peak_rss_mb = 0;    ///< of the process so far
};

/// Plays the fight on the real renderer and the real mixer.
RenderedFigures MeasureRenderedFight();
/// The recorded winning run with a picture in every frame: the longest frame from entering the
/// battle to the end screen, in milliseconds.
double MeasureLongestFightFrame();
/// From making the back ends' game to the first picture of the splash, in milliseconds.
double MeasureStartUp();
/// The most in any frame of the fight.
int CountDrawCalls();
/// How many times faster than 60 frames a second the headless fight runs.
double MeasureLogicSpeed();
/// The headless cost of a frame with `many` bones over that with `few`.
double MeasureGrowth(int few, int many);

}  // namespace mossgloom
