// The geometry of the board shapes, their registry, and confinement to them.
#include <gmock/gmock.h>

#include "battle/boards/battle_board_roundrect.h"
#include "battle/boards/confinement.h"
#include "support/near.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Clockwise on the screen, where y grows downwards. The inner corner is (50, 50).
const std::vector<Vec2> kLetterL{{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
// The soul's left, right, top and bottom points, in the order in which the rules of confinement
// take them.
constexpr Probes kSoulProbes{{{-8, 0}, {8, 0}, {0, -8}, {0, 8}}};

// The vertices are relative to the board's own position, which comes from `args`.
battle_board_points& MakePolygon(Polygon vertices, const BoardPointsArgs& args = {}) {
  auto& board = Battle_CreateBoardPoints(args);
  for (const Vec2 vertex : vertices) Battle_AddBoardVertex(board, vertex.x, vertex.y);
  return board;
}

battle_board_points& MakeBox(const Rect& box, bool cover = false) {
  return MakePolygon(box.Corners(), {.cover = cover});
}

TEST(Polygon, AConcaveOneGetsAMitredOutlineAndIsCutIntoTriangles) {
  TestGame game;
  const auto& board = MakePolygon(kLetterL);
  // Each edge moves out by 5 pixels, so the inner corner goes from (50, 50) to (55, 55), into the
  // notch.
  EXPECT_THAT(board.listVertex_Outline, ElementsAre(IsAt(-5, -5), IsAt(105, -5), IsAt(105, 55),
                                                    IsAt(55, 55), IsAt(55, 105), IsAt(-5, 105)));
  // Six vertices give four triangles, written as indices into the vertex list.
  EXPECT_EQ(board.listDivideIndex,
            (std::vector<Triangle>{{1, 0, 2}, {2, 0, 3}, {0, 3, 5}, {3, 4, 5}}));
  EXPECT_EQ(board.iloop(-1), 5);

  // The winding decides which side is out: listed the other way round, the outline shrinks, and
  // the corner (0, 0) goes to (5, 5) instead of (-5, -5).
  const std::vector<Vec2> counterclockwise(kLetterL.rbegin(), kLetterL.rend());
  EXPECT_THAT(MakePolygon(counterclockwise).listVertex_Outline.back(), IsAt(5, 5));
}

TEST(Polygon, ContainsItsInsideAndAllSidesButTheRight) {
  const std::array box = Rect{37, 255, 603, 385}.Corners();
  // The points tried against the diamond are level with its corners, where a crossing is easily
  // counted twice or missed.
  const std::vector<Vec2> diamond{{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
  const struct {
    Polygon polygon;
    Vec2 point;
    bool inside;
  } cases[] = {
      {box, {37, 320}, true},     {box, {320, 255}, true},     {box, {320, 385}, true},
      {box, {603, 320}, false},   {box, {320, 385.01}, false}, {kLetterL, {75, 75}, false},
      {kLetterL, {25, 50}, true}, {kLetterL, {25, 75}, true},  {diamond, {0, 0}, true},
      {diamond, {-11, 0}, false}, {diamond, {-5, -10}, false}, {diamond, {5, 10}, false},
  };
  for (const auto& [polygon, point, inside] : cases) {
    EXPECT_EQ(Polygon_Contains(polygon, point), inside) << point.x << ", " << point.y;
  }
}

TEST(Polygon, LimitsToTheNearestPointOfItsTurnedBoundary) {
  TestGame game;
  // The box covers x from 60 to 140 and y from 90 to 110. The point (65, 95) is 5 away from both
  // the left and the top edge, and the left one, which joins the last vertex to the first, wins.
  auto& board = MakePolygon(Rect{-40, -10, 40, 10}.Corners(), {.x = 100, .y = 100});
  EXPECT_THAT(board.limit({150, 120}), IsAt(140, 110));
  EXPECT_THAT(board.limit({110, 50}), IsAt(110, 90));
  EXPECT_THAT(board.limit({65, 95}), IsAt(60, 95)) << "the closing edge wins a tie";

  // The quarter turn swaps the extents: x now runs from 90 to 110 and y from 60 to 140.
  board.angle = 90;
  EXPECT_TRUE(board.contains({100, 135}));
  EXPECT_THAT(board.limit({135, 100}), IsAt(110, 100));
  // A cover counts its 5 pixel frame as part of itself, which moves the limit from 110 to 115.
  board.cover = true;
  EXPECT_TRUE(board.contains({114, 100}));
  EXPECT_THAT(board.limit({135, 100}), IsAt(115, 100));
}

TEST(Ellipse, LimitsAlongTheRayFromItsCentre) {
  TestGame game;
  auto& board = Battle_CreateBoardEllipse({.x = 320, .y = 320, .radius_x = 60, .radius_y = 30});
  EXPECT_THAT(board.limit({320, 200}), IsAt(320, 290));
  EXPECT_THAT(board.limit({400, 320}), IsAt(380, 320));
  // (72/60)² + (48/30)² = 1.44 + 2.56 = 4, so the point is twice as far out as the edge and comes
  // back to half its offset, (36, 24).
  EXPECT_THAT(board.limit({320 + 72, 320 + 48}), IsAt(320 + 36, 320 + 24));
  EXPECT_TRUE(board.contains({380, 320}));
  EXPECT_FALSE(board.contains({370, 345}));

  // `rotate` is added to the angle in each frame, so one frame turns the board by 45 degrees. Both
  // points are about 56.6 from the centre: the first lies along the long radius of 60, the second
  // along the short one of 30.
  board.rotate = 45;
  game.Run();
  EXPECT_TRUE(board.contains({360, 280}));
  EXPECT_FALSE(board.contains({360, 360}));

  EXPECT_TRUE(Battle_CreateBoardCircle({.radius = 20, .cover = true}).contains({24, 0}));
  EXPECT_FALSE(Battle_CreateBoardCircle({.radius = 20}).contains({24, 0}));
}

TEST(BoardShapes, DegenerateOnesHoldNothingAndLimitToTheirBoundary) {
  TestGame game;
  // The centre itself has no ray to follow, so the limit is the point straight above it.
  EXPECT_THAT(Battle_CreateBoardCircle({.radius = 20}).limit({0, 0}), IsAt(0, -20));
  const auto& dot = Battle_CreateBoardCircle({.x = 5, .y = 5});
  EXPECT_FALSE(dot.contains({50, 50}));
  EXPECT_THAT(dot.limit({50, 50}), IsAt(5, 5));

  // With no vertex the point comes back unchanged; with one, the answer is that vertex, here at 10
  // + 1 = 11.
  EXPECT_THAT(MakePolygon({}).limit({7, 8}), IsAt(7, 8));
  EXPECT_THAT(MakePolygon(std::array{Vec2{1, 2}}, {.x = 10}).limit({7, 8}), IsAt(11, 2));
  const auto& flat = MakeBox({0, 0, 50, 0});
  EXPECT_FALSE(flat.contains({25, 0}));
  EXPECT_THAT(flat.limit({-9, 3}), IsAt(0, 0));
  // The outline turns back on itself at (9, 0), where an unbounded mitre would shoot off towards
  // infinity.
  for (const Vec2 vertex : Polygon_Outline(std::array<Vec2, 3>{{{0, 0}, {9, 0}, {5, 0}}}, 5)) {
    EXPECT_LT(Distance({}, vertex), 20);
  }
}

TEST(RoundedSquare, IsBuiltOverTwoFramesTurnsAndTakesItsPartsWithIt) {
  TestGame game;
  auto& square = Battle_CreateBoardRoundrect({.x = 200, .y = 200, .size = 100, .precision = 20});
  game.Run();
  ASSERT_EQ(boards_array().size(), 4U);
  EXPECT_NEAR(boards_array()[0]->x, 200 + 29.996 - 1, 0.001);
  EXPECT_NEAR(boards_array()[0]->y, 200 - 29.996 - 1, 0.001);
  game.Run();
  EXPECT_EQ(boards_array().size(), 6U);
  for (const Vec2 point : {Vec2{249, 200}, {200, 151}, {240, 240}}) {
    EXPECT_TRUE(Board_IsOpen(point));
  }
  // The first point is inside the square's sharp corner but beyond the rounded one, the second is
  // 8 pixels past the right side.
  EXPECT_FALSE(Board_IsOpen({248, 248}));
  EXPECT_FALSE(Board_IsOpen({258, 200}));

  // After 45 degrees a corner points to the right, and even rounded it reaches past 258.
  square.rotate = 45;
  game.Run();
  EXPECT_TRUE(Board_IsOpen({258, 200}));
  square.Destroy();
  EXPECT_THAT(boards_array(), IsEmpty());
}

TEST(Confinement, TheTwoRulesDifferOutsideACorner) {
  TestGame game;
  MakeBox({0, 0, 100, 100});
  // The soul's middle may be anywhere from 8 to 92. From (6, 95) the left probe asks for 2 pixels
  // and the bottom one for 3: CorrectInTurn applies both, while CorrectStaged keeps the longer
  // one. At equal length, as from (6, 94), the earlier one stays.
  const struct {
    Vec2 from, in_turn, staged;
  } cases[] = {
      {{50, 50}, {50, 50}, {50, 50}}, {{95, 50}, {92, 50}, {92, 50}},
      {{6, 95}, {8, 92}, {6, 92}},  // the later correction is the longer one
      {{5, 94}, {8, 94}, {8, 94}},  // the shorter one
      {{6, 94}, {8, 92}, {8, 94}},  // as long
  };
  for (const auto& [from, in_turn, staged] : cases) {
    const Confinement confinement(from, kSoulProbes);
    EXPECT_THAT(confinement.CorrectInTurn(from), IsAt(in_turn.x, in_turn.y));
    EXPECT_THAT(confinement.CorrectStaged(from), IsAt(staged.x, staged.y));
  }
}

TEST(Confinement, PushesOutOfACoverUnlessALaterBoardOpensItAgain) {
  TestGame game;
  const auto confine = [](Vec2 from) { return Confinement(from, kSoulProbes).CorrectInTurn(from); };
  MakeBox({100, 100, 140, 140}, /*cover=*/true);
  EXPECT_THAT(confine({500, 9}), IsAt(500, 9)) << "with no normal board nothing is pulled";

  MakeBox({0, 0, 300, 300});
  // The soul's right probe at 98 is within the cover, whose frame begins at 95, but the box made
  // after the cover opens that place again.
  EXPECT_THAT(confine({90, 120}), IsAt(90, 120));
  MakeBox({100, 100, 140, 140}, /*cover=*/true);
  // The new cover comes last and so wins: the right probe is pushed back to 95, the middle to 87.
  EXPECT_THAT(confine({90, 120}), IsAt(95 - 8, 120));
}

}  // namespace
}  // namespace mossgloom
