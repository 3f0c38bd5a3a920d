/*
 * Plays generated tones through a loopback device and measures what comes out, for WAV and for Ogg
 * Vorbis files. The fixture writes its sound files to a temporary folder and loads them; a test
 * then commands a voice and calls Listen, which pulls the mixed sound and reduces it to a Heard.
 * Time passes in Listen, so the position in a sound follows from the lengths listened so far,
 * times the pitch.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <utility>

#include "platform/audio/loopback.h"
#include "runtime/numbers.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

constexpr int kRate = 44100;
constexpr double kLevel = 0.25;
constexpr SoundId kTones{0}, kHush{1};
constexpr VoiceId kVoice{1};

struct Heard {
  // `level` is the highest peak; `hertz` counts upward zero crossings, scaled to a second.
  double level = 0, hertz = 0;
  double quietest = 1;  ///< the lowest level of any 3 ms
  double sharpest = 0;  ///< the largest step from one sample to the next
};

/// Run for clips and for streams. `kTones` is a second at 400 Hz and then a second at 1000 Hz.
class AudioTest : public testing::TestWithParam<std::string> {
 protected:
  AudioTest() {
    Load(kTones, "tones." + GetParam(), kLevel);
    Load(kHush, "hush.wav", 0);
  }

  /// Lets time pass, with as few updates as a device may be given.
  Heard Listen(double seconds, bool update = true) {
    std::vector<float> samples;
    for (int left = ToInt(seconds * kRate); left > 0; left -= kRate / 5) {
      for (const StereoFrame frame : loopback.listen(std::min(left, kRate / 5))) {
        samples.push_back(frame.right);
      }
      if (update) audio.Update();
    }
    Heard heard;
    double peak = 0;
    // 1470 samples are left out of the measures, so a call needs more than a thirtieth of a
    // second. A call for 0.2 seconds counts 7350 samples, a sixth of a second, and each crossing
    // then weighs 6 Hz.
    constexpr std::size_t kSettling = kRate / 30;  // the mixer eases into each change
    for (std::size_t i = kSettling; i < samples.size(); ++i) {
      heard.hertz += samples[i - 1] < 0 && samples[i] >= 0;
      heard.sharpest = std::max<double>(heard.sharpest, std::abs(samples[i] - samples[i - 1]));
      peak = std::max<double>(peak, std::abs(samples[i]));
      // A window is 132 samples, longer than the 110 of a 400 Hz cycle, so a steady tone reaches
      // its peak in each. The first boundary after settling is passed over because its window
      // began partway; its peak runs on into the next.
      if (i % (kRate * 3 / 1000) != 0 || i < kSettling + kRate * 3 / 1000) continue;
      heard.level = std::max(heard.level, peak);
      heard.quietest = std::min(heard.quietest, std::exchange(peak, 0));
    }
    heard.hertz *= 1.0 * kRate / (samples.size() - kSettling);
    return heard;
  }

  Loopback loopback = MakeLoopback(kRate);
  AudioDevice& audio = *loopback.device;

 private:
  void Load(SoundId sound, const std::string& name, double level) {
    std::vector<double> samples;
    // Both tones fit a whole number of cycles into their second, so the phase is 0 where they meet
    // and where a loop starts over; a click there comes from the device, not from the file.
    for (const double hertz : {400, 1000}) {
      for (int i = 0; i < kRate; ++i) samples.push_back(level * SinDeg(360 * hertz * i / kRate));
    }
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = name.ends_with(".ogg") ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                         : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const std::string path = _folder.path + name;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_double(file, samples.data(), samples.size());
    // Closing finishes the file, so it has to come before the load.
    sf_close(file);
    audio.Load(sound, path);
  }

  TemporaryFolder _folder;
};

TEST_P(AudioTest, GainPitchPauseAndSeekAreHeard) {
  audio.Play(kVoice, kTones, {.gain = 0.5});
  Heard heard = Listen(0.2);
  EXPECT_NEAR(heard.level, kLevel / 2, 0.02);
  EXPECT_NEAR(heard.hertz, 400, 10);

  audio.SetGain(kVoice, 2);
  audio.SetPitch(kVoice, 2);
  heard = Listen(0.2);
  EXPECT_NEAR(heard.level, kLevel * 2, 0.04);
  EXPECT_NEAR(heard.hertz, 800, 10);

  audio.SetPitch(kVoice, 1);
  audio.SetPaused(kVoice, true);
  EXPECT_LT(Listen(3).level, 0.001);
  audio.SetPaused(kVoice, false);
  EXPECT_NEAR(Listen(0.4).hertz, 400, 10);  // it goes on from 0.6 seconds
  // Repeating the call on a running voice must not start it again.
  audio.SetPaused(kVoice, false);
  EXPECT_NEAR(Listen(0.2).hertz, 1000, 10);

  audio.SetPaused(kVoice, true);
  audio.Seek(kVoice, 0.8);
  EXPECT_LT(Listen(0.5).level, 0.001);
  audio.SetPaused(kVoice, false);
  EXPECT_NEAR(Listen(0.2).hertz, 400, 10);
  EXPECT_NEAR(Listen(0.2).hertz, 1000, 10);

  audio.Stop(kVoice);
  EXPECT_LT(Listen(0.2).level, 0.001);
}

TEST_P(AudioTest, ASoundPlaysToItsEndAndCannotBeRevived) {
  audio.Play(kVoice, kTones, {});
  EXPECT_GT(Listen(1.99).quietest, kLevel * 0.8);
  // The last 0.01 seconds fall in the settling time. No update has run since the end when the
  // calls below reach the voice.
  EXPECT_LT(Listen(0.2, false).level, 0.001);
  audio.Seek(kVoice, 0);
  audio.SetPaused(kVoice, false);
  EXPECT_LT(Listen(0.2).level, 0.001);
}

TEST_P(AudioTest, ALoopHasNoGapOrClickEvenThroughAStall) {
  audio.Play(kVoice, kTones, {.loop = true});
  audio.Seek(kVoice, 3.5);  // wraps to 1.5
  // The three spans add up to 8.5 seconds, so from 1.5 the loop arrives at 10, the start of the
  // 400 Hz tone. The braces keep the calls in this order.
  for (const Heard heard : {Listen(4.5), Listen(1.5, false), Listen(2.5)}) {
    EXPECT_GT(heard.quietest, kLevel * 0.8);
    EXPECT_LT(heard.sharpest, kLevel * 0.25);  // the higher tone itself steps by 0.14
  }
  EXPECT_NEAR(Listen(1).hertz, 400, 3);  // five rounds later, it has not slipped

  Listen(5, false);
  audio.Update();
  EXPECT_GT(Listen(1).quietest, kLevel * 0.8);
}

TEST_P(AudioTest, AFloodOfEffectsNeitherDropsALoopNorKeepsOneOut) {
  const auto flood = [&](int first) {
    // The flood is silent, so what is heard comes from the loop.
    for (int id = first; id < first + 400; ++id) audio.Play(VoiceId{id}, kHush, {.priority = 99});
  };
  audio.Play(kVoice, kTones, {.loop = true});
  flood(100);
  EXPECT_GT(Listen(0.2).quietest, kLevel * 0.8);

  audio.Stop(kVoice);
  flood(500);
  audio.Play(VoiceId{1000}, kTones, {.loop = true});
  EXPECT_GT(Listen(0.2).quietest, kLevel * 0.8);
}

TEST_P(AudioTest, APileOfSoundsDoesNotClip) {
  // In phase, twelve voices at 0.25 add up to 3, three times full scale.
  for (int id = 0; id < 12; ++id) audio.Play(VoiceId{id}, kTones, {});
  const Heard heard = Listen(0.5);
  EXPECT_GT(heard.level, 0.5);
  EXPECT_LE(heard.level, 1.001);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioTest, testing::Values("wav", "ogg"),
                         [](const auto& format) { return format.param; });

}  // namespace
}  // namespace mossgloom
