// The game controller. It starts and ends the services, advances them, and answers the global keys.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

/// Stands in the first room and lives on across all others. Being the first instance, its step,
/// and so the tweens' step, comes before every other.
class world : public Instance {
  OBJECT_TYPE(world, Instance);

 public:
  void OnCreate() override;
  void OnGameStart() override;
  void OnRoomStart() override;
  void OnStep() override;
  void OnGameEnd() override;
  void OnCleanUp() override;

  int _frame_skip = 0;  ///< frames left undrawn between two that are drawn

 private:
  void CountPlayTime();
  void SkipFrames();

  int _time = 0;  ///< frames toward the next second of play time
  int _frame_skipped = 0;
};

int Game_GetFrameSkip();
/// False for a negative number.
bool Game_SetFrameSkip(int frames);

}  // namespace mossgloom
