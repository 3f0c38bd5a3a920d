/*
 * Runs the whole game under a test's control. The assets are read once and shared, while each game
 * has its own host, system and temporary folder. Run and Skip advance the host frame by frame and
 * the other helpers build on them, so a key or a room change takes effect in the frames run after
 * it. Sounds go to a list that Played searches, unless the test brings its own audio device.
 */
#include "support/test_game.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/set_up.h"
#include "platform/backends.h"
#include "runtime/assets/assets.h"
#include "runtime/draw/canvas.h"
#include "runtime/room.h"

namespace mossgloom {
namespace {

namespace fs = std::filesystem;

/// Read once for all the games of a program.
struct Shared {
  // The order of these members matters: the assets are read through the media, and the empty room
  // is added to the assets.
  std::unique_ptr<Media> media = MakeMedia();
  Assets assets{FindAssetFolder(), GameAssetNames(), *media};
  RoomId empty_room = assets.rooms.Add("room_empty", {});
};

const Shared& SharedAssets() {
  static const Shared kShared;
  return kShared;
}

class ListingAudio : public SilentAudio {
 public:
  explicit ListingAudio(std::vector<SoundId>* sounds) : _sounds(sounds) {}
  void Play(VoiceId /*voice*/, SoundId sound, const Playback& /*playback*/) override {
    _sounds->push_back(sound);
  }

 private:
  std::vector<SoundId>* _sounds;
};

}  // namespace

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "mossgloom-XXXXXX") {
  // mkdtemp replaces the X's in place and wants them at the end, so the slash can be added only
  // afterwards.
  if (!mkdtemp(path.data())) Fatal("Cannot make the folder {0}.", path);
  path += '/';
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a folder that cannot be removed does not make the destructor throw.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

TestGame::TestGame(const TestOptions& options)
    : _offscreen(options.render ? MakeOffscreenWindow({1280, 960}) : nullptr),
      _renderer(options.render ? MakeRenderer() : std::make_unique<NullRenderer>()),
      _audio(std::make_unique<ListingAudio>(&sounds)),
      system(options.seed, options.save_area.empty() ? _folder.path : options.save_area),
      host({window, *_renderer, options.audio ? *options.audio : *_audio, *SharedAssets().media,
            system},
           SharedAssets().assets, SetUpGame) {
  if (!options.empty_room) return;
  GoTo(EmptyRoom());
  sounds.clear();
}

TestGame::~TestGame() { host.Quit(); }

RoomId TestGame::EmptyRoom() { return SharedAssets().empty_room; }

void TestGame::Run(int frames) {
  for (int frame = 0; frame < frames; ++frame) host.Frame();
}

void TestGame::Skip(int frames) {
  for (int frame = 0; frame < frames; ++frame) host.Frame(false);
}

int TestGame::RunUntil(const std::function<bool()>& done, int limit) {
  for (int frames = 0;; ++frames) {
    // Asked before the first frame too, so a condition that already holds gives 0. With a limit of
    // 10 it is asked up to 11 times around 10 frames, and then -1 comes back.
    if (done()) return frames;
    if (frames == limit) return -1;
    Skip(1);
  }
}

void TestGame::GoTo(RoomId room) {
  Room_Goto(room);
  Skip(1);
}

void TestGame::Tap(int key) {
  Hold(key);
  // One frame sees the key down and the next sees it up, so tapping a key twice makes two presses.
  Run();
  Release(key);
  Run();
}

void TestGame::Tap(std::initializer_list<int> keys) {
  for (const int key : keys) Tap(key);
}

Image TestGame::Capture() {
  Run(2);
  return Picture();
}

Image TestGame::Picture() { return host.canvas->Read(kWindowSurface); }

void TestGame::SavePicture(const std::string& name) {
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "pictures";
  fs::create_directories(folder);
  WritePng(Capture(), folder / (name + ".png"));
}

int TestGame::Played(SoundId sound) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

bool TestGame::Logged(std::string_view text) const {
  return std::any_of(system.log.begin(), system.log.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace mossgloom
