/*
 * Checks the order of a frame's phases, and what lives on through destruction, room changes and
 * restarts, by listening to events. A witness passes the name of an event to its `hear` function;
 * Listen makes one that appends the names to `heard`, and At makes one that only runs an action at
 * one event. A test sets up witnesses, keys and touches first, then runs frames and compares
 * `heard` with the expected list.
 */
#include <gmock/gmock.h>

#include "runtime/control.h"
#include "runtime/room.h"
#include "runtime/service.h"
#include "runtime/sound.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Reports each of its events by name.
class witness : public Instance {
  OBJECT_TYPE(witness, Instance);

 public:
  void OnDestroy() override { hear("destroy"); }
  void OnCleanUp() override { hear("clean up"); }
  void OnGameEnd() override { hear("game end"); }
  void OnRoomStart() override { hear("room start"); }
  void OnBeginStep() override { hear("begin step"); }
  void OnKeyPress(int /*key*/) override { hear("key"); }
  void OnTap(Vec2 /*room_position*/) override { hear("tap"); }
  void OnStep() override { hear("step"); }
  void OnOutsideRoom() override { hear("outside"); }
  void OnCollision(Instance& /*other*/) override { hear("collision"); }
  void OnEndStep() override { hear("end step"); }
  void OnAnimationEnd() override { hear("animation end"); }
  void OnPreDraw() override { hear("pre-draw"); }
  void OnDrawBegin() override { hear("draw begin"); }
  void OnDraw() override { hear("draw"); }
  void OnPostDraw() override { hear("post-draw"); }
  void OnDrawGui() override { hear("gui"); }

  std::function<void(const std::string&)> hear = [](const std::string&) {};
  Timer timer{*this, [this] { hear("timer"); }};
};

class Frame : public testing::Test {
 protected:
  /// One that writes all its events into `heard`.
  witness& Listen() {
    auto& made = Instance_Create<witness>();
    made.hear = [this](const std::string& event) { heard.push_back(event); };
    return made;
  }
  /// One that does something at one event.
  static witness& At(const std::string& event, const std::function<void()>& action) {
    auto& made = Instance_Create<witness>();
    // Captured by copy, because the event and the action may be temporaries of the caller, while
    // the witness calls this in later frames.
    made.hear = [=](const std::string& now) {
      if (now == event) action();
    };
    return made;
  }

  // Declared before the game and so destroyed after it: a witness that hears something while the
  // game quits can still write here.
  std::vector<std::string> heard;
  TestGame game;
};

TEST_F(Frame, RunsItsPhasesInOrder) {
  witness& first = Listen();
  first.timer.Start(1);
  first.hspeed = -100;  // out of the room and onto the other, but only once motion has run
  first.image.sprite = Instance_Create<witness>(-100, 0).image.sprite = spr_block;
  first.collides_with = &witness::Type();
  game.Hold('A');
  game.window.SendTouch(0, true, {});
  game.window.SendTouch(0, false, {});
  game.Run();
  EXPECT_THAT(heard, ElementsAre("begin step", "timer", "key", "tap", "step", "outside",
                                 "collision", "end step", "animation end", "pre-draw", "draw begin",
                                 "draw", "post-draw", "gui"));
}

TEST_F(Frame, AnInstanceSkipsThePhaseThatMadeItAndGetsTheLaterOnes) {
  At("step", [&] { Listen(); });
  game.Skip(1);
  EXPECT_THAT(heard, ElementsAre("end step", "pre-draw", "draw begin", "draw", "post-draw", "gui"));
}

TEST_F(Frame, ATimerArmedByATimerFirstCountsInTheNextFrame) {
  int frame = 0;
  std::vector<int> fired;
  witness* second = nullptr;
  // Fires in frame 2 and arms the second timer, which first counts in frame 3. Had it counted in
  // frame 2 already, the list would read 2, 5, 8. `second` is captured by reference, as it is set
  // only below.
  At("timer", [&] { second->timer.Start({.after = 1, .every = 3}); }).timer.Start(2);
  second = &At("timer", [&] { fired.push_back(frame); });
  for (frame = 1; frame <= 9; ++frame) game.Run();
  EXPECT_THAT(fired, ElementsAre(3, 6, 9));
}

TEST_F(Frame, DrawsByFallingDepthAsItStoodWhenDrawingBegan) {
  witness& late = At("draw", [&] { heard.emplace_back("late"); });
  late.depth = -5;
  At("draw", [&] { heard.emplace_back("tied"); }).depth = -5;
  At("draw", [&] { heard.emplace_back("hidden"); }).visible = false;
  At("pre-draw", [&] { late.depth = -9; });
  game.Run(2);
  // In the first frame both stand at -5 and are drawn in order of creation, as the change made in
  // pre-draw comes too late for it. In the second, -9 is the lower depth, so "late" is drawn last.
  EXPECT_THAT(heard, ElementsAre("late", "tied", "tied", "late"));
}

TEST_F(Frame, DestructionIsImmediateAndHappensOnce) {
  Handle<witness> victim;
  At("begin step", [&] {
    // The second Destroy goes through a reference, because the handle throws once its instance is
    // gone.
    witness& same = *victim;
    same.Destroy();
    same.Destroy();
  });
  victim = Listen();
  game.Run();
  EXPECT_THAT(heard, ElementsAre("destroy", "clean up"));
  EXPECT_EQ(Instance_All<witness>().Count(), 1);
  EXPECT_THROW(victim->x = 1, FatalError);
}

TEST_F(Frame, APersistentRoomComesBackOnceAsItWasLeft) {
  const Handle<witness> kept = Listen();
  kept->timer.Start(5);
  Room_SetPersistent(true);
  game.GoTo(room_logo);
  heard.clear();
  // Twice the five frames that the timer was set to, so a room that went on running would be
  // heard.
  game.Run(10);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(Instance_Exists<witness>());

  game.GoTo(TestGame::EmptyRoom());
  EXPECT_THAT(heard, ElementsAre("room start"));
  EXPECT_TRUE(kept->timer.IsRunning());

  // The room's persistence lasted for one return only, so leaving it again cleans the instance up.
  game.GoTo(room_logo);
  EXPECT_EQ(heard.back(), "clean up");
  EXPECT_FALSE(kept);
}

TEST_F(Frame, ARestartEndsEverythingAndStartsAfresh) {
  struct Tally {
    int count = 0;
  };
  Service<Tally>().count = 3;
  Listen().visible = false;
  Sound_Play(snp_1, {.loop = true});
  Game_SetSpeed(30);
  game.Hold(kKeyF2);
  game.Run();
  EXPECT_THAT(heard, ElementsAre("begin step", "key", "step", "end step", "game end", "clean up"));
  EXPECT_EQ(Room_Current(), room_logo);
  EXPECT_EQ(Service<Tally>().count, 0);
  EXPECT_EQ(Sound_CountVoices(snp_1), 0);
  EXPECT_EQ(game.host.Speed(), 60);
}

TEST_F(Frame, EscapeHeldForSixtyFramesEndsTheGame) {
  Listen();
  game.Hold(kKeyEscape);
  game.Run(59);
  // Letting go after 59 frames has to start the count again, or the second hold would end the game
  // before its 60th frame.
  game.Release(kKeyEscape);
  game.Run();
  game.Hold(kKeyEscape);
  EXPECT_EQ(game.RunUntil([&] { return !game.host.IsRunning(); }), 60);
  EXPECT_EQ(heard.end()[-2], "game end");
}

}  // namespace
}  // namespace mossgloom
