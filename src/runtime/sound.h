// Playing sounds. Their state runs on game frames, so it is the same with or without a device.
#pragma once

#include "runtime/backend/audio_device.h"

namespace mossgloom {

bool Sound_Exists(SoundId sound);
/// kNoVoice for a sound that does not exist.
VoiceId Sound_Play(SoundId sound, Playback playback = {});
/// Stops every voice of the sound, then plays it.
VoiceId Sound_Restart(SoundId sound, Playback playback = {});
void Sound_Stop(SoundId sound);
void Sound_StopAll();
/// The number of its voices, paused ones included.
int Sound_CountVoices(SoundId sound);
/// A factor on the gain of all its voices, present and future.
void Sound_SetGain(SoundId sound, double gain);

// A voice that has ended is left alone, and reads as false or 0.
bool Voice_IsActive(VoiceId voice);
bool Voice_IsPaused(VoiceId voice);
void Voice_Stop(VoiceId voice);
void Voice_SetPaused(VoiceId voice, bool paused);
double Voice_GetGain(VoiceId voice);
void Voice_SetGain(VoiceId voice, double gain, double milliseconds = 0);
void Voice_SetPitch(VoiceId voice, double pitch);
/// Seconds into the track.
double Voice_GetPosition(VoiceId voice);
void Voice_SetPosition(VoiceId voice, double seconds);

/// Lets time pass for every voice. The host calls it once a frame.
void Sound_Advance(double seconds);

}  // namespace mossgloom
