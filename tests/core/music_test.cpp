/*
 * Drives the music slots and checks which calls are refused, where playback stands and how loud it
 * is.
 */
#include "core/music.h"

#include <gtest/gtest.h>

#include "runtime/control.h"
#include "runtime/sound.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

TEST(Music, OneSlotWaitsWhileAnotherPlays) {
  TestGame game;
  EXPECT_FALSE(BGM_Play(6, snp_1));
  EXPECT_FALSE(BGM_Pause(BGM_SLOT_ROOM));
  EXPECT_EQ(BGM_GetAudio(-1), kNoSound);

  ASSERT_TRUE(BGM_Play(BGM_SLOT_ROOM, mus_1));
  EXPECT_FALSE(BGM_Play(BGM_SLOT_ROOM, kNoSound));
  EXPECT_FALSE(BGM_Resume(BGM_SLOT_ROOM));
  game.Run(30);
  EXPECT_TRUE(BGM_Pause(BGM_SLOT_ROOM));
  EXPECT_FALSE(BGM_Pause(BGM_SLOT_ROOM));

  BGM_Play(BGM_SLOT_BATTLE, snp_1);
  // Playing a slot again replaces its voice, so one is left.
  BGM_Play(BGM_SLOT_BATTLE, snp_1);
  EXPECT_EQ(Sound_CountVoices(snp_1), 1);
  game.Run(30);
  EXPECT_TRUE(BGM_Stop(BGM_SLOT_BATTLE));
  EXPECT_FALSE(BGM_IsPlaying(BGM_SLOT_BATTLE));
  EXPECT_EQ(BGM_GetAudio(BGM_SLOT_BATTLE), snp_1);
  EXPECT_TRUE(BGM_Resume(BGM_SLOT_ROOM));
  // The position is 30 frames at 60 per second; the 30 frames spent paused add nothing.
  EXPECT_NEAR(Voice_GetPosition(BGM_GetID(BGM_SLOT_ROOM)), 0.5, 1e-6);
}

TEST(Music, AFadeTakesItsFramesAtAnyGameSpeed) {
  TestGame game;
  Game_SetSpeed(30);
  BGM_Play(0, mus_1);
  EXPECT_FALSE(BGM_SetVolume(0, -0.5));
  EXPECT_FALSE(BGM_Fade(0, 0, -1));
  EXPECT_TRUE(BGM_SetVolume(0, 0, -1));
  EXPECT_TRUE(BGM_Fade(0, 1, 50));
  // Half of the 50 frames gives half the gain. A fade timed for 60 frames per second would already
  // be over at speed 30.
  game.Run(25);
  EXPECT_NEAR(Voice_GetGain(BGM_GetID(0)), 0.5, 1e-6);
}

TEST(Music, ALoopCarriesItsOvershootOver) {
  TestGame game;
  BGM_Play(2, snp_1, true, 1, 7);
  // The loop runs from 1 to 7, so 7.02 wraps to 1.02 before one more frame plays.
  Voice_SetPosition(BGM_GetID(2), 7.02);
  game.Run();
  EXPECT_NEAR(Voice_GetPosition(BGM_GetID(2)), 1.02 + 1.0 / 60, 1e-6);
}

}  // namespace
}  // namespace mossgloom
