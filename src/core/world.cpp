/*
 * Runs the game's services from start to end. OnGameStart sets them up in order, creates the
 * camera, fader, border and captions, and moves on to the next room; OnGameEnd tears services
 * down. In between, each step advances animations and music, counts play time, decides whether to
 * draw, and answers the global keys.
 */
#include "core/world.h"

#include "core/anim/anim.h"
#include "core/asset_names.h"
#include "core/demo/demo.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/items/items.h"
#include "core/links.h"
#include "core/mobilekey.h"
#include "core/music.h"
#include "core/player/player.h"
#include "core/screen/border.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "core/storage/storages.h"
#include "runtime/control.h"
#include "runtime/draw/screen.h"
#include "runtime/input/input.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

// Both the game speed and the number of steps that count as one second of play time, so the two
// stay in agreement.
constexpr int kFramesPerSecond = 60;

/// Where two keys of one input change in the same frame, the later one here wins.
constexpr std::pair<InputId, int> kKeyBindings[] = {
    {INPUT_CONFIRM, kKeyEnter}, {INPUT_CONFIRM, 'Z'},      {INPUT_CANCEL, kKeyShift},
    {INPUT_CANCEL, 'X'},        {INPUT_MENU, kKeyControl}, {INPUT_MENU, 'C'},
    {INPUT_UP, kKeyUp},         {INPUT_DOWN, kKeyDown},    {INPUT_LEFT, kKeyLeft},
    {INPUT_RIGHT, kKeyRight},
};

void ToggleDebug() {
  Sound_Play(snd_ding);
  Player_Heal(99);
  Global().debug = Global().debug == 0 ? 1 : 0;
}

void AnswerGlobalKeys() {
  if (Key(kKeyF2).IsPressed()) Game_Restart();
  if (Key('K').IsPressed() && Key('V').IsPressed() && Key('O').IsPressed()) ToggleDebug();
  if (Key(kKeyF5).IsPressed()) ToggleDebug();
  // F4 with a modifier is left alone, so that Alt+F4 does not also switch fullscreen.
  const bool modified =
      Key(kKeyAlt).IsHeld() || Key(kKeyControl).IsHeld() || Key(kKeyShift).IsHeld();
  if (Key(kKeyF4).IsPressed() && !modified) Window_SetFullscreen(!Window_IsFullscreen());
}

}  // namespace

void world::OnCreate() {
  persistent = true;
  Global().Panel = Service<CoreLinks>().default_fight_panel;
}

void world::OnGameStart() {
  const auto& links = Service<CoreLinks>();
  Anim_Init();
  links.shop_init();
  Input_Init();
  for (const auto& [input, key] : kKeyBindings) Input_Bind(input, InputType::Keyboard, 0, key);
  // The items come before the storages, because the static storage takes a reference to the
  // inventory manager.
  Item_Init();
  Storage_Init();
  links.encounter_init();
  BGM_Init();
  links.dialog_init();
  Demo_Init();
  Game_SetSpeed(kFramesPerSecond);

  Instance_Create<camera>();
  Instance_Create<fader>();
  Instance_Create<border>();
  links.create_captions();
  CurrentScreen().shows_game_image = false;
  Random_Reseed();
  // Comes last, so that the next room finds the services and these instances in place.
  Room_GotoNext();
}

void world::OnRoomStart() {
  // A room is kept for one visit to a battle or a shop, and no longer.
  Room_SetPersistent(false);
  // The touch keys of a room that is kept get no clean-up.
  MobileKey_ReleaseAll();
}

void world::OnStep() {
  Anim_Step();
  BGM_Step();
  CountPlayTime();
  SkipFrames();
  AnswerGlobalKeys();
}

// Counts steps, not clock time: the 60th step adds one second to the static flag "time", which is
// saved with the game.
void world::CountPlayTime() {
  if (++_time < kFramesPerSecond) return;
  _time = 0;
  Storage_SetStaticFlag("time", Storage_GetStaticFlag("time") + 1);
}

// With _frame_skip at 2, _frame_skipped goes 0, 1, 2: two steps go undrawn, and the third draws
// and resets it. Comparing with >= lets a lowered setting take effect even when the count is
// already past it.
void world::SkipFrames() {
  const bool draws = _frame_skipped >= _frame_skip;
  _frame_skipped = draws ? 0 : _frame_skipped + 1;
  Game_EnableDrawEvents(draws);
}

void world::OnGameEnd() {
  const auto& links = Service<CoreLinks>();
  Anim_Uninit();
  links.dialog_uninit();
  Item_Uninit();
  Storage_Uninit();
  links.encounter_uninit();
  Input_Uninit();
  Demo_Uninit();
}

void world::OnCleanUp() { Global().surface_gui.Free(); }

int Game_GetFrameSkip() { return The<world>()._frame_skip; }

bool Game_SetFrameSkip(int frames) {
  if (frames < 0) return false;
  The<world>()._frame_skip = frames;
  return true;
}

}  // namespace mossgloom
