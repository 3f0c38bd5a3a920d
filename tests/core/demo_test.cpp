/*
 * Records chosen inputs frame by frame, plays them back in another game and checks the encoded
 * data byte by byte. A recording carries a seed besides the input states, so random draws repeat
 * as well. The demo and input calls take no game argument, so the replay test ends its first game
 * before building the second and hands over just the encoded string.
 */
#include "core/demo/demo.h"

#include <gtest/gtest.h>

#include "core/demo/base64.h"
#include "core/demo/demo_objects.h"
#include "runtime/random.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using Frame = std::tuple<InputState, InputState, int>;

Frame RunFrame(TestGame& game) {
  game.Run();
  return {Input_GetState(INPUT_CONFIRM), Input_GetState(INPUT_LEFT), Random_Int(0, 1000000)};
}

/// For how many frames in a row the icon shows, then is hidden, then shows again, and so on.
std::vector<int> Blinks(TestGame& game, int frames) {
  // The list opens with a shown run of 0, so an icon hidden in the first frame would give a
  // leading 0.
  std::vector<int> runs{0};
  bool shown = true;
  for (int frame = 0; frame < frames; ++frame) {
    game.Run();
    if (The<demo_device>().IconShows() != shown) {
      shown = !shown;
      runs.push_back(0);
    }
    ++runs.back();
  }
  return runs;
}

TEST(Demo, TheIconShowsFor46FramesAndHidesFor16FromTheFirstFrameAndAfterAPause) {
  // A frame without inputs is a single byte, so this makes 1000 frames, more than the 196 run
  // below.
  const DemoData long_demo{.inputs = {}, .frames = Bytes(1000, 60)};
  const std::function<bool()> starts[] = {Demo_StartRecording, [&] {
                                            Demo_SetData(EncodeBase64(long_demo.Write()));
                                            return Demo_StartPlaying();
                                          }};
  for (const auto& start : starts) {
    TestGame game;
    ASSERT_TRUE(start());
    EXPECT_EQ(Blinks(game, 124), (std::vector{46, 16, 46, 16}));
    The<demo_device>()._paused = true;
    EXPECT_EQ(Blinks(game, 10), (std::vector{10}));
    The<demo_device>()._paused = false;
    EXPECT_EQ(Blinks(game, 62), (std::vector{46, 16}));
  }
}

TEST(Demo, ARecordingReplaysTheSameInputsAndDrawsInAnotherGame) {
  constexpr int kFrames = 12;
  std::vector<Frame> recorded, replayed;
  std::string data;
  {
    TestGame game({.seed = 7});
    Demo_AddInput(INPUT_CONFIRM);
    Demo_AddInput(INPUT_LEFT);
    ASSERT_TRUE(Demo_StartRecording());
    for (int frame = 0; frame < kFrames; ++frame) {
      game.window.SendKey('Z', frame % 4 == 1);
      game.window.SendKey(kKeyLeft, frame > 2);
      recorded.push_back(RunFrame(game));
    }
    ASSERT_TRUE(Demo_StopRecording());
    data = Demo_GetData();
  }
  // With another seed and no key events, equal frames can come from the demo data alone.
  TestGame game({.seed = 99});
  Demo_SetData(data);
  ASSERT_TRUE(Demo_StartPlaying());
  for (int frame = 0; frame < kFrames; ++frame) replayed.push_back(RunFrame(game));
  EXPECT_EQ(replayed, recorded);

  game.GoTo(TestGame::EmptyRoom());
  EXPECT_TRUE(Input_IsHeld(INPUT_LEFT));
  EXPECT_TRUE(Demo_StopPlaying());
  EXPECT_FALSE(Input_IsHeld(INPUT_LEFT));
}

TEST(Demo, TheDataHasItsFormatAndAPauseIsLeftOut) {
  TestGame game({.seed = 0x01020303});  // the game's start takes this one, the recorder the next
  Demo_AddInput(INPUT_UP);
  Demo_AddInput(INPUT_CONFIRM);
  EXPECT_FALSE(Demo_AddInput(INPUT_CONFIRM));
  EXPECT_FALSE(Demo_AddInput(InputId{256}));
  EXPECT_TRUE(Demo_RemoveInput(INPUT_UP));
  Demo_StartRecording();
  // The || stops at the first true, so the later calls are reached just when the earlier ones are
  // refused.
  EXPECT_FALSE(Demo_AddInput(INPUT_MENU) || Demo_RemoveInput(INPUT_CONFIRM) || Demo_ClearInput());
  EXPECT_FALSE(Demo_StartPlaying() || Demo_ResumeRecording() || Demo_PausePlaying());
  game.Tap('Z');
  EXPECT_TRUE(Demo_PauseRecording());
  game.Run(5);
  Demo_StopRecording();

  // The layout is four seed bytes, lowest first, the input count and ids, four bytes of frame
  // count, then per frame an fps byte and one state byte per input. The first fps thus sits at 4 +
  // 1 + 1 + 4 = 10. The five paused frames are not in the count of 2.
  const Bytes bytes = DecodeBase64(Demo_GetData()).value();
  const std::uint8_t fps = bytes.at(10);
  EXPECT_EQ(bytes, (Bytes{4, 3, 2, 1, 1, INPUT_CONFIRM, 2, 0, 0, 0, fps, 2, fps, 3}));
  EXPECT_EQ(EncodeBase64({0xfb, 0xff, 0x00, 'M'}), "+/8ATQ==");
}

TEST(Demo, DamagedDataIsRefusedWithNothingForced) {
  TestGame game;
  // In order: no Base64; cut inside the seed; 200 inputs announced with far fewer bytes; a second
  // frame lacking its state; 0x80000000 frames announced with data for one; the right length but a
  // state byte of 4.
  const std::string damaged[] = {
      "not base64!",
      EncodeBase64({1, 0, 0}),
      EncodeBase64({1, 0, 0, 0, 200, 4, 1, 0, 0, 0}),
      EncodeBase64({1, 0, 0, 0, 1, 4, 2, 0, 0, 0, 60, 1, 60}),
      EncodeBase64({1, 0, 0, 0, 1, 4, 0, 0, 0, 128, 60, 1}),
      EncodeBase64({1, 0, 0, 0, 1, 4, 2, 0, 0, 0, 60, 1, 60, 4}),
  };
  for (const std::string& data : damaged) {
    SCOPED_TRACE(data);
    // Clearing the log ties the message checked below to this round's data.
    game.system.log.clear();
    Demo_SetData(data);
    Demo_StartPlaying();
    game.Run();
    EXPECT_FALSE(Demo_IsPlaying());
    EXPECT_FALSE(Input_IsHeld(INPUT_CONFIRM));
    EXPECT_TRUE(game.Logged("demo data is damaged"));
  }
}

}  // namespace
}  // namespace mossgloom
