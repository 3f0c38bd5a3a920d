// One playing of a sound on an OpenAL source: a clip from memory, or a stream from its file.
#pragma once

#include <AL/al.h>

#include <memory>
#include <span>
#include <string>

#include "platform/audio/stereo_frame.h"
#include "runtime/backend/audio_device.h"

namespace mossgloom {

/// Samples that have been handed to OpenAL. It must outlive its use by a source.
class SoundBuffer {
 public:
  SoundBuffer(std::span<const StereoFrame> frames, int rate);
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;
  ~SoundBuffer() { alDeleteBuffers(1, &_name); }

  ALuint Name() const { return _name; }
  double Seconds() const { return _seconds; }

 private:
  ALuint _name = 0;
  double _seconds;
};

/// Sounds from when it is made until it ends or is destroyed.
class Voice {
 public:
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  virtual ~Voice() { alDeleteSources(1, &_source); }

  void SetGain(double gain);
  void SetPitch(double pitch);
  virtual void SetPaused(bool paused) = 0;
  /// Past the end, a loop wraps round and any other voice ends.
  virtual void Seek(double seconds) = 0;
  virtual void Update() {}
  virtual bool HasEnded() const = 0;

 protected:
  explicit Voice(const Playback& playback);

  ALint Query(ALenum property) const;
  /// Where a seek lands in a sound of this length; at the length itself, the voice is over.
  double Landing(double seconds, double length) const;

  ALuint _source = 0;
  const bool _loop;
};

std::unique_ptr<Voice> PlayClip(const SoundBuffer& clip, const Playback& playback);
std::unique_ptr<Voice> PlayStream(const std::string& path, const Playback& playback);

}  // namespace mossgloom
