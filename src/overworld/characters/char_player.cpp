#include "overworld/characters/char_player.h"

#include "core/input.h"
#include "core/screen/camera.h"
#include "core/storage/flags.h"
#include "overworld/markers.h"
#include "overworld/windows/ui_menu.h"
#include "runtime/collision.h"
#include "text/ui_dialog.h"

namespace mossgloom {
namespace {

constexpr std::string_view kLandmarkKey = "trigger_warp_landmark";
constexpr std::string_view kFacingKey = "trigger_warp_dir";

/// This frame and the next: one is left over, so a held key keeps the walking sprites on.
constexpr double kStrideFrames = 2;

}  // namespace

void char_player::SetMoveable(Lock lock, bool value) {
  for (char_player& player : Instance_All<char_player>()) player.*lock = value;
}

void char_player::PlanArrival(int landmark, std::optional<Facing> facing) {
  Storage_SetTempFlag(kLandmarkKey, landmark);
  if (facing) Storage_SetTempFlag(kFacingKey, *facing);
}

void char_player::OnCreate() {
  Base::OnCreate();
  char_id = kPlayerCharId;
  SetViews(spr_char_dovra_up, spr_char_dovra_down, spr_char_dovra_right);
}

void char_player::OnRoomStart() {
  // The camera resets itself at the start of a room, so it is set up a frame later.
  _take_camera.Start(1);

  const int landmark = ToInt(Storage_GetTempFlag(kLandmarkKey, kNoLandmark));
  for (const hint_landmark& marker : Instance_All<hint_landmark>()) {
    if (landmark != kNoLandmark && marker.landmark_id == landmark) SetPosition(marker.Position());
  }
  // A room kept for a battle or the shop comes back with its player as it was left: a shop
  // entrance has turned it already.
  if (!_been_in_room) dir = ToFacing(Storage_GetTempFlag(kFacingKey)).value_or(dir);
  _been_in_room = true;
  PlanArrival(kNoLandmark, Facing::Right);
}

void char_player::TakeCamera() {
  camera& view = The<camera>();
  view.scale_x = view.scale_y = kOverworldZoom;
  view.target = *this;
}

bool char_player::IsMoveable() const {
  return moveable && _moveable_dialog && _moveable_menu && _moveable_save && _moveable_warp &&
         _moveable_encounter && _moveable_shop;
}

void char_player::OnStep() {
  if (IsMoveable()) ReadInput();
  Base::OnStep();
}

void char_player::ReadInput() {
  if (Input_IsHeld(INPUT_UP)) {
    move[Facing::Up] = kStrideFrames;
  } else if (Input_IsHeld(INPUT_DOWN)) {
    move[Facing::Down] = kStrideFrames;
  }
  if (Input_IsHeld(INPUT_LEFT)) {
    move[Facing::Left] = kStrideFrames;
  } else if (Input_IsHeld(INPUT_RIGHT)) {
    move[Facing::Right] = kStrideFrames;
  }

  if (Input_IsPressed(INPUT_CONFIRM)) Interact();
  if (Input_IsPressed(INPUT_MENU) && !Instance_Exists<ui_dialog>() && !Instance_Exists<ui_menu>()) {
    _moveable_menu = false;
    Instance_Create<ui_menu>();
  }
}

void char_player::Interact() {
  const Rect reach = Reach();
  character* other = Instance_Find<character>(
      [&](const character& it) { return &it != this && Collision_Bounds(it).Overlaps(reach); });
  if (other) other->OnInteract();
}

Rect char_player::Reach() const {
  const double side = x + SpriteWidth() / 2;  // left of x while the sprite is mirrored
  const double other_side = x - SpriteWidth() / 2;
  const double top = y - SpriteHeight();
  const auto between = [](Vec2 a, Vec2 b) { return Rect::Around(std::array{a, b}); };
  switch (dir) {
    case Facing::Up: return between({other_side + 4, y - 5}, {side - 4, top + 5});
    case Facing::Down: return between({other_side + 4, top + 20}, {side - 4, y + 15});
    case Facing::Left: return between({x, top + 19}, {side - 15, y});
    case Facing::Right: return between({x, top + 19}, {side + 15, y});
  }
  return {};
}

}  // namespace mossgloom
