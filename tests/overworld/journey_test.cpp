// The overworld's rooms, played from end to end.
#include "battle/encounters/encounter.h"
#include "core/mobilekey.h"
#include "core/screen/camera.h"
#include "overworld/characters/char_sign.h"
#include "overworld/overworld_game.h"
#include "overworld/triggers/passages.h"

namespace mossgloom {
namespace {

class Journey : public testing::Test {
 protected:
  // RunUntil gives -1 when 600 frames were not enough. A failed ASSERT ends only this helper and
  // not the test that called it, so a test that cannot go on in the wrong room has to check the
  // room again.
  void AwaitRoom(RoomId room) {
    ASSERT_NE(game.RunUntil([=] { return Room_Current() == room; }, 600), -1) << Room_Name(room);
    game.Skip(30);
  }

  void WalkIntoPassage(int key, RoomId room) {
    // The key is let go as soon as the passage takes control from the player, so that it does not
    // walk on at the other side.
    game.HoldUntil(key, [] { return !Player().IsMoveable(); });
    // A passage may lead to another place in the same room. AwaitRoom would then be satisfied at
    // once, so these frames give the passage time to move the player.
    game.Skip(21);
    AwaitRoom(room);
  }

  /// Walks up to whatever stands above, and hears it out.
  std::string TalkUpwards() {
    game.Hold(kKeyUp);
    game.Skip(40);
    game.Release(kKeyUp);
    game.Tap('Z');
    return game.ReadDialog();
  }

  std::string UseMenu(std::initializer_list<int> keys) {
    game.Tap('C');
    game.Tap(keys);
    return game.ReadDialog();
  }

  void PassTheSplash() {
    game.Skip(5);
    game.Tap('Z');
    AwaitRoom(room_menu);
  }

  OverworldGame game{{.empty_room = false}};
};

// One long playthrough, in which what is used, stored, bought, sold and worn adds up to the lists
// checked at the end. A step that is changed or moved changes what the later menu keys pick.
TEST_F(Journey, FromTheTitleThroughEverythingToASaveAndBack) {
  PassTheSplash();
  game.Tap({kKeyDown, 'Z'});
  AwaitRoom(room_settings);
  game.WalkThrough({{246, 190}});
  EXPECT_THAT(TalkUpwards(), HasSubstr("Arrowkeys:walk"));
  game.WalkThrough({{200, 100}});
  WalkIntoPassage(kKeyUp, room_area_0);

  game.WalkThrough({{280, 232}, {160, 160}});
  EXPECT_THAT(TalkUpwards(), HasSubstr("shop"));
  game.WalkThrough({{160, 232}, {196, 232}});
  EXPECT_THAT(TalkUpwards(), HasSubstr("Hello."));

  EXPECT_THAT(UseMenu({'Z', kKeyDown, 'Z', 'Z'}), HasSubstr("90"));
  EXPECT_THAT(UseMenu({'Z', 'Z', kKeyRight, 'Z'}), HasSubstr("fragrant"));
  EXPECT_THAT(UseMenu({'Z', 'Z', kKeyRight, kKeyRight, 'Z'}), HasSubstr("烟"));
  game.Tap({'C', kKeyDown, 'Z'});
  EXPECT_THAT(Shown(), HasSubstr("WEAPON:Stick"));
  game.Tap({'X', 'X'});
  EXPECT_THAT(UseMenu({kKeyDown, kKeyDown, 'Z', 'Z'}), HasSubstr("Nobodypickedup."));

  game.WalkThrough({{196, 232}, {326, 232}});
  TalkUpwards();
  // TalkUpwards has already confirmed the box's question. Z now stores an item, the mexicantaco
  // that is found in the box at the end, and X closes the window.
  game.Tap({'Z', 'X'});

  game.WalkThrough({{326, 232}, {440, 232}});
  WalkIntoPassage(kKeyDown, room_shop);
  // Buys the ribbon and a stick, and sells the stick.
  game.Tap({'Z', kKeyUp, kKeyUp, 'Z', 'Z', kKeyUp, kKeyUp, 'Z', 'Z', 'X'});
  // A down in the sell grid moves two slots, so three of them go from 0 to 6. There lies the
  // stick, behind five older items and the ribbon in slot 5.
  game.Tap({kKeyDown, 'Z', kKeyDown, kKeyDown, kKeyDown, 'Z', 'Z', 'X'});
  game.Tap({kKeyDown, 'Z', 'Z'});
  EXPECT_THAT(game.ReadSpeech(), HasSubstr("awa"));
  game.Tap({'X', kKeyDown, 'Z'});
  game.ReadSpeech();
  AwaitRoom(room_area_0);
  EXPECT_EQ(Player().x, 440);
  EXPECT_NEAR(Player().y, 275, 3);
  // Five downs reach slot 5, the ribbon. Wearing it leaves the bandage in its slot, as the list at
  // the end shows.
  UseMenu({'Z', kKeyDown, kKeyDown, kKeyDown, kKeyDown, kKeyDown, 'Z', 'Z'});

  game.WalkThrough({{440, 244}, {110, 244}});
  WalkIntoPassage(kKeyDown, room_area_0);
  // The room is the same as before, so only the position tells that the passage was taken.
  EXPECT_EQ(Player().Position(), (Vec2{450, 132}));
  game.WalkThrough({{450, 232}, {280, 232}});
  EXPECT_THAT(TalkUpwards(), HasSubstr("DETERMINATION."));
  game.Tap('Z');
  EXPECT_THAT(Shown(), HasSubstr("FileSaved."));

  game.Tap(kKeyF2);
  PassTheSplash();
  game.Tap('Z');
  AwaitRoom(room_area_0);
  EXPECT_THAT(Items(), ElementsAre("mexicancorntortilla", "granules", "hamburger", "hamburgers",
                                   "noodles", "bandage"));
  EXPECT_THAT(Item_GetInventoryBoxes(0).GetRawArray(), ElementsAre("mexicantaco"));
  EXPECT_EQ(Player_GetItemArmor(), "faded_ribbon");
  EXPECT_EQ(Player_GetGold(), 115);

  WalkIntoPassage(kKeyDown, room_settings);
  WalkIntoPassage(kKeyDown, room_menu);
  EXPECT_THAT(game.window.messages, IsEmpty());
}

TEST_F(Journey, AKeyHeldIntoTheShopDoesNotLeadBackInButANewStepDoes) {
  game.GoTo(room_area_0);
  game.WalkThrough({{440, 232}});
  // The second time, the entrance turns the player to face up on the way back.
  for (const Facing facing : {Facing::Down, Facing::Up}) {
    // With 90 the player is turned to face up, while -1 keeps the way the player faced on
    // entering, which is down.
    The<trigger_shop>().player_dir = facing == Facing::Up ? 90 : -1;
    game.HoldUntil(kKeyDown, [] { return Room_Current() == room_shop; });
    game.Tap({kKeyUp, 'Z'});
    game.ReadSpeech();
    AwaitRoom(room_area_0);
    // AwaitRoom has let 30 more frames pass, so still being here shows that the entrance did not
    // fire again by itself. The next round needs a new press of down to enter.
    ASSERT_EQ(Room_Current(), room_area_0);
    EXPECT_TRUE(Player().IsMoveable());
    EXPECT_EQ(Player().dir, facing);
  }
}

TEST_F(Journey, ABattleComesBackToTheRoomAsItWasLeft) {
  game.GoTo(room_area_0);
  game.WalkThrough({{380, 220}});
  const Vec2 left_at = Player().Position();
  ASSERT_EQ(Player().dir, Facing::Up);
  // Tolv is moved before the battle, so finding him at 150 afterwards shows that the room was kept
  // and not built anew.
  The<char_tolv>().x = 150;
  Encounter_Set(1, {});
  Encounter_Start(1);
  game.Run(10);
  EXPECT_EQ(Room_Current(), room_area_0);
  EXPECT_FALSE(Player().IsMoveable());

  ASSERT_NE(game.RunUntil([] { return Room_Current() == room_battle; }, 300), -1);
  Battle_End();
  AwaitRoom(room_area_0);
  EXPECT_EQ(Player().Position(), left_at);
  EXPECT_EQ(Player().dir, Facing::Up);
  EXPECT_TRUE(Player().IsMoveable());
  EXPECT_EQ(The<char_tolv>().x, 150);
  EXPECT_EQ(The<camera>().scale_x, 2);
}

TEST_F(Journey, OneFingerWalksIntoTheShopBuysAndLeaves) {
  constexpr Vec2 kUp{140, 300}, kDown{140, 420}, kConfirm{600, 430}, kCancel{520, 430};
  const auto touch = [&](std::initializer_list<Vec2> spots, int frames = 2) {
    for (const Vec2 spot : spots) {
      game.window.SendTouch(0, true, spot);
      game.Skip(frames);
      game.window.SendTouch(0, false, spot);
      game.Skip(2);
    }
  };
  game.GoTo(room_area_0);
  Player().SetPosition({440, 232});
  // A free slot and plenty of gold, so that the purchase is refused for neither reason.
  Item_GetInventoryItems().Remove(0);
  Player_SetGold(2000);

  // Up to 35 strides of 2 cover 70, enough to get from 232 to the entrance near 275.
  touch({kDown}, 35);
  AwaitRoom(room_shop);
  // Three confirms open the buy list, pick its first item and answer yes. Cancel returns to the
  // menu, where up goes round to Exit.
  touch({kConfirm, kConfirm, kConfirm, kCancel, kUp, kConfirm});
  EXPECT_EQ(Items().back(), "toy_knife");
  game.Skip(60);
  touch({kConfirm});
  AwaitRoom(room_area_0);
  EXPECT_EQ(Room_Current(), room_area_0);
  EXPECT_TRUE(Player().IsMoveable());
}

TEST_F(Journey, EveryRoomOffersTouchKeys) {
  for (const RoomId room : {room_settings, room_area_0, room_shop}) {
    game.GoTo(room);
    EXPECT_TRUE(Instance_Exists<mobilekey_on_touch>()) << Room_Name(room);
  }
}

}  // namespace
}  // namespace mossgloom
