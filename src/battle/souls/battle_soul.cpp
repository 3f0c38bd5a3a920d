/*
 * Runs what the soul modes share and relays hits between bullets and souls. The step pushes the
 * soul out of walls and counts down invincibility; the end step checks for death, pulls the soul
 * back into the open area and then records whether it moved. A touch passes the soul's own check
 * before it reaches the bullet's hit handler, and the hurt event sets the invincibility that holds
 * off later touches.
 */
#include "battle/souls/battle_soul.h"

#include "battle/battle_flow.h"
#include "battle/bullets/battle_bullet.h"
#include "battle/menus/menu.h"
#include "battle/souls/movement.h"
#include "core/asset_names.h"
#include "core/globals.h"
#include "core/player/player.h"
#include "core/screen/camera.h"
#include "core/storage/flags.h"
#include "core/utilities.h"
#include "runtime/objects/instances.h"
#include "runtime/room.h"
#include "runtime/sound.h"

namespace mossgloom {

void battle_soul::OnCreate() {
  depth = kSoulDepth;
  image.sprite = spr_battle_soul;
  image.speed = 0;
  Global().moving = 0;
}

void battle_soul::OnStep() {
  if (IsSoulInArena()) PushOutOfWalls(*this);
  CountInvincibility();
}

void battle_soul::CountInvincibility() {
  const bool invincible = _inv > 0;
  if (invincible) --_inv;
  const bool blinking = image.speed != 0;
  // Frame and speed are set only when invincibility begins or ends. Setting them in each frame
  // would hold the soul on frame 1, and it would not blink.
  if (blinking == invincible) return;
  image.frame = invincible ? 1 : 0;
  image.speed = invincible ? 0.5 : 0;
}

void battle_soul::OnEndStep() {
  CatchDeath();
  if (IsSoulInArena()) {
    SetPosition(Confinement(Position(), ProbesOf(*this)).CorrectInTurn(Position()));
  }
  // Comes after the correction, so a soul that pressed against a side and was put back does not
  // count as moving.
  ReportMoving();
}

void battle_soul::OnDraw() {
  if (IsSoulInArena() || IsPlayerChoosing()) DrawSelf();
}

bool battle_soul::IsSteered() const { return moveable && Battle_GetState() == BattleState::Turn; }

void battle_soul::CatchDeath() const {
  if (Player_GetHp() <= 0) GoToGameOver();
}

void battle_soul::GoToGameOver() const {
  // The camera's offset is taken off: a soul at x 320 under a camera at x 20 is handed over as
  // 300.
  const Vec2 on_screen = Position() - The<camera>().Position();
  Storage_SetTempFlag("gameover_soul_x", on_screen.x)
      .Set("gameover_soul_y", on_screen.y)
      .Set("gameover_soul_color", static_cast<double>(image.color));
  Room_Goto(room_gameover);
}

void battle_soul::ReportMoving() const { Global().moving = IsSteered() && HasMoved(); }

void battle_soul::OnBulletTouch(battle_bullet& bullet) {
  if (_inv <= 0) Battle_CallBulletEventSoulCollision(*this, bullet);
}

void battle_soul::OnHurt() {
  _inv = Player_GetInvTotal();
  Sound_Play(snd_hurt);
  Camera_Shake({.x = 2, .y = 2, .speed_x = 4, .speed_y = 4});
}

bool Battle_SetSoul(const ObjectType& mode) {
  // Checked before anything is destroyed, so a wrong type leaves the present soul in place.
  if (!Battle_IsSoulValid(mode)) return false;
  const battle_soul* old = Instance_First<battle_soul>();
  // Read before the old soul goes. Without one, the new soul starts at 0, 0.
  const Vec2 place = old ? old->Position() : Vec2{};
  Instance_DestroyAll<battle_soul>();
  Instance_Create(mode, place.x, place.y, kSoulDepth);
  return true;
}

void PlaceSoul(Vec2 position) {
  for (battle_soul& soul : Instance_All<battle_soul>()) soul.SetPosition(position);
}

void Battle_setsoulangle(double direction) {
  for (battle_soul& soul : Instance_All<battle_soul>()) soul.dir = direction;
}

bool Battle_IsSoulValid(const ObjectRef& object) {
  // Looks at the type's base, so the plain battle_soul itself is refused.
  return GetObjectBase(object.GetType()) == &battle_soul::Type();
}

bool Battle_CallSoulEventBulletCollision(Instance& bullet) {
  battle_bullet* toucher = As<battle_bullet>(&bullet);
  if (!toucher) return false;
  for (battle_soul& soul : Instance_All<battle_soul>()) soul.OnBulletTouch(*toucher);
  return true;
}

bool Battle_CallBulletEventSoulCollision(Instance& soul, Instance& bullet) {
  battle_soul* target = As<battle_soul>(&soul);
  battle_bullet* hitter = As<battle_bullet>(&bullet);
  if (!target || !hitter) return false;
  hitter->OnHit(*target);
  return true;
}

bool Battle_CallSoulEventHurt() {
  for (battle_soul& soul : Instance_All<battle_soul>()) soul.OnHurt();
  return true;
}

}  // namespace mossgloom
