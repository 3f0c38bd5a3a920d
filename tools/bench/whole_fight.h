// The fight from its opening to the end screen, played by someone who cannot die and only ever
// presses confirm.
#pragma once

#include <memory>

#include "runtime/assets/assets.h"
#include "support/test_game.h"

namespace mossgloom {

class WholeFight {
 public:
  /// The keys go to `window`.
  WholeFight(HeadlessWindow& window, Renderer& renderer, AudioDevice& audio);
  ~WholeFight() { _host.Quit(); }

  /// Runs one frame, with or without a picture.
  void Frame(bool show);
  bool IsOver() const;
  int Frames() const { return _frames; }

 private:
  HeadlessWindow& _window;
  TemporaryFolder _save_area;
  HeadlessSystem _system{1, _save_area.path};
  std::unique_ptr<Media> _media;
  Assets _assets;
  Host _host;
  int _frames = 0;
};

}  // namespace mossgloom
