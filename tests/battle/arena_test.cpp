// The arena: its main board, the order of the shapes, and the picture that it composes.
#include <gmock/gmock.h>

#include <map>

#include "battle/boards/battle_board.h"
#include "battle/boards/battle_board_ellipse.h"
#include "battle/boards/battle_board_rect.h"
#include "runtime/draw/draw.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

/// Blue behind the arena, and green on the upper half of its surface.
class painter : public Instance {
  OBJECT_TYPE(painter, Instance);

 public:
  void OnDraw() override {
    // Blue covers the whole screen first, so that it shows wherever the arena draws nothing.
    Draw_Rect(Rect::Of(kScreenSize), kBlue);
    // While the scope lives, drawing goes to the board's surface, in that surface's own
    // coordinates.
    const DrawScope scope(Battle_GetBoardSurface());
    Draw_Rect({0, 0, 640, 320}, kGreen);
  }
};

/// A stretch of a row of pixels as runs of colours: "b2 w5 g3" for blue, white and green ones.
std::string Row(const Image& picture, int y, int from, int to) {
  const std::map<Color, char> letters{{kBlue, 'b'}, {kWhite, 'w'}, {kGreen, 'g'}, {kBlack, 'k'}};
  std::string runs;
  for (int x = from, start = from; x < to; ++x) {
    const Color color = picture.At(x, y).ToColor();
    // A run ends at the last pixel of the range or where the next pixel differs. The bound is
    // tested first, so the pixel at `to` is not read.
    if (x + 1 < to && picture.At(x + 1, y).ToColor() == color) continue;
    runs += fmt::format("{}{}{}", runs.empty() ? "" : " ",
                        letters.contains(color) ? letters.at(color) : '?', x + 1 - start);
    start = x + 1;
  }
  return runs;
}

TEST(Arena, ResizesAtOnceOrOverTimeAndLeavesOtherSidesAlone) {
  TestGame game;
  const auto& arena = Instance_Create<battle_board>();
  Battle_SetBoardSize({.up = 15, .time = 0});
  EXPECT_EQ(arena.Edges(), (Rect{37, 305, 603, 385}));

  // The right side goes from 283 to 33 in 25 frames, 10 pixels in each. After 10 frames it is at
  // 183, which puts the edge at 320 + 183 = 503, between the two points tried below.
  Battle_SetBoardSize({.right = 33});
  game.Run(10);
  EXPECT_NEAR(arena.right, 183, 1e-9);
  EXPECT_TRUE(Board_IsOpen({502, 320}));
  EXPECT_FALSE(Board_IsOpen({504, 320})) << "the shape follows in the same frame";
  game.Run(15);
  EXPECT_EQ(arena.Edges(), (Rect{37, 305, 353, 385}));
}

TEST(Arena, RebuildsADestroyedMainBoardAtItsCurrentSize) {
  TestGame game;
  const auto& arena = Instance_Create<battle_board>();
  Battle_SetBoardSize({.left = 20, .time = 0});
  game.Run();
  arena.mainboard.Destroy();
  game.Run();
  // The board is missing for one whole frame and is back in the next, with its left edge at 320 -
  // 20 = 300.
  EXPECT_FALSE(Board_IsOpen({320, 320}));
  game.Run();
  EXPECT_TRUE(Board_IsOpen({320, 320}));
  EXPECT_FALSE(Board_IsOpen({299, 320}));
}

TEST(Arena, SortsShapesByFallingDepthThenNumberAndKeepsTheOrderOfEquals) {
  TestGame game;
  Instance_Create<battle_board>();
  game.Run();
  board_shape* main = boards_array().at(0);
  auto& removed = Battle_CreateBoardCircle({});
  auto& older = Battle_CreateBoardCircle({});
  // Destroying a shape between the two creations sets up the tie in number; `older` must then stay
  // ahead of `same_number`.
  removed.Destroy();
  auto& same_number = Battle_CreateBoardCircle({});
  auto& deep = Battle_CreateBoardCircle({.board_depth = 1});
  game.Run();
  EXPECT_THAT(boards_array(), testing::ElementsAre(&deep, main, &older, &same_number));
}

TEST(Arena, ClipsItsContentFramesTheUnionOfBoardsAndCutsFramedHoles) {
  TestGame game({.render = true});
  Instance_Create<battle_board>();
  Instance_Create<painter>();
  // The inside spans x from 220 to 420 and its frame takes 5 pixels more on each side. Read from
  // 200, that is 15 blue, 5 white, 200 of content, 5 white and 75 blue. Row 250 lies in the top
  // frame, hence one white run of 210.
  Battle_SetBoardSize({.left = 100, .right = 100, .time = 0});
  Image picture = game.Capture();
  EXPECT_EQ(Row(picture, 300, 200, 500), "b15 w5 g200 w5 b75");
  EXPECT_EQ(Row(picture, 340, 200, 500), "b15 w5 k200 w5 b75");
  EXPECT_EQ(Row(picture, 250, 200, 500), "b15 w210 b75");

  // The annex widens the arena to 450 and the first circle to 210, and no frame is drawn where
  // shapes overlap. The cover at 300 cuts a hole from 280 to 320 with its frame outside the hole.
  // The cover at 480 touches no board and leaves no trace.
  auto& annex = Battle_CreateBoardRect({420, 300, 20, 20, 30, 30});
  Battle_CreateBoardCircle({.x = 220, .y = 300, .radius = 10});
  Battle_CreateBoardCircle({.x = 300, .y = 300, .radius = 20, .cover = true});
  Battle_CreateBoardCircle({.x = 480, .y = 300, .radius = 10, .cover = true});
  EXPECT_EQ(Row(game.Capture(), 300, 200, 500), "b5 w5 g65 w5 b40 w5 g125 w5 b45");

  annex.Destroy();
  // Depth -1 sorts this box behind the cover, so it opens part of the hole again: the blue run
  // shrinks to 280 to 305, and the box's own frame follows before the green at 310.
  Battle_CreateBoardRect({320, 300, 5, 5, 10, 10}).board_depth = -1;
  EXPECT_EQ(Row(game.Capture(), 300, 200, 500), "b5 w5 g65 w5 b25 w5 g110 w5 b75");
}

TEST(Arena, ASingleBoxLooksJustAsItDoesAmongOtherShapes) {
  TestGame game({.render = true});
  auto& arena = Instance_Create<battle_board>();
  Instance_Create<painter>();
  // At half opacity, a pixel painted twice would differ from one painted once.
  arena.alpha_bg = arena.alpha_frame = 0.5;
  const std::pair<double, double> cases[] = {{100.5, 0}, {40.3, 90}, {318, 180}, {100, 30}};
  for (const auto& [left, angle] : cases) {
    arena.left = left;
    arena.angle = angle;
    const Image alone = game.Capture();
    // Even with its frame this circle stays off the screen, so it adds a second shape to the arena
    // but no pixel.
    auto& unseen = Battle_CreateBoardCircle({.x = -100, .y = -100, .radius = 10});
    EXPECT_TRUE(game.Capture().pixels == alone.pixels) << left << " at " << angle;
    unseen.Destroy();
  }
}

}  // namespace
}  // namespace mossgloom
