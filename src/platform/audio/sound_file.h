// Decodes a WAV or Ogg Vorbis file, whole or a piece at a time.
#pragma once

#include <sndfile.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/stereo_frame.h"
#include "platform/owned.h"

namespace mossgloom {

/// Mono comes out on both sides: OpenAL would place it in space, and so play it more softly.
class SoundFile {
 public:
  /// A fatal error when the file is missing or damaged.
  explicit SoundFile(const std::string& path);

  int Rate() const { return _info.samplerate; }
  std::int64_t Frames() const { return _info.frames; }
  double Seconds() const { return static_cast<double>(Frames()) / Rate(); }

  /// Up to `frames` frames; none at the end of the file.
  std::vector<StereoFrame> Read(std::int64_t frames);
  void Seek(std::int64_t frame);

 private:
  SF_INFO _info{};
  Owned<SNDFILE, sf_close> _file;
};

}  // namespace mossgloom
