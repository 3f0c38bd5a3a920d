#include "platform/audio/sound_file.h"

#include <algorithm>
#include <fstream>

#include "runtime/messages.h"

namespace mossgloom {
namespace {

/// libsndfile takes a WAV file that was cut short for a shorter sound. The file's header knows
/// better: after "RIFF" it gives the number of bytes that follow, the lowest byte first.
bool IsCutShortWav(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string tag(4, '\0');
  if (!file.read(tag.data(), std::ssize(tag)) || tag != "RIFF") return false;
  std::streamoff promised = 0;
  for (int shift = 0; shift < 32; shift += 8) promised |= std::streamoff{file.get()} << shift;
  const std::streampos start = file.tellg();
  return file.seekg(0, std::ios::end).tellg() - start < promised;
}

}  // namespace

SoundFile::SoundFile(const std::string& path) : _file(sf_open(path.c_str(), SFM_READ, &_info)) {
  if (!_file) Fatal("The sound {0} cannot be read: {1}", path, sf_strerror(nullptr));
  // An Ogg stream that was cut short has no known length.
  if (Frames() <= 0 || Frames() == SF_COUNT_MAX || IsCutShortWav(path)) {
    Fatal("The sound {0} is damaged.", path);
  }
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
