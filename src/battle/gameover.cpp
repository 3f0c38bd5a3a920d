/*
 * Runs the whole scene from one frame counter in OnStep, with a single instance that is first the
 * soul and then the title. The alpha of its image is shared by the fade-in, the fade-out and the
 * test for the restart, so the time limits on these keep them apart. The typer made in Speak holds
 * back the fade-out for as long as it exists.
 */
#include "battle/gameover.h"

#include "core/asset_names.h"
#include "core/markup_escape.h"
#include "core/mobilekey.h"
#include "core/player/player.h"
#include "core/screen/fader.h"
#include "core/storage/flags.h"
#include "runtime/control.h"
#include "runtime/objects/instances.h"
#include "runtime/random.h"
#include "runtime/sound.h"
#include "text/text_typer.h"

namespace mossgloom {
namespace {

// The timeline, in frames.
constexpr int kCrack = 40, kShatter = 120, kTitle = 220, kVoice = 240;
constexpr int kEarliestFade = 300, kEarliestRestart = 400;

constexpr int kShards = 6;

}  // namespace

void gameover::OnCreate() {
  // The flags have to be set before this instance is created, as they are read only here.
  SetPosition({Storage_GetTempFlag("gameover_soul_x"), Storage_GetTempFlag("gameover_soul_y")});
  depth = 1;
  image.sprite = spr_battle_soul;
  image.speed = 0;
  image.color = ToInt(Storage_GetTempFlag("gameover_soul_color"));
  Sound_StopAll();
  Instance_Create<mobilekey>();
}

void gameover::OnStep() {
  switch (++time) {
    case kCrack:
      image.sprite = spr_battle_soul_break;
      Sound_Play(snd_break_0);
      break;
    case kShatter: Shatter(); break;
    case kTitle: ShowTitle(); break;
    case kVoice: Speak(); break;
  }

  // The fade-in never stops, so the fade-out has to outpace it.
  if (time >= kTitle && image.alpha < 1) image.alpha += 0.01;
  // The handle is also null before Speak runs at frame 240, so the limit of 300 is needed. Once
  // alpha is below 1, each step adds 0.01 and takes 0.02, a net loss of 0.01.
  if (time >= kEarliestFade && !a) image.alpha -= 0.02;
  // Alpha is already 0 after the shattering, and the time limit keeps that from restarting the
  // game.
  if (time >= kEarliestRestart && image.alpha <= 0) {
    Game_Restart();
    Sound_StopAll();
  }
}

void gameover::Shatter() {
  visible = false;
  // Lets the title, which reuses this image, fade in from nothing.
  image.alpha = 0;
  for (int shard = 0; shard < kShards; ++shard) {
    Instance_Create<gameover_shard>(x, y).image.color = image.color;
  }
  Sound_Play(snd_break_1);
}

void gameover::ShowTitle() {
  SetPosition({544, 224});
  image.sprite = spr_gameover;
  image.color = kWhite;
  visible = true;
}

void gameover::Speak() {
  Sound_Play(snd_gameover, {.loop = true});
  The<fader>().alpha = 0;
  a = Instance_Create<text_typer>(180, 320);
  // The name is escaped so that it shows as text and is not read as markup.
  a->text =
      "{skippable false}{color `white`}{speed 8}{space_x 2}{space_y 2}{font 1}{scale 2}{voice 5}"
      "你是洞里最后的光，&还不能就此熄灭！{sleep 20}{pause}{clear}" +
      Markup_Escape(Player_GetName()) + "!!{sleep 24}&咬紧牙，再站起来。{pause}{end}";
}

void gameover_shard::OnCreate() {
  image.sprite = spr_battle_soul_shard;
  image.speed = 0.25;
  gravity = 0.1;
  SetMotion(3.5, Random_Real(0, 360));
}

}  // namespace mossgloom
