// Sound through OpenAL Soft: effects are decoded once, music (.ogg) is streamed.
#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "platform/audio/loopback.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/voice.h"
#include "platform/backends.h"
#include "platform/headless.h"
#include "platform/quiet_stderr.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

// Loops and music may go beyond this cap; see MakeRoom.
constexpr std::size_t kVoiceCap = 64;
/// The priority of loops and music.
constexpr int kNeverGivesWay = std::numeric_limits<int>::max();

// A context must not be current when it is destroyed, so it is let go first.
void DestroyContext(ALCcontext* context) {
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

class OpenAlDevice : public AudioDevice {
 public:
  /// Takes over `device`, which may be null. `attributes` are pairs of a name and a value.
  explicit OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes = {}) : _device(device) {
    // The closing 0 ends the list of pairs, so nothing may be added after it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (device) _context.reset(alcCreateContext(device, attributes.data()));
    if (_context) alcMakeContextCurrent(_context.get());
  }

  bool IsOpen() const { return _context != nullptr; }

  void Load(SoundId sound, const std::string& path) override {
    // Music is opened here too, though only its path is kept: a damaged file then stops the game
    // at loading and not in the middle of play.
    SoundFile file(path);
    if (path.ends_with(".ogg")) {
      _music[sound] = path;
    } else {
      // A second load of the same sound keeps the first buffer, which voices may still be using.
      _clips.try_emplace(sound, file.Read(file.Frames()), file.Rate());
    }
  }

  void Play(VoiceId id, SoundId sound, const Playback& playback) override {
    const bool music = _music.contains(sound);
    const int priority = music || playback.loop ? kNeverGivesWay : playback.priority;
    // A sound that is refused leaves no entry, so later calls with its id find nothing and do
    // nothing.
    if (!MakeRoom(priority)) return;
    _playing[id] = {
        music ? PlayStream(_music.at(sound), playback) : PlayClip(_clips.at(sound), playback),
        priority};
  }

  void Stop(VoiceId id) override { _playing.erase(id); }
  void StopAll() override { _playing.clear(); }

  void SetPaused(VoiceId id, bool paused) override {
    if (Voice* voice = Find(id)) voice->SetPaused(paused);
  }
  void SetGain(VoiceId id, double gain) override {
    if (Voice* voice = Find(id)) voice->SetGain(gain);
  }
  void SetPitch(VoiceId id, double pitch) override {
    if (Voice* voice = Find(id)) voice->SetPitch(pitch);
  }
  void Seek(VoiceId id, double seconds) override {
    if (Voice* voice = Find(id)) voice->Seek(seconds);
  }

  void Update() override {
    // Until this sweep, voices that have ended still count towards the cap.
    std::erase_if(_playing, [](const auto& entry) { return entry.second.voice->HasEnded(); });
    for (auto& [id, playing] : _playing) playing.voice->Update();
  }

 private:
  struct Playing {
    std::unique_ptr<Voice> voice;
    int priority = 0;
  };

  Voice* Find(VoiceId id) {
    const auto found = _playing.find(id);
    // An ended voice may still await the sweep in Update. Hiding it keeps a late Seek from
    // bringing a finished stream back to life.
    if (found == _playing.end() || found->second.voice->HasEnded()) return nullptr;
    return found->second.voice.get();
  }

  /// At the cap, the oldest of the lowest voices goes, unless the newcomer is lower still.
  bool MakeRoom(int priority) {
    if (_playing.size() < kVoiceCap) return true;
    // Among equals min_element returns the first, which has the lowest id. With priorities 5, 3
    // and 3 at the cap, a newcomer of 3 replaces the first 3, and a newcomer of 2 is refused.
    const auto lowest = std::ranges::min_element(
        _playing, {}, [](const auto& entry) { return entry.second.priority; });
    if (lowest->second.priority > priority) return false;
    // If even the lowest never gives way, the newcomer is of that rank as well, and is let in
    // above the cap.
    if (lowest->second.priority != kNeverGivesWay) _playing.erase(lowest);
    return true;
  }

  // The order of these members matters, as they are destroyed from the last to the first: voices
  // before the clips they play, and both before the context and then the device.
  Owned<ALCdevice, alcCloseDevice> _device;
  Owned<ALCcontext, DestroyContext> _context;
  std::map<SoundId, SoundBuffer> _clips;
  std::map<SoundId, std::string> _music;
  std::map<VoiceId, Playing> _playing;  ///< ids rise, so the oldest comes first
};

std::unique_ptr<OpenAlDevice> OpenSoundCard() {
  const QuietStderr quiet;
  return std::make_unique<OpenAlDevice>(alcOpenDevice(nullptr));
}

}  // namespace

std::unique_ptr<AudioDevice> MakeAudioDevice(System& system) {
  if (auto device = OpenSoundCard(); device->IsOpen()) return device;
  system.Log("No sound device was found: the game will be silent.");
  return std::make_unique<SilentAudio>();
}

Loopback MakeLoopback(int rate) {
  const QuietStderr quiet;
  ALCdevice* mixer = alcLoopbackOpenDeviceSOFT(nullptr);
  auto device = std::make_unique<OpenAlDevice>(
      mixer, std::vector<ALCint>{ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
  if (!device->IsOpen()) Fatal("OpenAL cannot mix into memory at {0} Hz.", rate);
  // `listen` holds the bare device pointer, which belongs to the returned `device`: it must not be
  // called once that is gone. A StereoFrame is two floats, matching the stereo float format asked
  // for above.
  return {std::move(device), [mixer](int frames) {
            std::vector<StereoFrame> mix(frames);
            alcRenderSamplesSOFT(mixer, mix.data(), frames);
            return mix;
          }};
}

}  // namespace mossgloom
