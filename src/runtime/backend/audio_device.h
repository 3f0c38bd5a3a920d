// What the runtime needs of a sound back end. The mixer keeps all state; the device only sounds.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/asset_ids.h"

namespace mossgloom {

/// One playing of a sound.
enum class VoiceId : std::int64_t {};
inline constexpr VoiceId kNoVoice{-1};

struct Playback {
  bool loop = false;
  int priority = 0;  ///< when the device is full, lower ones give way; a loop never does
  double gain = 1;
  double pitch = 1;
};

/// Every call about a voice that has ended, or that was dropped, does nothing.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Makes a sound ready, so that playing it later does not stall a frame.
  virtual void Load(SoundId sound, const std::string& path) = 0;
  virtual void Play(VoiceId voice, SoundId sound, const Playback& playback) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void StopAll() = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetGain(VoiceId voice, double gain) = 0;
  virtual void SetPitch(VoiceId voice, double pitch) = 0;
  virtual void Seek(VoiceId voice, double seconds) = 0;
  /// Called once a frame, at least five times a second.
  virtual void Update() = 0;
};

}  // namespace mossgloom
