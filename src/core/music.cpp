/*
 * Keeps, for each slot, the voice it last started, and passes requests on to that voice by slot
 * number. All functions share one array of slots, which BGM_Init empties. BGM_Step has to run
 * regularly, because loop points are kept there by moving the playback position.
 */
#include "core/music.h"

#include <array>

#include "runtime/control.h"
#include "runtime/service.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

constexpr int kSlotCount = 6;

struct MusicSlot {
  VoiceId voice = kNoVoice;
  SoundId audio = kNoSound;
  double loop_start = kNoLoopPoint, loop_end = kNoLoopPoint;
};

auto& Slots() { return Service<std::array<MusicSlot, kSlotCount>>(); }

bool SetPaused(int slot, bool paused) {
  if (!BGM_IsPlaying(slot) || BGM_IsPaused(slot) == paused) return false;
  Voice_SetPaused(BGM_GetID(slot), paused);
  return true;
}

}  // namespace

void BGM_Init() { Slots().fill({}); }

bool BGM_Step() {
  for (const MusicSlot& slot : Slots()) {
    // A negative loop point, such as kNoLoopPoint, leaves the piece to the loop flag given to
    // Sound_Play.
    if (slot.loop_start < 0 || slot.loop_end < 0 || !Voice_IsActive(slot.voice)) continue;
    // Carrying the overshoot over keeps the loop seamless.
    const double overshoot = Voice_GetPosition(slot.voice) - slot.loop_end;
    // With a loop from 10 to 50, a position of 50.02 becomes 10.02.
    if (overshoot >= 0) Voice_SetPosition(slot.voice, slot.loop_start + overshoot);
  }
  return true;
}

bool BGM_IsSlotValid(int slot) { return slot >= 0 && slot < kSlotCount; }

bool BGM_Play(int slot, SoundId audio, bool loop, double loop_start, double loop_end) {
  if (!BGM_IsSlotValid(slot) || !Sound_Exists(audio)) return false;
  // A slot holds one voice id, so overwriting it without stopping would leave the old piece
  // playing out of reach.
  BGM_Stop(slot);
  Slots()[slot] = {Sound_Play(audio, {.loop = loop, .priority = 1}), audio, loop_start, loop_end};
  return true;
}

bool BGM_Stop(int slot) {
  if (!BGM_IsPlaying(slot)) return false;
  Voice_Stop(BGM_GetID(slot));
  return true;
}

bool BGM_Pause(int slot) { return SetPaused(slot, true); }
bool BGM_Resume(int slot) { return SetPaused(slot, false); }

bool BGM_SetVolume(int slot, double volume, double frames) {
  return BGM_Fade(slot, volume, frames > 0 ? frames : 0);
}

bool BGM_Fade(int slot, double volume, double frames) {
  if (volume < 0 || frames < 0 || !BGM_IsPlaying(slot)) return false;
  // Turns frames into milliseconds: 30 frames at a speed of 60 give 500.
  Voice_SetGain(BGM_GetID(slot), volume, frames * 1000 / Game_GetSpeed());
  return true;
}

bool BGM_SetPitch(int slot, double pitch) {
  if (!BGM_IsPlaying(slot)) return false;
  Voice_SetPitch(BGM_GetID(slot), pitch);
  return true;
}

bool BGM_IsPlaying(int slot) { return Voice_IsActive(BGM_GetID(slot)); }
bool BGM_IsPaused(int slot) { return Voice_IsPaused(BGM_GetID(slot)); }
SoundId BGM_GetAudio(int slot) { return BGM_IsSlotValid(slot) ? Slots()[slot].audio : kNoSound; }
// The functions above rely on this range check instead of making their own.
VoiceId BGM_GetID(int slot) { return BGM_IsSlotValid(slot) ? Slots()[slot].voice : kNoVoice; }

}  // namespace mossgloom
