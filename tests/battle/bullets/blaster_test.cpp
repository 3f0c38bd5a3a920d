/*
 * Flies one blaster at a soul that stands still at (320, 320) and checks it frame by frame:
 * arrival, beam, recoil, fade and end. Time is measured by running the range forward, so the
 * expectations depend on their order, and the sums in them are frame numbers counted from the
 * blaster's making. Damage is read as the karma ticks asked for in a stretch of frames.
 */
#include "battle/bullets/bullet_range.h"
#include "runtime/sound.h"

namespace mossgloom {
namespace {

/// Fires straight down through the soul, at frame 79.
battle_bullet_vorn& MakeBlaster(BulletType type = BulletType::White) {
  return Battle_MakeVORN({.x = 100,
                          .y = -100,
                          .x_target = 320,
                          .y_target = 180,
                          .angle = 270,
                          .angle_target = 270,
                          .scale_x = 2,
                          .scale_y = 1,
                          .type = type});
}

TEST(Blaster, FliesInFiresFadesAndLeavesOnItsFrames) {
  BulletRange game;
  const Handle blaster = MakeBlaster();
  EXPECT_EQ(blaster->angle_start, 145);
  game.Run(35);
  EXPECT_THAT(*blaster, IsAt(320, 180));
  EXPECT_EQ(blaster->image.angle, 270);

  EXPECT_EQ(game.RunUntil([&] { return blaster->_inst.Get(); }), 79 - 35);
  EXPECT_THAT(*blaster->_inst, IsAt(320, 180 + 16));
  EXPECT_EQ(game.window.rumble, (Vec2{0.5, 0.5}));
  EXPECT_EQ(game.KarmaIn(5), 0);
  EXPECT_THAT(*blaster, IsAt(320, 180 - 1 - 2 - 3 - 4));
  EXPECT_EQ(blaster->image.frame, 3);
  // The beam appears in frame 79, costs nothing in frames 80 to 84 and one tick a frame from 85 to
  // 89.
  EXPECT_EQ(game.KarmaIn(5), 5);
  EXPECT_EQ(game.window.rumble, Vec2{});

  EXPECT_EQ(game.KarmaIn(105 - 89), 16);
  EXPECT_EQ(blaster->_beam_alpha, 1);
  EXPECT_EQ(game.KarmaIn(5), 5);
  // The beam still hurts through frames 106 to 110 as it starts to fade, then costs nothing from
  // 111 to 119.
  EXPECT_EQ(game.KarmaIn(9), 0) << "a faint beam is harmless";
  EXPECT_TRUE(blaster);
  game.Run();
  EXPECT_FALSE(Instance_Exists<battle_bullet>());
}

TEST(Blaster, ItsBeamHitsByItsColour) {
  for (const auto& [type, ticks] : {std::pair{BulletType::Blue, 0},
                                    {BulletType::Orange, 6},
                                    {BulletType::Yellow, 1},
                                    {BulletType::HiddenOrange, 0}}) {
    BulletRange game;
    const Handle blaster = MakeBlaster(type);
    // A white beam would cost 6 ticks here, in frames 85 to 90. Yellow stops after its first hit
    // because the beam itself is gone.
    EXPECT_EQ(game.KarmaIn(90), ticks);
    EXPECT_EQ(static_cast<bool>(blaster->_inst), type != BulletType::Yellow);
  }
}

TEST(Blaster, AVolleyIsNoLouderThanOneAndEndsWithTheTurn) {
  BulletRange game;
  for (int i = 0; i < 4; ++i) MakeBlaster();
  game.Run();
  EXPECT_EQ(Sound_CountVoices(snd_vorn_charge), 1);
  game.Run(80);
  EXPECT_EQ(Sound_CountVoices(snd_vorn_release), 2);
  // The turn ends while beams are out, so the rumble has to be stopped along with them.
  Battle_EndTurn();
  EXPECT_FALSE(Instance_Exists<battle_bullet>());
  EXPECT_EQ(game.window.rumble, Vec2{});
}

TEST(Blaster, AFollowerAimsAndBacksOffInTheArenasFrame) {
  BulletRange game;
  The<battle_board>().angle = 90;
  auto& blaster = MakeBlaster();
  blaster.follow = blaster.follow_board = true;
  game.Run(85);
  // The target lies 140 above the centre. A quarter turn of the board takes it 140 to the left, to
  // x 180, and the recoil of 10 goes left as well.
  EXPECT_THAT(blaster, IsAt(180 - 10, 320));
  EXPECT_EQ(blaster.image.angle, 360);
  EXPECT_EQ(game.KarmaIn(1), 1);
}

}  // namespace
}  // namespace mossgloom
