// The fight can be won: a recorded run, from the splash to the end screen by keys alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "runtime/assets/assets.h"
#include "runtime/room.h"
#include "support/key_script.h"
#include "support/test_fight.h"

namespace mossgloom {
namespace {

/// The draw events run in every frame all the same. A prime, so as not to keep step with a blink.
constexpr int kFramesPerPicture = 7;

constexpr char kAdvice[] =
    "If the rules, a text or a turn were changed on purpose, record the run anew with "
    "`scripts/playthrough --record`.";

TEST(WinningRun, LeadsThroughTheRealRendererToTheEndScreen) {
  std::ifstream file(WINNING_RUN_FILE);
  const KeyScript script = KeyScript::Parse({std::istreambuf_iterator<char>(file), {}});

  TestGame game({.seed = script.seed, .render = true, .empty_room = false});
  int turn = 0;
  for (int frame = 0; const Keys keys : script.frames) {
    HoldOnly(game, keys);
    game.host.Frame(++frame % kFramesPerPicture == 0);
    if (Room_Current() == room_battle) turn = Battle_GetTurnNumber() + 1;
    ASSERT_NE(Room_Current(), room_gameover) << "Dead in turn " << turn << ". " << kAdvice;
  }
  ASSERT_EQ(Room_Current(), room_battle) << kAdvice;
  ASSERT_TRUE(IsEndScreenShown()) << "The keys end in turn " << turn << ". " << kAdvice;

  // White letters over the cavern, and nothing left of the fight.
  const std::vector<Pixel> pixels = game.Capture().pixels;
  const Image cavern = game.host.platform.media.ReadImage(Sprite_Get(spr_bg_splash).path);
  std::vector<Pixel> over_it;
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (pixels[i] != cavern.pixels.at(i)) over_it.push_back(pixels[i]);
  }
  EXPECT_GT(std::ranges::count(over_it, Pixel::Of(kWhite, 1)), std::ssize(pixels) / 100);
  EXPECT_LT(over_it.size(), pixels.size() / 5);
}

}  // namespace
}  // namespace mossgloom
