// The loudest stretch of the game, heard through the real mixer.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/loopback.h"
#include "runtime/assets/assets.h"
#include "runtime/sound.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

constexpr int kRate = 44100;
constexpr int kFirstFrame = 1680, kLastFrame = 2759;  // of the finale's carousel of blasters
/// The mixer's limiter would hold an overloaded mix at 1, so ask for real headroom.
constexpr double kCeiling = 0.95;

/// What was heard in one frame of the game.
struct Heard {
  double peak = 0;
  double width = 0;  ///< the largest difference between left and right
};

/// The carousel to its music; with `effects`, to its own sounds and a hurt on every frame as well.
std::vector<Heard> HearCarousel(bool effects) {
  const Loopback mixer = MakeLoopback(kRate);
  TestFight game({.audio = mixer.device.get()});
  game.StartTurn(kFinaleTurn);
  game.RunTo(kFirstFrame - 1);
  Sound_StopAll();
  mixer.device->StopAll();
  for (const SoundId sound : CurrentAssets().sounds.Ids()) {
    if (sound != snp_2 && !effects) Sound_SetGain(sound, 0);
  }
  Sound_Play(snp_2, {.loop = true});

  std::vector<Heard> frames;
  for (int frame = kFirstFrame; frame <= kLastFrame; ++frame) {
    if (effects) Sound_Play(snd_hurt);
    game.Skip(1);
    Heard& heard = frames.emplace_back();
    for (const auto [left, right] : mixer.listen(kRate / 60)) {
      heard.peak = std::max<double>({heard.peak, std::abs(left), std::abs(right)});
      heard.width = std::max<double>(heard.width, std::abs(left - right));
    }
  }
  return frames;
}

TEST(FinaleMix, DoesNotClipAndKeepsTheMusicUnderAHurtOnEveryFrame) {
  const std::vector<Heard> music = HearCarousel(false), mix = HearCarousel(true);
  const double peak = std::ranges::max(mix, {}, &Heard::peak).peak;
  RecordProperty("peak", std::to_string(peak));
  EXPECT_LT(peak, kCeiling);
  EXPECT_GT(peak, std::ranges::max(music, {}, &Heard::peak).peak);

  // Effects are mono, so what differs between left and right is the music alone.
  for (std::size_t frame = 1; frame < mix.size(); ++frame) {
    ASSERT_GT(music[frame].width, 0.001) << frame;
    ASSERT_NEAR(mix[frame].width, music[frame].width, 0.0001) << frame;
  }
}

}  // namespace
}  // namespace mossgloom
