/*
 * Feeds key, mouse and gamepad changes to a game and reads the state that an input id derives from
 * its bindings. Window key events need a frame to arrive, while synthetic keys and direct device
 * changes show at once, so some reads have no Run before them.
 */
#include "core/input.h"

#include <gtest/gtest.h>

#include "runtime/input/input.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using enum InputState;

TEST(Input, TheLastBindingThatReportsAnythingDecides) {
  TestGame game;
  // The rows build on each other. Z is bound after Enter, so in the third row Z's Held beats
  // Enter's Released. A is not bound to this input; the Held in its row comes from Enter, still
  // down.
  const struct {
    int key;
    bool down;
    InputState state;
  } frames[] = {
      {kKeyEnter, true, Pressed},   {'Z', true, Pressed},   {kKeyEnter, false, Held},
      {kKeyEnter, true, Held},      {'Z', false, Released}, {'A', true, Held},
      {kKeyEnter, false, Released}, {'A', false, None},
  };
  for (const auto& [key, down, state] : frames) {
    game.window.SendKey(key, down);
    game.Run();
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), state) << key << " " << down;
  }
}

TEST(Input, ATapShorterThanAFrameIsSeen) {
  TestGame game;
  game.Hold('Z');
  // Both events come before one frame; the release is put off to the next, or the press would be
  // lost.
  game.Release('Z');
  for (const InputState state : {Pressed, Released, None}) {
    game.Run();
    EXPECT_EQ(Input_GetState(INPUT_CONFIRM), state);
  }
}

TEST(Input, SyntheticKeysAreHeldApartFromPhysicalOnes) {
  TestGame game;
  game.Hold(kKeyUp);
  game.Run(2);
  Key_Release(kKeyUp);
  EXPECT_EQ(Input_GetState(INPUT_UP), Held);

  Key_Press(kKeyDown);
  game.Run();
  Key_Release(kKeyDown);
  Key_Press(kKeyDown);
  EXPECT_EQ(Input_GetState(INPUT_DOWN), Pressed) << "a press cancels a release of the same frame";
}

TEST(Input, BindsOtherDevicesAndYieldsToAnOverride) {
  TestGame game;
  const InputId extra{40};
  EXPECT_FALSE(Input_Bind(extra, InputType{3}, 0, 0));
  Input_Bind(extra, InputType::Gamepad, 1, 5);
  Input_Bind(extra, InputType::Mouse, 0, kMouseRight);

  game.host.input.SetGamepadButton(0, 5, true);
  EXPECT_EQ(Input_GetState(extra), None);
  game.host.input.SetGamepadButton(1, 5, true);
  game.Run();
  EXPECT_EQ(Input_GetState(extra), Held);
  game.host.input.SetMouseButton(kMouseRight, true);
  EXPECT_EQ(Input_GetState(extra), Pressed);

  Input_SetStateOverride(extra, Released);
  game.Run();
  EXPECT_TRUE(Input_IsReleased(extra));
  EXPECT_TRUE(Input_RemoveStateOverride(extra));
  // One call drops both bindings, so the buttons still down no longer count.
  EXPECT_TRUE(Input_Unbind(extra));
  EXPECT_FALSE(Input_Unbind(extra));
  EXPECT_EQ(Input_GetState(extra), None);
}

}  // namespace
}  // namespace mossgloom
