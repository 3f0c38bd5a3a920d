/*
 * Plays the transition as a chain of timers on one instance, where each stage does its work and
 * then starts the timer of the next, from Startle to EnterBattle. The stages only set flags and a
 * soul position, and OnDrawGui paints whatever those say in each frame. The player is held from
 * creation until clean-up, so each way of ending has to go through Destroy.
 */
#include "battle/encounters/encounter_anim.h"

#include "battle/links.h"
#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/music.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "runtime/draw/draw.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr double kHeadToChest = 17;
constexpr int kFlashes = 3;

Instance* Player() { return Service<BattleLinks>().player(); }

Vec2 TopOfHead(const Instance& player) { return {player.x, player.y - player.SpriteHeight()}; }

// Takes off the camera's position before scaling, so the result fits the GUI layer, which does not
// scroll.
Vec2 OnScreen(Vec2 in_room) { return (in_room - The<camera>().Position()) * kOverworldZoom; }

}  // namespace

void exclamation::OnCreate() {
  depth = -1600;
  image.sprite = spr_exclamation;
  image.speed = 0;
}

void exclamation::OnStep() {
  if (++_age >= time) Destroy();
}

void encounter_anim::OnCreate() {
  depth = -300;
  Service<BattleLinks>().set_player_moveable_encounter(false);
  // _encounter still holds -1 here. The checks wait for the timer, by when whoever made this
  // instance can have filled in its public fields.
  _startle.Start(1);
}

void encounter_anim::OnCleanUp() { Service<BattleLinks>().set_player_moveable_encounter(true); }

void encounter_anim::Startle() {
  if (!Encounter_IsExists(_encounter) || !Player()) {
    Destroy();
    return;
  }
  int frames = 1;
  if (_exclam) {
    const Vec2 head = TopOfHead(*Player());
    frames = Random_Int(30, 40);
    // The mark lives exactly as long as the wait before Darken.
    Instance_Create<exclamation>(head.x, head.y).time = frames;
    Sound_Play(snd_exclamation);
  }
  _darken.Start(frames);
}

void encounter_anim::Darken() {
  _draw_black = _draw_player = true;
  if (const Instance* player = Player()) {
    const Vec2 chest = OnScreen(TopOfHead(*player) + Vec2{0, kHeadToChest});
    _draw_soul_x = chest.x;
    _draw_soul_y = chest.y;
  }
  if (Encounter_IsPauseBGM(_encounter)) BGM_Pause(BGM_SLOT_ROOM);
  _flash.Start({.after = 1, .every = 2 * Pace()});
}

void encounter_anim::Flash() {
  // The soul goes on, off, on, off, on, and the sixth call ends the flashing, so it is still
  // showing when the glide begins.
  if (_flashes == kFlashes) {
    _flash.Stop();
    Glide();
    return;
  }
  _draw_soul = !_draw_soul;
  if (!_draw_soul) return;
  ++_flashes;
  Sound_Play(snd_noise);
}

void encounter_anim::Glide() {
  _draw_player = false;
  const double frames = 15 * Pace();
  Anim_Create(*this, "_draw_soul_x",
              {.start = _draw_soul_x, .change = _soul_x - _draw_soul_x, .duration = frames});
  Anim_Create(*this, "_draw_soul_y",
              {.start = _draw_soul_y, .change = _soul_y - _draw_soul_y, .duration = frames});
  Sound_Play(snd_encounter_soul_move);
  // At the normal pace the glide takes 30 frames and the battle opens after 40, which leaves the
  // soul at rest for 10.
  _enter_battle.Start(20 * Pace());
}

void encounter_anim::EnterBattle() {
  Fader_FadeIn();
  // Passing false enters the room directly; true would ask for this transition again.
  Encounter_Start(_encounter, false);
  Destroy();
}

void encounter_anim::OnDrawGui() {
  if (_draw_black) Draw_Rect(Rect::Of(kScreenSize), kBlack);
  if (const Instance* player = Player(); player && _draw_player) {
    // A copy, so that the zoom does not alter the player's own image.
    SpriteStyle style = static_cast<const SpriteStyle&>(player->image);
    style.scale_x *= kOverworldZoom;
    style.scale_y *= kOverworldZoom;
    const Vec2 place = OnScreen(player->Position());
    Draw_Sprite(player->image.sprite, place.x, place.y, style);
  }
  if (_draw_soul) Draw_Sprite(spr_battle_soul, _draw_soul_x, _draw_soul_y, {.color = kRed});
}

}  // namespace mossgloom
