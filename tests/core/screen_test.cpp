/*
 * Moves, shakes, fades, blurs and frames the picture, then compares camera and fader values or
 * captured pixels with worked results. Tests that look at pixels ask for a rendering game; the
 * others read numbers alone. The half_white instance gives the blur and border tests a sharp edge
 * at x 320 to measure against.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "core/screen/border.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "core/screen/shaker.h"
#include "runtime/draw/draw.h"
#include "runtime/draw/screen.h"
#include "runtime/view.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;

/// Paints the left half of the room white.
class half_white : public Instance {
  OBJECT_TYPE(half_white, Instance);

 public:
  void OnDraw() override { Draw_Rect({0, 0, 320, 480}, kWhite); }
};

TEST(Camera, SwingsFromSideToSideAndComesToRest) {
  TestGame game;
  Camera_Shake({.x = 2, .speed_x = 1});
  std::vector<double> places;
  for (int frame = 0; frame < 8; ++frame) {
    game.Run();
    places.push_back(CurrentView().x);
  }
  // Each place lasts two frames. The swing shrinks by 1 on leaving the positive side and keeps its
  // size on the way back: 2, -1, 1, 0.
  EXPECT_THAT(places, ElementsAre(2, 2, -1, -1, 1, 1, 0, 0));
}

TEST(Camera, AJoltOfSixLastsThirtyFramesAndEndsAtTheOrigin) {
  TestGame game;
  Camera_vibration(6);
  EXPECT_EQ(game.RunUntil([] { return The<camera>().vibration == 0; }), 30);
  EXPECT_EQ(The<camera>().Position(), Vec2{});
}

TEST(Camera, FollowsWithinTheRoomUnshakenUntilTheRoomChanges) {
  TestGame game;
  auto& view = The<camera>();
  view.scale_x = view.scale_y = 2;
  view.target = Instance_Create<half_white>(300, 470);
  Camera_Shake({.x = 8, .y = 8});
  game.Run();
  // At scale 2 the view covers 320 x 240. Centring on (300, 470) asks for (140, 350), but the
  // room's bottom edge limits y to 480 - 240 = 240. The shake of 8 adds nothing while a target is
  // followed.
  EXPECT_EQ(view.Position(), (Vec2{140, 240}));
  EXPECT_EQ(CurrentView().RoomToScreen()({300, 470}), (Vec2{320, 460}));

  game.GoTo(TestGame::EmptyRoom());
  EXPECT_EQ(CurrentView().RoomToScreen()({300, 470}), (Vec2{300, 470}));
}

TEST(Fader, ANewFadeStartsWhereTheLastOneStood) {
  TestGame game;
  Fader_Fade(0, 1, 100);
  game.Run(50);
  Fader_Fade(kCurrentAlpha, 0, 10);
  game.Run(5);
  // The first fade stood at 0.5, and half of the way from there to 0 is 0.25.
  EXPECT_DOUBLE_EQ(The<fader>().alpha, 0.25);
  game.Run(20);
  EXPECT_EQ(The<fader>().alpha, 0);
}

TEST(Shaker, ShakesEachInstanceOfATypeAroundItsOwnValue) {
  TestGame game;
  auto& first = Instance_Create<half_white>(10, 0);
  auto& second = Instance_Create<half_white>(50, 0);
  Shake_Create(half_white::Type(), "x", {.distance = 2, .delay = 1});
  game.Run(3);
  // The offsets, -1 from 10 and +2 from 50, are laid on the value each instance started with.
  EXPECT_EQ(first.x, 9);
  EXPECT_EQ(second.x, 52);

  second.Destroy();
  game.Run(3);
  EXPECT_EQ(first.x, 10);
  EXPECT_FALSE(Instance_Exists<shaker>());
}

TEST(Compositor, LetterboxesThePictureAndTheGuiLayerWithIt) {
  TestGame game({.render = true});
  The<fader>().color = kRed;
  The<fader>().alpha = 1;
  // The smaller scale wins: min(2, 1.5) = 1.5 gives 960 x 720 with 160 left on each side. In the
  // tall window, scale 1 leaves 240 above and below.
  const std::pair<Size, Rect> cases[] = {{{1280, 720}, Rect::At(160, 0, 960, 720)},
                                         {{640, 960}, Rect::At(0, 240, 640, 480)}};
  for (const auto& [window, expected] : cases) {
    game.window.size = window;
    const Image picture = game.Capture();
    // It starts empty and grows by union into the bounding box of the red pixels.
    Rect red;
    for (int y = 0; y < window.height; ++y) {
      for (int x = 0; x < window.width; ++x) {
        if (picture.At(x, y).ToColor() == kRed) red = red.Union(Rect::At(x, y, 1, 1));
      }
    }
    EXPECT_EQ(red, expected);
    EXPECT_EQ(CurrentScreen().gui_to_window({640, 480}), (Vec2{expected.right, expected.bottom}));
  }
}

TEST(Compositor, BlursByWholePassesUpToTwo) {
  TestGame game({.render = true});
  Instance_Create<half_white>();
  const auto soft_pixels = [&](double blur_amount) {
    Global().blur_amount = blur_amount;
    const Image picture = game.Capture();
    int count = 0;
    // Unblurred black and white give 0 or 255, both 0 modulo 255, so what is counted are the grey
    // pixels of a softened edge.
    for (int x = 0; x < 640; ++x) count += picture.At(x, 240).red % 255 != 0 ? 1 : 0;
    return count;
  };
  EXPECT_EQ(soft_pixels(0.4), 0);
  EXPECT_GT(soft_pixels(1), 0);
  EXPECT_GT(soft_pixels(1.6), soft_pixels(1));
  EXPECT_EQ(soft_pixels(7), soft_pixels(2));
}

TEST(Compositor, FramesThePictureWithABorderThatFadesIn) {
  TestGame game({.render = true});
  game.Skip(60);  // the fade that the splash started
  Instance_Create<half_white>();
  Border_SetEnabled(true, true);
  Border_SetSprite(spr_border_simple, true, 10);
  game.Skip(10);
  // A 640 x 480 picture centred in 960 x 540 starts at (160, 30), so the first two samples are its
  // top left and bottom right pixels.
  const Image picture = game.Capture();
  ASSERT_EQ(picture.size, (Size{960, 540}));
  EXPECT_EQ(picture.At(160, 30).ToColor(), kWhite);
  EXPECT_EQ(picture.At(799, 509).ToColor(), kBlack);
  EXPECT_GT(picture.At(100, 270).red, 100) << "the glow of the white half";

  Border_SetEnabled(false);
  EXPECT_EQ(game.window.size, kScreenSize);
  EXPECT_EQ(Border_GetSprite(), kNoSprite);
}

}  // namespace
}  // namespace mossgloom
