// Music in six slots, so that one piece can wait, paused, while another plays.
#pragma once

#include "runtime/backend/audio_device.h"

namespace mossgloom {

inline constexpr int BGM_SLOT_ROOM = 0;
inline constexpr int BGM_SLOT_BATTLE = 5;
inline constexpr double kNoLoopPoint = -1;

void BGM_Init();
/// Keeps every piece within its loop points.
bool BGM_Step();
bool BGM_IsSlotValid(int slot);

// These return false, and change nothing, when the slot or its state does not allow them.

/// The loop points are seconds into the track.
bool BGM_Play(int slot, SoundId audio, bool loop = true, double loop_start = kNoLoopPoint,
              double loop_end = kNoLoopPoint);
bool BGM_Stop(int slot);
bool BGM_Pause(int slot);
bool BGM_Resume(int slot);
bool BGM_SetVolume(int slot, double volume, double frames = 0);
/// Like BGM_SetVolume, but refuses negative frames.
bool BGM_Fade(int slot, double volume, double frames);
bool BGM_SetPitch(int slot, double pitch);

/// Also while it is paused.
bool BGM_IsPlaying(int slot);
bool BGM_IsPaused(int slot);
// What the slot last played, even when it has stopped; kNoSound and kNoVoice before that.
SoundId BGM_GetAudio(int slot);
VoiceId BGM_GetID(int slot);

}  // namespace mossgloom
