/*
 * Builds the shapes that are made of many bones, which are rings, arrows, wire solids and walls,
 * and checks where their bones stand and that these go away together with the shape. The shape is
 * driven through its own fields or arguments, and the results are read from the bones it holds or
 * from the total bone count. Walls are followed along a timeline from warning to retreat.
 * Destroying a single bone by hand checks that a shape copes with a gap in its list.
 */
#include "battle/bullets/bone_box.h"
#include "battle/bullets/bullet_range.h"
#include "battle/links.h"
#include "core/screen/fader.h"

namespace mossgloom {
namespace {

using testing::DoubleNear;

TEST(BoneRing, CarriesItsBonesRoundATurnedEllipse) {
  BulletRange game;
  BoneCircleArgs args{
      .number = 12, .size = 90, .x = 200, .y = 200, .h = 100, .v = 50, .rot = 30, .ex = 5};
  auto& radial = Makebonecircle(args);
  args.enable = 2.5;
  auto& fixed = Makebonecircle(args);
  game.Run(3);
  ASSERT_EQ(radial.bone.size(), 12u);
  // The first bone lies 50 from the centre, by v, and the one a quarter round lies 100 below it,
  // by h, since the ellipse stands upright.
  EXPECT_THAT(*radial.bone[0], IsAt(150, 200));
  EXPECT_THAT(*radial.bone[3], IsAt(200, 300));
  // This bone points away from the centre, at 180 degrees, plus ex. With enable at 2.5 the angle
  // goes by the bone's index instead, so the fourth has 3 * 30 + 5 = 95 wherever the ring has
  // carried it.
  EXPECT_THAT(radial.bone[0]->angle, DoubleNear(185, 1e-6));
  EXPECT_THAT(*fixed.bone[0], IsAt(150, 200));
  EXPECT_THAT(fixed.bone[0]->angle, DoubleNear(5, 1e-6));
  EXPECT_THAT(fixed.bone[3]->angle, DoubleNear(95, 1e-6));
}

TEST(BoneRing, DriftsWidensAndGrowsByItsRates) {
  BulletRange game;
  auto& ring = Makebonecircle({.number = 4,
                               .xxx = 1,
                               .yyy = 2,
                               .xxxs = 3,
                               .yyys = 4,
                               .xs = 5,
                               .ys = 6,
                               .xss = 7,
                               .yss = 8,
                               .cs = 9,
                               .css = 10});
  game.Run(2);
  // The ring must skip the lost bone in later frames and keep the others at their own indices.
  ring.bone[2].Destroy();
  game.Run();
  // Three frames hold two moves, and a rate is raised after it is used. The centre goes by xs and
  // ys to (5 + 12, 6 + 14), the half-widths by xxx and yyy to 1 + 4 and 2 + 6, and the length to 9
  // + 19.
  EXPECT_THAT(*ring.bone[0], IsAt(17 + 5, 20));
  EXPECT_THAT(*ring.bone[1], IsAt(17, 20 - 8));
  EXPECT_EQ(ring.bone[0]->length, 28);
}

TEST(BoneRing, TakesItsBonesWithItHoweverItEnds) {
  for (const auto end : std::initializer_list<void (*)(bone_circle&)>{
           [](bone_circle& ring) { ring.shanchu = 1; },
           [](bone_circle& ring) { ring.length = -9.5; },
           [](bone_circle&) { The<fader>().alpha = 1; },
           [](bone_circle&) {
             Service<BattleLinks>().enemy_removes_rings = [] { return true; };
           }}) {
    BulletRange game;
    auto& ring = Makebonecircle({.number = 5, .l = -9});
    // A length of -9 still keeps the ring alive, whereas -9.5 ends it.
    game.Run(2);
    ASSERT_EQ(BoneCount(), 5);
    end(ring);
    game.Run();
    EXPECT_FALSE(Instance_Exists<battle_bullet>());
  }
}

TEST(BoneArrow, HasItsShapeFromTheFirstFrameAndHurtsByItsBones) {
  BulletRange game;
  game.InStep([] {
    Battle_MakeBoneArrow(
        {.x = 280, .y = 320, .length = 40, .hspeed = 4, .angle = 180, .duration = 30});
  });
  std::vector<std::array<double, 2>> shapes;
  for (auto& bone : Instance_All<battle_bullet_bone>()) {
    shapes.push_back({bone.length, bone.image.angle});
  }
  // A shaft of full length comes first, then two barbs of half its length, turned 30 degrees to
  // either side.
  EXPECT_EQ(shapes, (decltype(shapes){{40, 180}, {20, 210}, {20, 150}}));
  EXPECT_EQ(game.KarmaIn(9), 0);
  // The 9 frames before and these 21 make up the duration of 30, so the bones are gone right
  // afterwards.
  EXPECT_GT(game.KarmaIn(21), 0);
  EXPECT_EQ(BoneCount(), 0);
}

TEST(BoneSolid, HasABoneForEachEdge) {
  BulletRange game;
  for (const auto& [shape, edges] : {std::pair{SolidShape::Cube, 12},
                                     {SolidShape::Tetrahedron, 6},
                                     {SolidShape::DoublePyramid, 8},
                                     {SolidShape::Dodecahedron, 30},
                                     {SolidShape::Icosahedron, 30}}) {
    Battle_MakeBone3D({.shape = shape, .duration = 3});
    game.Run();
    EXPECT_EQ(BoneCount(), edges);
    // One edge is lost before the duration is over, and the solid must still remove the others at
    // its end.
    The<battle_bullet_bone>().Destroy();
    game.Run(2);
    EXPECT_EQ(BoneCount(), 0);
  }
}

TEST(BoneSolid, ACubeSeenFromTheFrontIsASquareAndTurnsAboutEachAxisInOrder) {
  BulletRange game;
  auto& cube = Battle_MakeBone3D(
      {._x = 100, ._y = 100, .scale_x = 20, .scale_y = 20, .scale_z = 20, .gap = 15});
  game.Run();
  std::vector<double> lengths;
  for (const auto& edge : cube.edge_list) lengths.push_back(edge.bone->length);
  // The four edges that run in depth are seen end on and have no length. The other eight lie on
  // the sides of the square.
  EXPECT_THAT(lengths, testing::ElementsAre(0, 27, 27, 27, 27, 0, 27, 27, 0, 27, 27, 0));
  EXPECT_THAT(*cube.edge_list[1].bone, IsAt(120, 100));

  // Unequal sizes show which axis a coordinate came from: after one frame of quarter turns 40 and
  // 20 have changed places and 30 is still in the middle. Another order of turns would give other
  // values or signs.
  cube.scaley = 30;
  cube.scalez = 40;
  cube.angxs = cube.angys = cube.angzs = 90;
  game.Run();
  EXPECT_TRUE(Near(cube.vert_list_draw[0].Distance({40, 30, -20}), 0));
}

TEST(BoneSolid, ShowsInsideTheBoardWhenItIsNotOut) {
  BulletRange game(true);
  Battle_MakeBone3D({._x = 320,
                     ._y = 320,
                     .scale_x = 40,
                     .scale_y = 40,
                     .scale_z = 150,
                     .type = BulletType::Green});
  const Image picture = game.Capture();
  const int scale = picture.size.width / kScreenSize.width;
  // The cube's right side stands at 320 + 40, inside the board's edge at 385.
  EXPECT_EQ(picture.At(360 * scale, 320 * scale).ToColor(), kGreen);
}

TEST(BoneWall, WarnsRisesShakesAndGoesBack) {
  BulletRange game;
  BoneWall wall;
  game.InStep([&] { wall = Battle_MakeBoneWallBottom({.delay = 5, .height = 65, .stay = 10}); });
  // The first entry is empty once the wall has been made, and the bones start at index 1.
  ASSERT_EQ(wall.size(), 1 + 14u);
  EXPECT_FALSE(wall[0]);
  EXPECT_EQ(game.Played(snd_exclamation), 1);
  const auto bone = wall[1];
  constexpr double kX = 252, kHidden = 422.5, kRisen = kHidden - 65;

  EXPECT_EQ(game.RunUntil([] { return !Instance_Exists<bone_box>(); }), 5);
  EXPECT_EQ(game.Played(snd_bone_out), 1);
  EXPECT_THAT(*bone, IsAt(kX, kHidden));
  // Frames count from the wall's making: the warning ends at 5, the bones are up by 13, shake 2
  // pixels sideways at 14, stand still at 31, are hidden again at 39 and gone at 44.
  game.Run(13 - 5);
  EXPECT_EQ(bone->y, kRisen);
  game.Run();
  EXPECT_EQ(std::abs(bone->x - kX), 2);
  game.Run(31 - 14);
  EXPECT_THAT(*bone, IsAt(kX, kRisen));
  game.Run(39 - 31);
  EXPECT_THAT(*bone, IsAt(kX, kHidden));
  EXPECT_EQ(game.RunUntil([] { return BoneCount() == 0; }), 44 - 39);
}

TEST(BoneWall, RisesFromEachSideAlsoOfATurnedArena) {
  struct Case {
    BoneWall (*make)(const BoneWallArgs&);
    Vec2 risen;  ///< the first bone, from the centre
  };
  BulletRange game;
  The<battle_board>().angle = 90;
  for (const auto [make, risen] : {Case{Battle_MakeBoneWallBottom, {-68, 55}},
                                   {Battle_MakeBoneWallTop, {-68, -55}},
                                   {Battle_MakeBoneWallLeft, {-55, -65}},
                                   {Battle_MakeBoneWallRight, {55, -65}}}) {
    const BoneWall fixed = make({.height = 30, .stay = kStayForever});
    const BoneWall following = make({.height = 30, .stay = kStayForever, .follow = true});
    game.Run(60);
    EXPECT_THAT(*fixed[1], IsAt(320 + risen.x, 320 + risen.y));
    // A quarter turn takes an offset (x, y) to (y, -x), so the bottom wall's (-68, 55) becomes
    // (55, 68). The fixed wall ignores the board's angle.
    EXPECT_THAT(*following[1], IsAt(320 + risen.y, 320 - risen.x));
  }
}

TEST(BoneWall, WarningsFlashAndOutliveTheTurn) {
  BulletRange game;
  Battle_MakeBoneWallLeft({.delay = 30});
  Battle_MakeBoneWallRound({.delay = 30});
  // Ending the turn must leave the warnings running, or the lookups below would find nothing.
  Battle_EndTurn();
  const auto colors_after = [&](int frames) {
    game.Run(frames);
    return std::pair{The<bone_box>().color, The<bone_box_round>().color};
  };
  EXPECT_EQ(colors_after(4), std::pair(kRed, kRed));
  // The round warning changes colour at frame 5, while the straight one is still red then and has
  // changed by 10.
  EXPECT_EQ(colors_after(1), std::pair(kRed, kYellow));
  EXPECT_EQ(colors_after(5), std::pair(kYellow, kRed));
  EXPECT_EQ(colors_after(5), std::pair(kRed, kYellow));
}

TEST(BoneWall, TheRoundOneLeavesItsGapFreeAndSkipsTheWarningForANegativeDelay) {
  BulletRange game;
  auto& ring = Battle_MakeBoneWallRound({.rotation = 2, .gap = 20, .delay = -10, .stay = 40});
  game.Run();
  EXPECT_EQ(BoneCount(), 12);
  EXPECT_FALSE(Instance_Exists<bone_box_round>());
  game.Run(9);
  // The negative delay shows no warning but still holds the bones back, at length 0, for 10
  // frames.
  EXPECT_EQ(ring.length, 0);
  EXPECT_EQ(game.KarmaIn(16), 0);
  EXPECT_EQ(ring.length, 210);
  // The soul stood in the free middle while the bones were fully out. 30 pixels to the side is
  // beyond the gap of 20.
  The<battle_soul>().x += 30;
  EXPECT_GT(game.KarmaIn(20), 0);
  game.Run(16);
  EXPECT_EQ(ring.length, 0);
}

}  // namespace
}  // namespace mossgloom
