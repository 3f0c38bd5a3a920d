// Dovra, whom the player steers through the overworld.
#pragma once

#include "overworld/characters/character.h"

namespace mossgloom {

inline constexpr int kNoLandmark = -1;

class char_player : public character {
  OBJECT_TYPE(char_player, character);

 public:
  /// Names one of the movement locks: `&char_player::_moveable_save`.
  using Lock = bool char_player::*;

  /// Does nothing without a player: a window may be cleaned up after it, when their room ends.
  static void SetMoveable(Lock lock, bool value);
  /// Tells the player of the next room to start where to stand and, given one, which way to face.
  static void PlanArrival(int landmark, std::optional<Facing> facing);

  char_player() { image.sprite = spr_char_dovra_down; }

  void OnCreate() override;
  void OnRoomStart() override;
  void OnStep() override;

  /// Whether no lock is held.
  bool IsMoveable() const;

  // The movement locks. Whoever holds one sets it to false, and gives it back when done.
  bool moveable = true;  ///< for the box, and for texts
  bool _moveable_dialog = true;
  bool _moveable_menu = true;
  bool _moveable_save = true;
  bool _moveable_warp = true;
  bool _moveable_encounter = true;
  bool _moveable_shop = true;

  bool _moveable_box = true;  ///< false while a box window exists; it stops nothing

 private:
  void ReadInput();
  void Interact();
  /// The area in front of it in which it can talk to someone.
  Rect Reach() const;
  void TakeCamera();

  bool _been_in_room = false;  ///< its room has started before, and so has come back
  Timer _take_camera{*this, [this] { TakeCamera(); }};
};

}  // namespace mossgloom
