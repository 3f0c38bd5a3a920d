/*
 * Turns touches at given places into key presses and checks which keys are held, when the
 * on-screen keys show and what becomes of them on a restart or a room change. Put and Lift send
 * one finger event and run a frame, so the outcome can be read right after them. HeldKeys scans
 * the whole key range, so an unexpected extra key fails a test too.
 */
#include "core/mobilekey.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/input.h"
#include "core/screen/camera.h"
#include "core/storage/flags.h"
#include "runtime/input/input.h"
#include "runtime/room.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using Keys = std::vector<int>;

constexpr Vec2 kOnZ{600, 430}, kOnF2{40, 20}, kPadLeft{100, 360}, kPadFarUp{300, 200};

Keys HeldKeys() {
  Keys held;
  for (int key = 0; key < kKeyCount; ++key) {
    if (Key(key).IsHeld()) held.push_back(key);
  }
  return held;
}

/// Older than the keys, as `world` is: it sees their presses only because they press before the
/// step events.
class press_counter : public Instance {
  OBJECT_TYPE(press_counter, Instance);

 public:
  void OnStep() override { presses += Input_IsPressed(INPUT_CONFIRM) ? 1 : 0; }
  int presses = 0;
};

class TouchKeys : public testing::Test {
 protected:
  void Put(Vec2 at, int point = 0) {
    game.window.SendTouch(point, true, at);
    game.Run();
  }
  void Lift(int point = 0) {
    game.window.SendTouch(point, false, {});
    game.Run();
  }

  TestGame game;
  press_counter& counter = Instance_Create<press_counter>();
  mobilekey& keys = Instance_Create<mobilekey>();
};

TEST_F(TouchKeys, EachZoneHoldsItsKeysUntilTheFingerLeaves) {
  // Several points lie right at zone edges: x 559 is still X and 560 is Z, 165 is F5 and 166 the
  // pad, while 82 falls in the gap between F2 and F5. Diagonal pad touches hold two keys.
  const std::pair<Vec2, Keys> cases[] = {{{560, 100}, {'Z'}},
                                         {{559, 470}, {'X'}},
                                         {{165, 40}, {kKeyF5}},
                                         {{82, 20}, {}},
                                         {{150, 350}, {kKeyUp, kKeyRight}},
                                         {{130, 370}, {kKeyLeft, kKeyDown}},
                                         {{479, 360}, {kKeyRight}},
                                         {{166, 10}, {kKeyUp}}};
  for (const auto& [at, held] : cases) {
    Put(at);
    EXPECT_EQ(HeldKeys(), held) << at.x << ", " << at.y;
    Lift();
    EXPECT_EQ(HeldKeys(), Keys{});
  }
  // Two fingers on the pad do not combine: one on the right and one on the left leave just left.
  Put({200, 360}, 1);
  Put(kPadLeft, 0);
  EXPECT_EQ(HeldKeys(), Keys{kKeyLeft});
}

TEST_F(TouchKeys, TheKeyboardKeepsWhatItHolds) {
  game.Hold(kKeyLeft);
  game.Run(3);
  EXPECT_TRUE(Input_IsHeld(INPUT_LEFT));
  Put(kPadLeft);
  Lift();
  // Lifting the finger ends its own press, not the keyboard's, so no Released shows.
  EXPECT_EQ(Input_GetState(INPUT_LEFT), InputState::Held);
}

TEST_F(TouchKeys, EachFingerPressesOnceHoweverManySetsOfKeysExist) {
  Put(kOnZ);
  // The new set finds the finger already down and must not press again, whereas a second finger on
  // Z counts although Z is held.
  Instance_Create<mobilekey>();
  game.Run(3);
  EXPECT_EQ(counter.presses, 1);
  Put(kOnZ, 1);
  keys.Destroy();
  game.Run(3);
  EXPECT_EQ(counter.presses, 2);
  EXPECT_EQ(HeldKeys(), Keys{'Z'});
  // No frame runs before the check below, so destruction itself has to release the key.
  Instance_DestroyAll<mobilekey>();
  EXPECT_EQ(HeldKeys(), Keys{});
}

TEST_F(TouchKeys, AFingerOnF2RestartsTheGameOnce) {
  Storage_SetTempFlag("run", 1);
  Put(kOnF2);
  EXPECT_EQ(Storage_GetTempFlag("run"), 0);
  Storage_SetTempFlag("run", 2);
  // The finger is still on F2 when these keys appear; another restart would set the flag back to
  // 0.
  Instance_Create<mobilekey>();
  game.Run(5);
  EXPECT_EQ(Storage_GetTempFlag("run"), 2);
}

TEST_F(TouchKeys, NoKeyStaysDownWhenARoomIsLeftOrKept) {
  for (const bool kept : {false, true}) {
    Instance_Create<mobilekey>();
    Put(kPadLeft);
    // A kept room does not destroy its instances, so releasing keys on destruction alone would
    // leave the arrow down.
    Room_SetPersistent(kept);
    game.GoTo(TestGame::EmptyRoom());
    EXPECT_EQ(HeldKeys(), Keys{}) << kept;
    Lift();
  }
}

TEST_F(TouchKeys, OfferedKeysComeWithTheFirstTouchWhichPressesNoBox) {
  keys.Destroy();
  Instance_Create<mobilekey_on_touch>();
  game.Run(3);
  EXPECT_FALSE(Instance_Exists<mobilekey>());
  // This touch brings the keys but presses nothing; the later one on the same spot is the press
  // counted.
  Put(kOnZ);
  game.Run(3);
  Lift();
  Put(kOnZ);
  EXPECT_EQ(Instance_All<mobilekey>().Count(), 1);
  EXPECT_EQ(counter.presses, 1);
}

// The sampled pixel lies in the Z zone, and the room behind it is black.
bool KeysShow(const Image& picture) { return picture.At(570, 430).ToColor() != kBlack; }

// They cover the HP, the buttons and the board, so a keyboard player must never see them.
TEST(TouchKeysPicture, TheyShowFromTheFrameThatTouchIsFirstUsed) {
  struct Case {
    const char* name;
    std::function<void(InputDevices&)> use;
    bool shows;
  };
  const Case cases[] = {
      {"a key", [](InputDevices& input) { input.SetKey('Z', true); }, false},
      {"the right button", [](InputDevices& input) { input.SetMouseButton(kMouseRight, true); },
       false},
      {"the left button", [](InputDevices& input) { input.SetMouseButton(kMouseLeft, true); },
       true},
      {"a finger", [](InputDevices& input) { input.SetTouch(2, true, kPadFarUp); }, true},
      {"a touch screen", [](InputDevices& input) { input.SetTouchScreen(true); }, true}};
  for (const auto& [name, use, shows] : cases) {
    TestGame game({.render = true});
    Instance_Create<mobilekey>();
    // Moving the mouse alone must not count as touch. The finger case also uses this place, far
    // from the sampled pixel, so the keys show because touch is in use, not because Z is pressed.
    game.window.events.emplace_back([](InputDevices& input) { input.MoveMouse(kPadFarUp); });
    EXPECT_FALSE(KeysShow(game.Capture())) << name;
    game.window.events.emplace_back(use);
    game.Run();
    EXPECT_EQ(KeysShow(game.Picture()), shows) << name;
  }
}

TEST(TouchKeysPicture, ATouchScreenThatGoesTakesThemAlongButATouchLastsTillTheEnd) {
  TestGame game;
  game.window.events.emplace_back([](InputDevices& input) { input.SetTouchScreen(true); });
  game.Run();
  EXPECT_TRUE(Touch_InUse());
  game.window.events.emplace_back([](InputDevices& input) { input.SetTouchScreen(false); });
  game.Run();
  EXPECT_FALSE(Touch_InUse());
  // Down and up fall into one frame and F2 then restarts the game, yet touch still counts as in
  // use.
  game.window.SendTouch(0, true, kPadFarUp);
  game.window.SendTouch(0, false, kPadFarUp);
  game.Tap(kKeyF2);
  game.Run(3);
  EXPECT_TRUE(Touch_InUse());
}

TEST(TouchKeysPicture, TheyStayInPlaceWhereverTheCameraIs) {
  TestGame game({.render = true});
  Instance_Create<mobilekey>();
  game.window.events.emplace_back([](InputDevices& input) { input.SetTouchScreen(true); });
  const Image at_rest = game.Capture();
  EXPECT_NE(at_rest.At(570, 430).ToColor(), kBlack);
  The<camera>().x = 50000;
  // A second set in the same place must not change the picture by being drawn over the first.
  Instance_Create<mobilekey>();
  EXPECT_TRUE(game.Capture().pixels == at_rest.pixels);
}

}  // namespace
}  // namespace mossgloom
