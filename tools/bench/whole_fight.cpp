#include "bench/whole_fight.h"

#include "app/set_up.h"
#include "core/screen/camera.h"
#include "fight/end_screen.h"
#include "platform/backends.h"
#include "runtime/room.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

constexpr int kFramesPerKeyChange = 10;
/// Several times what the fight needs.
constexpr int kFrameLimit = 200'000;

}  // namespace

WholeFight::WholeFight(HeadlessWindow& window, Renderer& renderer, AudioDevice& audio)
    : _window(window),
      _media(MakeMedia()),
      _assets(FindAssetFolder(), GameAssetNames(), *_media),
      _host({window, renderer, audio, *_media, _system}, _assets, SetUpGame) {
  Instance_Create<test_medic>();
  Room_Goto(room_battle);
  // With the splash's first picture, as at launch, so that the battle does not draw the game's own
  // surfaces for the first time.
  _host.Frame(true);
}

void WholeFight::Frame(bool show) {
  if (_frames == kFrameLimit) Fatal("The fight is stuck at turn {0}.", Battle_GetTurnNumber());
  if (_frames % kFramesPerKeyChange == 0) _window.SendKey('Z', !_host.input.Key('Z').IsHeld());
  _host.Frame(show);
  ++_frames;
}

bool WholeFight::IsOver() const { return The<camera>().x == kEndScreenX; }

}  // namespace mossgloom
