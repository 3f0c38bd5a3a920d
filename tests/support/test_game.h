// A whole game on headless back ends, for tests and tools to play.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/asset_names.h"
#include "platform/headless.h"
#include "runtime/host.h"
#include "runtime/input/keys.h"
#include "runtime/objects/instances.h"

namespace mossgloom {

/// A new folder that is removed, with all in it, when this ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::string path;  ///< ends in a slash
};

struct TestOptions {
  std::uint32_t seed = 1;
  bool render = false;      ///< draw through the real renderer, offscreen, at up to 1280 × 960
  bool empty_room = true;   ///< go on from the splash to a room with nothing in it
  std::string save_area{};  ///< ends in a slash; a temporary one when empty
  AudioDevice* audio = nullptr;  ///< sounds go to this device, and are not listed
};

/// One at a time: while it lives, it is the game that all the game's functions reach.
class TestGame {
 public:
  explicit TestGame(const TestOptions& options = {});
  ~TestGame();

  void Run(int frames = 1);
  /// Like Run, but makes no pictures even when rendering: much quicker.
  void Skip(int frames);
  /// Skips frames until `done` holds, and returns how many that took; -1 when `limit` was not
  /// enough.
  int RunUntil(const std::function<bool()>& done, int limit = 10000);
  /// Runs the one frame at whose end the room changes.
  void GoTo(RoomId room);

  /// Seen in the next frame.
  void Hold(int key) { window.SendKey(key, true); }
  void Release(int key) { window.SendKey(key, false); }
  /// Two frames: one with the key down, one with it up again.
  void Tap(int key);
  void Tap(std::initializer_list<int> keys);

  /// Runs two frames, since windows show their text a frame late, and reads the window. Needs
  /// `render`.
  Image Capture();
  /// The window as the last frame left it.
  Image Picture();
  /// Captures into pictures/<name>.png beside the program, to be looked at.
  void SavePicture(const std::string& name);

  /// How often a sound was started since `sounds` was last cleared.
  int Played(SoundId sound) const;
  /// Whether a line of the debug log holds a text.
  bool Logged(std::string_view text) const;

  /// A room of 640 × 480 with nothing in it.
  static RoomId EmptyRoom();

 private:
  TemporaryFolder _folder;
  std::unique_ptr<Window> _offscreen;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<AudioDevice> _audio;

 public:
  std::vector<SoundId> sounds;  ///< every sound started, in order
  HeadlessWindow window;        ///< with the message boxes shown
  HeadlessSystem system;        ///< with the debug log
  Host host;
};

}  // namespace mossgloom
