/*
 * Plays keyframe animations and compares the values written into an instance with lists worked out
 * by hand. The fixture hangs one animator on target.x, from 0 to 40, so linear progress p reads as
 * 40 * p. Trace runs a game frame before each reading, which is why a list begins with the value
 * after the first step.
 */
#include "core/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::ThrowsMessage;
using Values = std::vector<double>;

class dot : public Instance {
  OBJECT_TYPE(dot, Instance);
};

class Animators : public testing::Test {
 protected:
  Animators() { animator->SetKeyframe(target, "x", {{0, 0}, {1, 40}}); }

  Values Trace(std::size_t frames) {
    Values values;
    while (values.size() < frames) {
      game.Run();
      values.push_back(target.x);
    }
    return values;
  }

  TestGame game;
  dot& target = Instance_Create<dot>();
  std::shared_ptr<Animator> animator = Animator::Create();
};

TEST_F(Animators, PlayInEachDirectionWithDelaysAndRests) {
  using enum PlayDirection;
  // In the second case the signs and the fraction drop out, leaving duration 4 and speed 2. The
  // delay of 3 takes the first frame and half of the second, so 1 of 4 is played: 10. A count is
  // one pass, so two BackAndForward passes make one round trip.
  const std::pair<PlayArgs, Values> cases[] = {
      {{.duration = 2, .count = 2}, {20, 40, 20, 40, 40}},
      {{.duration = -4.4, .delay = 3, .speed = -2}, {-1, 10, 30, 40, 40}},
      {{.duration = 0, .direction = Backward}, {0, 0}},
      {{.duration = 2, .direction = Backward, .count = 2}, {20, 0, 20, 0, 0}},
      {{.duration = 2, .direction = ForwardAndBack, .count = kEndlessPlays, .interval = 1},
       {20, 40, 40, 20, 0, 0, 20}},
      {{.duration = 2, .direction = BackAndForward, .count = 2}, {20, 0, 20, 40, 40}},
  };
  for (const auto& [args, values] : cases) {
    target.x = -1;
    animator->Play(args);
    EXPECT_EQ(Trace(values.size()), values);
  }
}

TEST_F(Animators, KeyframesAreSortedReplacedAndEaseTheWayToThem) {
  EXPECT_FALSE(animator->SetKeyframe(target, "y", {{1.2, 5}}));
  EXPECT_FALSE(animator->SetKeyframe(target, "nothing", {{0, 5}}));
  EXPECT_EQ(animator->patterns.size(), 1u);

  // The later key at 0.5 replaces 7 with 80, and its easing shapes the way towards it: halfway
  // there, quad-in gives 0.25 * 80 = 20. The key at -1 is dropped although the call returns true.
  EXPECT_TRUE(animator->SetKeyframe(target, "x",
                                    {{0.5, 7}, {-1, 9}, {0.5, 80, ANIM_TWEEN_QUAD, ANIM_EASE_IN}}));
  animator->Play({.duration = 4});
  EXPECT_EQ(Trace(4), (Values{20, 80, 60, 40}));

  EXPECT_FALSE(animator->DeleteKeyFrame(target, "x", {{0.3}}));
  EXPECT_TRUE(animator->DeleteKeyFrame(target, "x", {{0}, {0.3}}));
  animator->Play({.duration = 4});
  // Progress before the first remaining key takes that key's value.
  EXPECT_EQ(Trace(3), (Values{80, 80, 60}));
}

TEST_F(Animators, CanBePausedMovedAndTurnedRound) {
  EXPECT_FALSE(animator->Continue());
  animator->Play({.duration = 8});
  animator->SetProgress(0.75);
  animator->SetPlaySpeed(-2);
  // Progress 0.75 of 8 is 6; one step of 2 backwards leaves 4 of 8, so 20.
  EXPECT_EQ(Trace(1), Values{20});
  EXPECT_TRUE(animator->Pause());
  EXPECT_EQ(Trace(1), Values{20});
  EXPECT_TRUE(animator->Continue());
  EXPECT_EQ(Trace(1), Values{10});
  animator->play_speed = -1;
  EXPECT_THAT([&] { animator->Step(); },
              ThrowsMessage<FatalError>("Cannot set play_speed negative directly!"));
}

TEST_F(Animators, OneThatEndsDoesNotCostTheNextItsStepAndTweensWriteLast) {
  animator->Play({.auto_destroy = true});
  // The animator lives on without this handle, then removes itself in the same frame in which
  // second must still step.
  animator.reset();
  const auto second = Animator::Create();
  second->SetKeyframe(target, "y", {{0, 3}});
  second->SetKeyframe(target, "depth", {{0, 3}});
  second->Play({.duration = 10});
  Anim_Create(target, "depth", {.start = 8});
  game.Run();
  EXPECT_EQ((Values{target.x, target.y, target.depth}), (Values{40, 3, 8}));
  EXPECT_FALSE(Animator_IsExist(target, "x"));

  EXPECT_TRUE(Animator_Delete(target));
  EXPECT_FALSE(Animator_IsExist(target, "y"));
  EXPECT_TRUE(Animator_Destroy(target, "depth"));
  EXPECT_FALSE(second->Destroy());
}

}  // namespace
}  // namespace mossgloom
