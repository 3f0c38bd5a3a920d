// Puts the game on the real back ends and runs it until the player leaves.
#include <cstdlib>
#include <exception>

#include "app/set_up.h"
#include "core/asset_names.h"
#include "platform/backends.h"
#include "runtime/assets/assets.h"
#include "runtime/frame_loop.h"
#include "runtime/host.h"

namespace mossgloom {
namespace {

void Play() {
  const auto media = MakeMedia();
  const Assets assets(FindAssetFolder(), GameAssetNames(), *media);
  const auto system = MakeSystem();
  const auto window = MakeWindow();
  const auto renderer = MakeRenderer();
  const auto audio = MakeAudioDevice(*system);
  Host host({*window, *renderer, *audio, *media, *system}, assets, SetUpGame);

  const auto clock = MakeClock();
  FrameLoop loop(*clock, *window);
  while (host.IsRunning()) {
    loop.Tick(host.Speed(), [&](bool show) { return host.Frame(show); });
    host.measured_fps = loop.MeasuredFps().value_or(host.Speed());
  }
}

}  // namespace
}  // namespace mossgloom

int main() {
  try {
    mossgloom::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // By now the window is gone and the sound has stopped, so nothing covers the message.
    mossgloom::ShowFatalError(error.what());
    return EXIT_FAILURE;
  }
}
