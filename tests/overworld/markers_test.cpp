/*
 * Puts marker objects into rooms and checks what they have set after a few frames: the room's
 * music, the view's width and the border.
 */
#include "overworld/markers.h"

#include <gmock/gmock.h>

#include "core/music.h"
#include "core/screen/border.h"
#include "runtime/view.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

TEST(Markers, MusicGoesOnFromRoomToRoomUntilOneNamesAnotherPiece) {
  TestGame game;
  for (const SoundId piece : {snp_1, snp_1, kNoSound, mus_1}) {
    game.GoTo(TestGame::EmptyRoom());
    Instance_Create<hint_bgm>().bgm = piece;
    game.Run(3);
  }
  // Of the four rooms only two start a sound: neither the repeated snp_1 nor kNoSound adds one.
  EXPECT_THAT(game.sounds, testing::ElementsAre(snp_1, mus_1));
  EXPECT_EQ(BGM_GetAudio(BGM_SLOT_ROOM), mus_1);
}

TEST(Markers, SetTheViewAndTheBorderBeforeTheFirstPicture) {
  TestGame game;
  Instance_Create<hint_half_size>();
  Instance_Create<hint_border>();
  game.Run();
  EXPECT_EQ(CurrentView().width, 320);
  EXPECT_EQ(Border_GetSprite(), kNoSprite) << "the splash's picture is taken away";

  Instance_Create<hint_border>().sprite = spr_border_simple;
  game.Run();
  EXPECT_EQ(Border_GetSprite(), spr_border_simple);
}

}  // namespace
}  // namespace mossgloom
