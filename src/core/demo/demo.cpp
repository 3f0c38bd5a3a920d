/*
 * Controls the one demo device that may exist, a recorder or a player, and keeps the input list
 * and the recorded text that outlive it. Nothing is recorded or played here: starting creates an
 * instance, pausing sets its flag and stopping destroys it. Whether a demo is running is therefore
 * read from the instances and not from a stored state. The input list is locked while a recorder
 * exists.
 */
#include "core/demo/demo.h"

#include <algorithm>

#include "core/demo/demo_objects.h"
#include "runtime/objects/instances.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

constexpr int kLargestByte = 255;

struct Demos {
  std::vector<InputId> inputs;
  std::string data;
};

std::vector<InputId>& Inputs() { return Service<Demos>().inputs; }

demo_device* Recorder() { return Instance_First<demo_recorder>(); }
demo_device* Player() { return Instance_First<demo_player>(); }

// Looks for the base type, so that a recorder blocks a player as well as a second recorder.
bool Start(const ObjectType& type) {
  if (Instance_Exists<demo_device>()) return false;
  Instance_Create(type);
  return true;
}

// False also when nothing would change, as in pausing twice.
bool SetPaused(demo_device* device, bool paused) {
  if (!device || device->_paused == paused) return false;
  device->_paused = paused;
  return true;
}

bool Stop(demo_device* device) {
  if (!device) return false;
  device->Destroy();
  return true;
}

}  // namespace

bool Demo_Init() {
  Service<Demos>() = {};
  return true;
}

bool Demo_Uninit() {
  ResetService<Demos>();
  return true;
}

bool Demo_AddInput(InputId input) {
  // DemoData stores the number of inputs in one byte, hence at most 255 of them, although 256
  // different ids would fit.
  const bool fits = input >= 0 && input <= kLargestByte && Demo_GetInputNumber() < kLargestByte;
  if (!fits || Demo_IsRecording() || std::ranges::count(Inputs(), input) > 0) return false;
  Inputs().push_back(input);
  return true;
}

bool Demo_RemoveInput(InputId input) {
  return !Demo_IsRecording() && std::erase(Inputs(), input) > 0;
}

bool Demo_ClearInput() {
  if (Demo_IsRecording()) return false;
  Inputs().clear();
  return true;
}

InputId Demo_GetInput(int position) {
  return position >= 0 && position < Demo_GetInputNumber() ? Inputs()[position] : kNoInput;
}

int Demo_GetInputNumber() { return static_cast<int>(Inputs().size()); }

const std::string& Demo_GetData() { return Service<Demos>().data; }
void Demo_SetData(std::string text) { Service<Demos>().data = std::move(text); }

bool Demo_StartRecording() { return Start(demo_recorder::Type()); }
bool Demo_PauseRecording() { return SetPaused(Recorder(), true); }
bool Demo_ResumeRecording() { return SetPaused(Recorder(), false); }
bool Demo_StopRecording() { return Stop(Recorder()); }
bool Demo_IsRecording() { return Recorder() != nullptr; }
bool Demo_IsRecordingPaused() { return Recorder() && Recorder()->_paused; }

bool Demo_StartPlaying() { return Start(demo_player::Type()); }
bool Demo_PausePlaying() { return SetPaused(Player(), true); }
bool Demo_ResumePlaying() { return SetPaused(Player(), false); }
bool Demo_StopPlaying() { return Stop(Player()); }
bool Demo_IsPlaying() { return Player() != nullptr; }
bool Demo_IsPlayingPaused() { return Player() && Player()->_paused; }

}  // namespace mossgloom
