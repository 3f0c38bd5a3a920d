/*
 * Follows a homing arrow to its end: a hit on the soul, the end of its range, or the shield. Each
 * test holds the arrow by a Handle, which turns false once the arrow is gone, and reads HP,
 * invincibility or sounds to tell how it ended.
 */
#include "battle/bullets/battle_bullet_arrow.h"
#include "battle/bullets/bullet_range.h"
#include "battle/souls/battle_soul_green.h"
#include "core/player/player.h"

namespace mossgloom {
namespace {

TEST(HomingArrow, ComesStraightInOrSwingsRoundAndCostsOneHp) {
  for (const auto& [type, side] : {std::pair{BulletType::White, 1}, {BulletType::Blue, -1}}) {
    BulletRange game;
    const double hp = Player_GetHp();
    const Handle arrow = Instance_Create<battle_bullet_arrow>(320, 320);
    arrow->type = type;
    // Both types are still on the side they came from. By frame 200 the white one is at 420 and
    // the blue one has swung round to 220.
    game.Run(139);
    EXPECT_THAT(*arrow, IsAt(320 + 222, 320));
    game.Run(61);
    EXPECT_THAT(*arrow, IsAt(320 + side * 100, 320));
    game.Run(50);
    EXPECT_FALSE(arrow);
    EXPECT_EQ(Player_GetHp(), hp - 1);
    EXPECT_GT(The<battle_soul>()._inv, 0);
  }
}

TEST(HomingArrow, PassesAnInvincibleSoulAndEndsAtItsRange) {
  BulletRange game;
  // Lasts longer than the flight, so the soul cannot be what ends the arrow.
  The<battle_soul>()._inv = 1000;
  const Handle arrow = Instance_Create<battle_bullet_arrow>();
  arrow->_speed = 10;
  EXPECT_EQ(game.RunUntil([&] { return !arrow; }), 101);
}

TEST(HomingArrow, IsStoppedByTheShieldWhichFlashes) {
  BulletRange game;
  Battle_SetSoul<battle_soul_green>();
  game.Hold(kKeyLeft);
  const Handle arrow = Instance_Create<battle_bullet_arrow>();
  arrow->_direction = 180;
  const double hp = Player_GetHp();
  game.RunUntil([&] { return !arrow; });
  EXPECT_EQ(Player_GetHp(), hp);
  EXPECT_EQ(game.Played(snd_ding), 1);
  EXPECT_EQ(game.RunUntil([] { return The<soul_block>().image.frame == 0; }), 5);
}

}  // namespace
}  // namespace mossgloom
