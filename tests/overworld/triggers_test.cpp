/*
 * Walks characters over triggers in a running game and checks what the triggers do to them.
 * Instances are placed by hand, game.Run() moves the game on, and the checks between runs follow
 * the order of events: a warp first holds the player, then darkens the screen, changes the room
 * and brightens again.
 */
#include "core/music.h"
#include "core/screen/fader.h"
#include "overworld/characters/char_sign.h"
#include "overworld/overworld_game.h"
#include "overworld/triggers/passages.h"

namespace mossgloom {
namespace {

class tripwire : public trigger {
  OBJECT_TYPE(tripwire, trigger);

 public:
  void OnTriggerEnter() override {
    Base::OnTriggerEnter();
    events += "enter ";
  }
  void OnTriggerLeave() override { events += "leave "; }

  std::string events;
};

TEST(Triggers, FireOnceAndOnlyForTheirUser) {
  OverworldGame game;
  game.AddPlayer();
  auto& wire = Instance_Create<tripwire>(90, 85);
  wire.user_char = 1;
  game.Run();
  EXPECT_EQ(wire.events, "");

  auto& tolv = Instance_Create<char_tolv>(0, 100);
  // The repeated 100 and 0 must report nothing new, and the return to 100 must not report a second
  // entry, so six steps leave one enter and one leave.
  for (const double x : {100, 100, 0, 0, 100, 0}) {
    tolv.x = x;
    game.Run();
  }
  EXPECT_EQ(wire.events, "enter leave ");
}

TEST(Triggers, AWarpFadesAndPutsThePlayerOnItsLandmark) {
  OverworldGame game;
  game.AddPlayer();
  BGM_Play(BGM_SLOT_ROOM, snp_1);
  auto& warp = Instance_Create<trigger_warp>(90, 85);
  warp.target_room = room_area_0;
  warp.target_landmark = 0;
  warp.player_dir = 90;
  warp.bgm_fade = true;
  game.Run();
  EXPECT_FALSE(Player().IsMoveable());

  game.Run(20);
  EXPECT_TRUE(The<fader>().IsOpaque());
  // The old room stays until the fader is opaque and gives way one run later, which hides the
  // change.
  EXPECT_EQ(Room_Current(), TestGame::EmptyRoom());
  game.Run();
  ASSERT_EQ(Room_Current(), room_area_0);
  EXPECT_EQ(Player().Position(), (Vec2{450, 132}));
  EXPECT_EQ(Player().dir, Facing::Up);
  EXPECT_TRUE(Player().IsMoveable());
  EXPECT_FALSE(BGM_IsPlaying(BGM_SLOT_ROOM));
  game.Run(20);
  EXPECT_NEAR(The<fader>().alpha, 0, 1e-9);

  // Reaching the same room without the warp must not reuse its landmark or direction.
  game.GoTo(room_area_0);
  EXPECT_EQ(Player().Position(), Player().start_position);
  EXPECT_EQ(Player().dir, Facing::Right);
}

TEST(Triggers, PassagesWithoutARoomLeaveThePlayerFree) {
  OverworldGame game;
  game.AddPlayer();
  Instance_Create<trigger_warp>(90, 85);
  Instance_Create<trigger_shop>(90, 85);
  game.Run(10);
  EXPECT_TRUE(game.Logged("Attempt to warp to non-existing room -1!"));
  EXPECT_TRUE(Player().IsMoveable());
  EXPECT_EQ(The<fader>().alpha, 0);
}

}  // namespace
}  // namespace mossgloom
