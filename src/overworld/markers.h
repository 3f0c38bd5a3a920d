// Invisible objects that set a room up: its music, its border, its zoom and its places of arrival.
#pragma once

#include "runtime/objects/instance.h"

namespace mossgloom {

/// Acts once, a frame after its room has made it: by then its settings are in, and the camera has
/// been reset for the room.
class room_hint : public Instance {
  OBJECT_TYPE(room_hint, Instance);

 public:
  void OnCreate() override { _wait.Start(1); }

 private:
  virtual void Apply() = 0;

  Timer _wait{*this, [this] { Apply(); }};
};

/// Music that is already playing in its slot goes on undisturbed.
class hint_bgm : public room_hint {
  OBJECT_TYPE(hint_bgm, room_hint, FIELD(bgm_slot), FIELD(bgm), FIELD(pitch));

 public:
  int bgm_slot = 0;
  SoundId bgm = kNoSound;
  double pitch = 1;

 private:
  void Apply() override;
};

class hint_border : public room_hint {
  OBJECT_TYPE(hint_border, room_hint, FIELD(sprite));

 public:
  SpriteId sprite = kNoSprite;

 private:
  void Apply() override;
};

/// Gives the room a view of 320 × 240.
class hint_half_size : public room_hint {
  OBJECT_TYPE(hint_half_size, room_hint);

 private:
  void Apply() override;
};

/// A spot where a warp can put the player.
class hint_landmark : public Instance {
  OBJECT_TYPE(hint_landmark, Instance, FIELD(landmark_id));

 public:
  int landmark_id = -1;
};

}  // namespace mossgloom
