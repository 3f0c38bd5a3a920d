/*
 * Runs a game frame by frame: input is gathered, the game updates and draws, a picture is
 * presented if wanted, and the sound moves on. Back ends, canvas and input devices outlast the
 * game, so a restart is just Quit followed by StartGame.
 */
#include "runtime/host.h"

#include "runtime/assets/assets.h"
#include "runtime/draw/canvas.h"
#include "runtime/game.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr int kEscapeFramesToQuit = 60;

}  // namespace

Host::Host(Platform backends, const Assets& loaded, std::function<void()> set_up)
    : platform(backends),
      assets(loaded),
      canvas(std::make_unique<Canvas>(platform.renderer, platform.media, assets)),
      _set_up(std::move(set_up)) {
  for (const SoundId sound : assets.sounds.Ids()) {
    platform.audio.Load(sound, assets.sounds[sound].path);
  }
  StartGame();
}

Host::~Host() = default;

bool Host::Frame(bool show) {
  if (!_game) return false;
  // Must come before Poll, or the presses that Poll records would be wiped before the game saw
  // them.
  input.BeginFrame();
  const bool open = platform.window.Poll(input);
  // Counts frames in a row: letting go after 59 starts again from 0.
  _escape_frames = input.Key(kKeyEscape).IsHeld() ? _escape_frames + 1 : 0;
  if (!open || _escape_frames >= kEscapeFramesToQuit) {
    Quit();
    return false;
  }

  canvas->BeginFrame(platform.window.PixelSize(), show);
  _game->Update();
  const bool presented = show && _game->draw_events;
  if (_game->draw_events) _game->Draw();
  if (presented) platform.window.Present();
  Sound_Advance(1 / _game->speed);
  _game->FinishFrame();

  // Waits for FinishFrame, since Quit frees the game that this frame is still using.
  if (_game->restart_wanted) {
    Quit();
    StartGame();
  }
  return presented;
}

void Host::Quit() {
  if (!_game) return;
  _game->End();
  _game.reset();
  platform.audio.StopAll();
  input.ReleaseSynthetic();
}

double Host::Speed() const { return _game ? _game->speed : 60; }

void Host::StartGame() {
  _game = std::make_unique<Game>(*this);
  _set_up();
  _game->Start();
}

}  // namespace mossgloom
