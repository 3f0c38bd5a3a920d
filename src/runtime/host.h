// Keeps a game running on a platform: runs its frames, restarts it, and ends it.
#pragma once

#include <functional>
#include <memory>

#include "runtime/backend/platform.h"
#include "runtime/input/input_devices.h"

namespace mossgloom {

class Assets;
class Canvas;
class Game;

/// Owns what outlives a restart. There is one host at a time.
class Host {
 public:
  /// Loads pictures, shaders and sounds into the back ends and starts the first game.
  /// `set_up` registers and connects things for each new game, before its first room is made.
  Host(Platform backends, const Assets& loaded, std::function<void()> set_up);
  ~Host();

  /// Runs one frame. Without `show` its draw events run all the same, but no picture is made.
  /// Returns whether a picture was presented.
  bool Frame(bool show = true);
  /// Runs the game-end events; the host then runs no more frames.
  void Quit();
  bool IsRunning() const { return _game != nullptr; }
  /// The frames a second that the game asks for.
  double Speed() const;

  const Platform platform;
  const Assets& assets;
  const std::unique_ptr<Canvas> canvas;
  InputDevices input;
  double measured_fps = 60;  ///< kept up by whoever calls Frame

 private:
  void StartGame();

  std::function<void()> _set_up;
  std::unique_ptr<Game> _game;
  int _escape_frames = 0;
};

}  // namespace mossgloom
