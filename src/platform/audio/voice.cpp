/*
 * Plays sounds on OpenAL sources in two ways. A clip hands one shared buffer to its source and
 * leaves looping and ending to OpenAL. A stream owns its buffers and relies on regular calls to
 * Update, which drops the pieces already heard, decodes new ones and restarts a source that ran
 * dry. In both, buffers must stay alive for as long as a source holds them.
 */
#include "platform/audio/voice.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/audio/sound_file.h"

namespace mossgloom {
namespace {

constexpr double kMaxGain = 16;
constexpr double kMinPitch = 1.0 / 256;

class ClipVoice : public Voice {
 public:
  ClipVoice(const SoundBuffer& clip, const Playback& playback)
      : Voice(playback), _seconds(clip.Seconds()) {
    alSourcei(_source, AL_BUFFER, clip.Name());
    alSourcei(_source, AL_LOOPING, _loop);
    alSourcePlay(_source);
  }

  void SetPaused(bool paused) override {
    if (paused) {
      alSourcePause(_source);
    } else if (Query(AL_SOURCE_STATE) == AL_PAUSED) {  // any other source would start over
      alSourcePlay(_source);
    }
  }

  void Seek(double seconds) override {
    // Landing keeps a loop below the full length, so only a voice that does not loop is stopped
    // here.
    if (const double landing = Landing(seconds, _seconds); landing < _seconds) {
      alSourcef(_source, AL_SEC_OFFSET, landing);
    } else {
      alSourceStop(_source);
    }
  }

  bool HasEnded() const override { return Query(AL_SOURCE_STATE) == AL_STOPPED; }

 private:
  double _seconds;
};

/// Keeps a queue of decoded pieces ahead of the listener. A loop queues the file's start straight
/// after its end, which leaves no gap.
class StreamVoice final : public Voice {
 public:
  StreamVoice(const std::string& path, const Playback& playback) : Voice(playback), _file(path) {
    Update();
  }
  // The buffers must leave the source before `_queue` deletes them; the base class deletes the
  // source last.
  ~StreamVoice() override { EmptyQueue(); }

  void SetPaused(bool paused) override {
    _paused = paused;
    if (paused) alSourcePause(_source);
    // Resuming relies on Update, which starts the source again; during a pause it only fills the
    // queue.
    Update();
  }

  void Seek(double seconds) override {
    EmptyQueue();
    const double landing = Landing(seconds, _file.Seconds());
    // A seek to the end leaves the queue empty and the file exhausted, which HasEnded takes for
    // the end.
    _exhausted = landing >= _file.Seconds();
    if (!_exhausted) _file.Seek(std::llround(landing * _file.Rate()));
    Update();
  }

  void Update() override {
    const ALint state = Query(AL_SOURCE_STATE);
    if (state == AL_STOPPED) EmptyQueue();  // it ran dry: at the end, or in a long stall
    // OpenAL gives buffers back in the order they were queued, so each one matches the front of
    // `_queue`. It must be unqueued before pop_front deletes it.
    for (ALint heard = Query(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
      ALuint name = 0;
      alSourceUnqueueBuffers(_source, 1, &name);
      _queue.pop_front();
    }
    // Sixteen pieces are two seconds of sound at normal pitch; from empty, four updates fill the
    // queue.
    for (int i = 0; i < kPiecesAtOnce && _queue.size() < kPiecesAhead && !_exhausted; ++i) {
      QueuePiece();
    }
    // Playing a source that already plays would start it over, hence the check of the state.
    if (state != AL_PLAYING && !_paused && !_queue.empty()) alSourcePlay(_source);
  }

  bool HasEnded() const override {
    return _exhausted && (_queue.empty() || Query(AL_SOURCE_STATE) == AL_STOPPED);
  }

 private:
  static constexpr int kPiecesASecond = 8;
  static constexpr std::size_t kPiecesAhead = 2 * kPiecesASecond;
  /// Few enough not to stall a frame; enough for double pitch at five updates a second.
  static constexpr int kPiecesAtOnce = 4;

  void QueuePiece() {
    const int frames = _file.Rate() / kPiecesASecond;
    std::vector<StereoFrame> piece = _file.Read(frames);
    // An empty read means the end of the file. At 44100 Hz a full piece has 5512 frames, and the
    // last may be shorter.
    if (piece.empty() && _loop) {
      _file.Seek(0);
      piece = _file.Read(frames);
    }
    _exhausted = piece.empty();
    if (_exhausted) return;
    const ALuint name = _queue.emplace_back(piece, _file.Rate()).Name();
    alSourceQueueBuffers(_source, 1, &name);
  }

  void EmptyQueue() {
    // A source gives up its whole queue only when it is not playing or paused, so it is rewound
    // first, then detached, and only then are the buffers deleted.
    alSourceRewind(_source);
    alSourcei(_source, AL_BUFFER, AL_NONE);
    _queue.clear();
  }

  SoundFile _file;
  std::deque<SoundBuffer> _queue;
  bool _paused = false;
  bool _exhausted = false;  ///< all that is left to hear is in the queue
};

}  // namespace

SoundBuffer::SoundBuffer(std::span<const StereoFrame> frames, int rate)
    : _seconds(static_cast<double>(frames.size()) / rate) {
  // OpenAL copies the samples, so `frames` need not outlive the constructor.
  alGenBuffers(1, &_name);
  alBufferData(_name, AL_FORMAT_STEREO_FLOAT32, frames.data(), frames.size_bytes(), rate);
}

Voice::Voice(const Playback& playback) : _loop(playback.loop) {
  alGenSources(1, &_source);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  // By default OpenAL holds a source's gain to 1 at most; without this, louder settings would have
  // no effect.
  alSourcef(_source, AL_MAX_GAIN, kMaxGain);
  SetGain(playback.gain);
  SetPitch(playback.pitch);
}

void Voice::SetGain(double gain) { alSourcef(_source, AL_GAIN, std::clamp(gain, 0.0, kMaxGain)); }

void Voice::SetPitch(double pitch) { alSourcef(_source, AL_PITCH, std::max(pitch, kMinPitch)); }

ALint Voice::Query(ALenum property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

double Voice::Landing(double seconds, double length) const {
  // A seek to 7 seconds in a sound of 3 lands at 1 in a loop, and otherwise at 3, the end. NaN,
  // infinities and negative times go to the start.
  if (!std::isfinite(seconds) || seconds < 0) return 0;
  return _loop ? std::fmod(seconds, length) : std::min(seconds, length);
}

std::unique_ptr<Voice> PlayClip(const SoundBuffer& clip, const Playback& playback) {
  return std::make_unique<ClipVoice>(clip, playback);
}

std::unique_ptr<Voice> PlayStream(const std::string& path, const Playback& playback) {
  return std::make_unique<StreamVoice>(path, playback);
}

}  // namespace mossgloom
