// Triggers that take the player elsewhere behind a fade: warps and shop entrances.
#pragma once

#include "overworld/characters/char_player.h"
#include "overworld/triggers/trigger.h"

namespace mossgloom {

class trigger_passage : public trigger {
  OBJECT_TYPE(trigger_passage, trigger, FIELD(target_room), FIELD(target_landmark),
              FIELD(fade_in_time), FIELD(fade_in_color), FIELD(fade_out_time),
              FIELD(fade_out_color), FIELD(bgm_fade), FIELD(bgm_fade_time), FIELD(warp_wait),
              FIELD(player_dir));

 public:
  void OnCreate() override;

  RoomId target_room = kNoRoom;  ///< without one, the passage leads nowhere
  int target_landmark = kNoLandmark;
  int fade_in_time = 20;  ///< frames until the screen is covered
  Color fade_in_color = kBlack;
  int fade_out_time = 20;  ///< frames until it is clear again
  Color fade_out_color = kBlack;
  bool bgm_fade = false;  ///< the room's music fades out and stops
  int bgm_fade_time = 20;
  int warp_wait = 0;    ///< frames for which the screen stays covered
  int player_dir = -1;  ///< the facing on arrival, in degrees; -1 keeps it

 protected:
  /// Stops the player with a lock, covers the screen, and then runs Arrive.
  void Depart(char_player::Lock lock);
  virtual void Arrive() {}
  /// How the player is to face on the other side.
  Facing ArrivalFacing(const char_player& player) const;

 private:
  void PassThrough();

  Timer _pass_through{*this, [this] { PassThrough(); }};
};

class trigger_warp : public trigger_passage {
  OBJECT_TYPE(trigger_warp, trigger_passage);

 public:
  void OnTriggerEnter() override;

 protected:
  void Arrive() override;
};

/// To be entered from above: that is where the player stands after the visit.
class trigger_shop : public trigger_passage {
  OBJECT_TYPE(trigger_shop, trigger_passage, FIELD(target_shop_id));

 public:
  void OnEndStep() override;
  void OnTriggerEnter() override;

  int target_shop_id = 0;

 protected:
  void Arrive() override;

 private:
  bool _arrived = false;  ///< in this frame
};

}  // namespace mossgloom
