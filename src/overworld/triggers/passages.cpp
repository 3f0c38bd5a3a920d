#include "overworld/triggers/passages.h"

#include "core/music.h"
#include "core/screen/fader.h"
#include "overworld/shop/shop_registry.h"
#include "runtime/collision.h"
#include "runtime/room.h"

namespace mossgloom {

void trigger_passage::OnCreate() {
  Base::OnCreate();
  user_char = kPlayerCharId;
}

void trigger_passage::Depart(char_player::Lock lock) {
  The<fader>().color = fade_in_color;
  Fader_Fade(kCurrentAlpha, 1, fade_in_time);
  char_player::SetMoveable(lock, false);
  if (bgm_fade) BGM_SetVolume(BGM_SLOT_ROOM, 0, bgm_fade_time);
  _pass_through.Start(fade_in_time + warp_wait + 1);
}

Facing trigger_passage::ArrivalFacing(const char_player& player) const {
  return ToFacing(player_dir).value_or(player.dir);
}

void trigger_passage::PassThrough() {
  std::optional<Facing> facing;
  if (const char_player* player = Instance_First<char_player>()) facing = ArrivalFacing(*player);
  char_player::PlanArrival(target_landmark, facing);
  if (bgm_fade) BGM_Stop(BGM_SLOT_ROOM);
  Arrive();
  The<fader>().color = fade_out_color;
  Fader_Fade(kCurrentAlpha, 0, fade_out_time);
}

void trigger_warp::OnTriggerEnter() {
  Base::OnTriggerEnter();
  if (Room_Exists(target_room)) {
    Depart(&char_player::_moveable_warp);  // never given back: the next room has its own player
  } else {
    Log("Attempt to warp to non-existing room {0}!", static_cast<int>(target_room));
  }
}

void trigger_warp::Arrive() { Room_Goto(target_room); }

void trigger_shop::OnTriggerEnter() {
  Base::OnTriggerEnter();
  if (Room_Exists(target_room)) Depart(&char_player::_moveable_shop);
}

void trigger_shop::Arrive() {
  Shop_Start(target_shop_id);
  _arrived = true;
}

// The room is kept during the visit, so it is left as the player is to find it, facing as it is
// to face. That waits until the player has had its step: a key that is still held would walk it
// back into the entrance.
void trigger_shop::OnEndStep() {
  if (!_arrived) return;
  for (char_player& player : Instance_All<char_player>()) {
    while (Collision_With<trigger_shop>(player)) player.y -= 5;
    player.dir = ArrivalFacing(player);
    player._moveable_shop = true;
  }
  _arrived = _triggered = false;
}

}  // namespace mossgloom
