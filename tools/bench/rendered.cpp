// The figures that need OpenGL.
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "app/set_up.h"
#include "battle/battle_api.h"
#include "bench/figures.h"
#include "bench/timing.h"
#include "bench/whole_fight.h"
#include "platform/audio/loopback.h"
#include "platform/backends.h"
#include "runtime/host.h"
#include "runtime/room.h"
#include "support/key_script.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

/// One frame in this many gets a picture. A prime, so that it keeps step with no attack.
constexpr int kSampleEvery = 11;
constexpr int kMixRate = 48000;
/// Starts of the game, of which the middle one counts.
constexpr int kStartUps = 5;

/// Takes its keys from the benchmark, and presents in a real window that is off the screen.
class PresentingWindow : public HeadlessWindow {
 public:
  void Present() override { _offscreen->Present(); }

 private:
  std::unique_ptr<Window> _offscreen = MakeOffscreenWindow(kScreenSize);
};

double PeakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

RenderedFigures MeasureRenderedFight() {
  PresentingWindow window;
  const auto renderer = MakeRenderer();
  const Loopback mixer = MakeLoopback(kMixRate);
  WholeFight fight(window, *renderer, *mixer.device);

  std::vector<double> floors, frames;
  std::map<int, std::vector<double>> frames_by_turn;
  // A turn is known by the number that it began with: one of them sets the number for a while.
  int turn = -1;
  bool in_turn = false;
  const auto note_turn = [&] {
    const bool was_in_turn = std::exchange(in_turn, Battle_GetState() == BattleState::Turn);
    if (in_turn && !was_in_turn) turn = Battle_GetTurnNumber();
  };
  while (!fight.IsOver()) {
    mixer.listen(kMixRate / 60);  // untimed: a sound card has this done on another thread
    if (fight.Frames() % kSampleEvery != 0) {
      fight.Frame(false);
      note_turn();
      continue;
    }
    const double frame = Milliseconds([&] {
      fight.Frame(true);
      renderer->Finish();
    });
    note_turn();
    if (!in_turn) continue;
    frames.push_back(frame);
    frames_by_turn[turn].push_back(frame);
    // A floor beside each frame, so that whatever else the machine is doing slows both.
    floors.push_back(Milliseconds([&] {
      renderer->Clear(TextureId::Window, Rect::Of(kScreenSize), Pixel::Of(kBlack, 1));
      window.Present();
      renderer->Finish();
    }));
  }

  double worst_turn = 0;
  for (const auto& [number, turn] : frames_by_turn) worst_turn = std::max(worst_turn, Median(turn));
  return {Median(floors), Median(frames), worst_turn, PeakRssMegabytes()};
}

double MeasureLongestFightFrame() {
  std::ifstream file(WINNING_RUN_FILE);
  if (!file) Fatal("Cannot read {0}.", WINNING_RUN_FILE);
  const KeyScript script = KeyScript::Parse({std::istreambuf_iterator<char>(file), {}});

  // The whole game from its start, as a player meets it, so that the battle is entered as it is
  // in play: from the title, with whatever the rooms before it left drawn and loaded.
  TemporaryFolder save_area;
  HeadlessSystem system{script.seed, save_area.path};
  PresentingWindow window;
  const auto renderer = MakeRenderer();
  const Loopback mixer = MakeLoopback(kMixRate);
  const std::unique_ptr<Media> media = MakeMedia();
  const Assets assets{FindAssetFolder(), GameAssetNames(), *media};
  Host host({window, *renderer, *mixer.device, *media, system}, assets, SetUpGame);

  double longest = 0;
  for (const Keys keys : script.frames) {
    HoldOnly(window, host.input, keys);
    mixer.listen(kMixRate / 60);
    const double frame = Milliseconds([&] {
      host.Frame(true);
      renderer->Finish();
    });
    // Counted from the frame whose end makes the battle room.
    if (Room_Current() == room_battle) longest = std::max(longest, frame);
    if (Room_Current() == room_battle && IsEndScreenShown()) break;
  }
  if (!IsEndScreenShown()) Fatal("The recorded winning run no longer reaches the end screen.");
  host.Quit();
  return longest;
}

double MeasureStartUp() {
  std::vector<double> times(kStartUps);
  for (double& time : times) {
    TemporaryFolder save_area;
    HeadlessSystem system{1, save_area.path};
    SilentAudio audio;
    PresentingWindow window;
    const auto renderer = MakeRenderer();
    // Made inside the timing, and ended after it.
    std::unique_ptr<Media> media;
    std::optional<Assets> assets;
    std::optional<Host> host;
    time = Milliseconds([&] {
      media = MakeMedia();
      assets.emplace(FindAssetFolder(), GameAssetNames(), *media);
      host.emplace(Platform{window, *renderer, audio, *media, system}, *assets, SetUpGame);
      host->Frame(true);
      renderer->Finish();
    });
    host->Quit();
  }
  return Median(times);
}

}  // namespace mossgloom
