/*
 * Keeps a record of each voice beside the audio device and passes changes on to it. Sound_Play
 * makes the record under a fresh id, and the Voice functions look it up by that id on each call.
 * Sound_Advance moves fades and positions by the time it is given and drops the voices that reach
 * their end, so this state, not the device, decides whether a voice is active. Records, gains per
 * sound and the id counter share one Mixer service.
 */
#include "runtime/sound.h"

#include <algorithm>
#include <map>

#include "runtime/assets/assets.h"
#include "runtime/game.h"
#include "runtime/service.h"

namespace mossgloom {
namespace {

struct Voice {
  SoundId sound;
  Playback playback;
  double position = 0;
  bool paused = false;
  double fade_target = 0, fade_seconds = 0;
};

struct Mixer {
  std::map<VoiceId, Voice> voices;
  std::map<SoundId, double> sound_gains;
  // Gives the next voice id. It only grows, so within one Mixer the id of an ended voice is not
  // given to a later one.
  std::int64_t voices_started = 0;
};

AudioDevice& Device() { return CurrentGame().host.platform.audio; }

Voice* Find(VoiceId id) {
  auto& voices = Service<Mixer>().voices;
  const auto found = voices.find(id);
  return found == voices.end() ? nullptr : &found->second;
}

// Combines the voice's own gain with the factor of its sound, which is 1 if none was set: 0.5 and
// 0.8 are heard as 0.4. The stored gain stays free of the factor.
double HeardGain(const Voice& voice) {
  const auto& gains = Service<Mixer>().sound_gains;
  const auto found = gains.find(voice.sound);
  return voice.playback.gain * (found == gains.end() ? 1 : found->second);
}

void Fade(VoiceId id, Voice& voice, double seconds) {
  if (voice.fade_seconds <= 0) return;
  // A share of the time left, not of the whole fade, makes the change even. From 0 to 1 over 1
  // second, in steps of 0.25, the shares are 1/4, 1/3, 1/2 and 1, and each adds 0.25. The cap
  // keeps a long last step from overshooting.
  const double share = std::min(seconds / voice.fade_seconds, 1.0);
  voice.playback.gain += (voice.fade_target - voice.playback.gain) * share;
  voice.fade_seconds -= seconds;
  Device().SetGain(id, HeardGain(voice));
}

/// False once the voice has played to its end.
bool PlayOn(Voice& voice, double seconds) {
  // A pause holds only the position; Sound_Advance runs the fade of a paused voice all the same.
  if (voice.paused) return true;
  const double length = CurrentAssets().sounds[voice.sound].seconds;
  voice.position += seconds * voice.playback.pitch;
  // Wrapping keeps a loop below its length, so it does not end by itself: 10.5 in a sound of 10
  // seconds becomes 0.5.
  if (voice.playback.loop && length > 0) voice.position = std::fmod(voice.position, length);
  return voice.position < length;
}

}  // namespace

bool Sound_Exists(SoundId sound) { return CurrentAssets().sounds.Has(sound); }

VoiceId Sound_Play(SoundId sound, Playback playback) {
  if (!Sound_Exists(sound)) return kNoVoice;
  auto& mixer = Service<Mixer>();
  const VoiceId id{mixer.voices_started++};
  const Voice& voice = mixer.voices[id] = {sound, playback};
  // Only the device's copy takes the factor of the sound. In the record, HeardGain would apply it
  // a second time.
  playback.gain = HeardGain(voice);
  Device().Play(id, sound, playback);
  return id;
}

VoiceId Sound_Restart(SoundId sound, Playback playback) {
  Sound_Stop(sound);
  return Sound_Play(sound, playback);
}

void Sound_Stop(SoundId sound) {
  std::erase_if(Service<Mixer>().voices, [=](const auto& entry) {
    if (entry.second.sound == sound) Device().Stop(entry.first);
    return entry.second.sound == sound;
  });
}

void Sound_StopAll() {
  // The gains set per sound are kept and apply to voices started later.
  Service<Mixer>().voices.clear();
  Device().StopAll();
}

int Sound_CountVoices(SoundId sound) {
  const auto& voices = Service<Mixer>().voices;
  return static_cast<int>(std::count_if(voices.begin(), voices.end(), [=](const auto& entry) {
    return entry.second.sound == sound;
  }));
}

void Sound_SetGain(SoundId sound, double gain) {
  auto& mixer = Service<Mixer>();
  mixer.sound_gains[sound] = gain;
  for (const auto& [id, voice] : mixer.voices) {
    if (voice.sound == sound) Device().SetGain(id, HeardGain(voice));
  }
}

bool Voice_IsActive(VoiceId voice) { return Find(voice) != nullptr; }

bool Voice_IsPaused(VoiceId voice) { return Voice_IsActive(voice) && Find(voice)->paused; }

void Voice_Stop(VoiceId voice) {
  if (Service<Mixer>().voices.erase(voice) > 0) Device().Stop(voice);
}

void Voice_SetPaused(VoiceId voice, bool paused) {
  if (Voice* state = Find(voice)) {
    state->paused = paused;
    Device().SetPaused(voice, paused);
  }
}

double Voice_GetGain(VoiceId voice) {
  return Voice_IsActive(voice) ? Find(voice)->playback.gain : 0;
}

void Voice_SetGain(VoiceId voice, double gain, double milliseconds) {
  Voice* state = Find(voice);
  if (!state) return;
  state->fade_target = gain;
  // A time of 0 or less also ends a fade in progress, since Fade skips a voice with no seconds
  // left.
  state->fade_seconds = milliseconds / 1000;
  if (milliseconds > 0) return;
  state->playback.gain = gain;
  Device().SetGain(voice, HeardGain(*state));
}

void Voice_SetPitch(VoiceId voice, double pitch) {
  if (Voice* state = Find(voice)) {
    state->playback.pitch = pitch;
    Device().SetPitch(voice, pitch);
  }
}

double Voice_GetPosition(VoiceId voice) {
  return Voice_IsActive(voice) ? Find(voice)->position : 0;
}

void Voice_SetPosition(VoiceId voice, double seconds) {
  if (Voice* state = Find(voice)) {
    state->position = seconds;
    Device().Seek(voice, seconds);
  }
}

void Sound_Advance(double seconds) {
  auto& voices = Service<Mixer>().voices;
  for (auto entry = voices.begin(); entry != voices.end();) {
    // The fade comes first because PlayOn decides whether the entry is erased, after which its
    // voice is gone.
    Fade(entry->first, entry->second, seconds);
    // The device lets an ended voice ring out by its own clock.
    entry = PlayOn(entry->second, seconds) ? std::next(entry) : voices.erase(entry);
  }
  Device().Update();
}

}  // namespace mossgloom
