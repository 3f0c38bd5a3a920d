#include "platform/audio/sound_file.h"

#include <algorithm>

#include "runtime/messages.h"

namespace mossgloom {

SoundFile::SoundFile(const std::string& path) : _file(sf_open(path.c_str(), SFM_READ, &_info)) {
  if (!_file) Fatal("The sound {0} cannot be read: {1}", path, sf_strerror(nullptr));
  // An Ogg stream that was cut short has no known length.
  if (Frames() <= 0 || Frames() == SF_COUNT_MAX) Fatal("The sound {0} is damaged.", path);
  if (_info.channels > 2) Fatal("The sound {0} is neither mono nor stereo.", path);
}

std::vector<StereoFrame> SoundFile::Read(std::int64_t frames) {
  const int channels = _info.channels;
  std::vector<float> samples(frames * channels);
  const sf_count_t read = sf_readf_float(_file.get(), samples.data(), frames);
  std::vector<StereoFrame> stereo(std::max<sf_count_t>(read, 0));
  const float* sample = samples.data();
  for (StereoFrame& frame : stereo) {
    frame = {sample[0], sample[channels - 1]};
    sample += channels;
  }
  return stereo;
}

void SoundFile::Seek(std::int64_t frame) {
  sf_seek(_file.get(), std::clamp<std::int64_t>(frame, 0, Frames()), SEEK_SET);
}

}  // namespace mossgloom
