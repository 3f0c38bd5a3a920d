/*
 * Tests tweens, which write a changing number into a named variable of some target frame by frame,
 * and the easing functions that shape the change. The small types at the top offer variables to
 * write to. They start at -1, so a variable that no tween has touched can be told from one that
 * was set to 0. Tweens advance as the game runs frames, while easing values are computed directly
 * from a time between 0 and 1.
 */
#include "core/anim/anim.h"

#include <gmock/gmock.h>

#include "core/globals.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::ElementsAre;

// The field blur_amount deliberately shares its name with a global variable, to show which of the
// two a tween picks.
class dial : public Instance {
  OBJECT_TYPE(dial, Instance, FIELD(value), FIELD(blur_amount));

 public:
  double value = -1, blur_amount = -1;
};

class fancy_dial : public dial {
  OBJECT_TYPE(fancy_dial, dial, FIELD(sparkle));

 public:
  double sparkle = -1;
};

struct Gauge : AnimStruct {
  // Returning null for an unknown name is how a struct tells the tween that it has no such
  // variable.
  double* Member(std::string_view name) override { return name == "level" ? &level : nullptr; }
  double level = -1;
};

// Two frames from 0 to 10, so one frame gives 5.
TweenArgs ToTen() { return {.start = 0, .change = 10, .duration = 2}; }

TEST(Tween, ReachesAllEightKindsOfTarget) {
  TestGame game;
  auto& fancy = Instance_Create<fancy_dial>();
  auto& plain = Instance_Create<dial>();
  const auto gauge = std::make_shared<Gauge>();
  const auto array = std::make_shared<AnimArray>(2);
  const auto list = std::make_shared<AnimList>(2);
  const auto map = std::make_shared<AnimMap>(AnimMap{{"7", 0}});
  const auto grid = std::make_shared<AnimGrid>(3, 2);
  const struct {
    AnimTarget target;
    VarName name, missing;
    // Refers to the target's live variable, so reading it always shows what the tween has written
    // last.
    const double& variable;
  } cases[] = {
      {kGlobalNamespace, "blur_amount", "value", Global().blur_amount},
      {gauge, "level", "value", gauge->level},
      {array, "1", 2, (*array)[1]},
      {dial::Type(), "value", "level", plain.value},
      {list, 1, -1, (*list)[1]},
      {map, 7, "8", map->at("7")},
      {grid, {2, 1}, "1,2", grid->At(2, 1)},
      {plain, "x", "sparkle", plain.x},
  };
  for (const auto& [target, name, missing, variable] : cases) {
    SCOPED_TRACE(name.text);
    game.system.log.clear();
    // With a missing name, creation succeeds for object targets and fails for the others. Either
    // way a message is logged and no tween is left.
    EXPECT_EQ(Anim_Create(target, missing, ToTen()), target.IsObject());
    EXPECT_FALSE(Anim_IsExists(target));
    EXPECT_TRUE(game.Logged(missing.text));

    EXPECT_TRUE(Anim_Create(target, name, ToTen()));
    game.Run();
    EXPECT_EQ(variable, 5);
    // Skipping jumps straight to the final value, 0 + 10, without waiting for the second frame.
    EXPECT_TRUE(Anim_Skip(target, name));
    EXPECT_EQ(variable, 10);
  }
  EXPECT_EQ(fancy.value, 10) << "a type reaches its descendants";
  EXPECT_EQ(fancy.x, 0);

  Anim_Create(dial::Type(), "sparkle", ToTen());  // only the first instance has it
  game.Run(2);
  EXPECT_EQ(fancy.sparkle, 10);
}

TEST(Tween, IsFoundOnlyByItsExactTargetAndAGlobalNameComesFirst) {
  TestGame game;
  auto& knob = Instance_Create<dial>();
  Anim_Create(knob, "value", ToTen());
  Anim_Create(knob, "blur_amount", ToTen());
  game.Run();
  // The tween was asked to change the knob's field but went to the global variable of that name.
  // It must therefore be destroyed through the global target.
  EXPECT_EQ(knob.blur_amount, -1);
  EXPECT_EQ(Global().blur_amount, 5);
  EXPECT_FALSE(Anim_Destroy(dial::Type()));
  EXPECT_FALSE(Anim_Destroy(knob, "blur_amount"));
  EXPECT_TRUE(Anim_Destroy(kGlobalNamespace, "blur_amount"));
}

TEST(Tween, KeepsItsTimeToTheFrame) {
  TestGame game;
  auto& knob = Instance_Create<dial>();
  // The values written, up to and with the frame in which the tween is removed.
  const auto trace = [&](const TweenArgs& args) {
    knob.value = -1;
    std::vector<double> values;
    // The value is noted after each frame, including the one that removes the tween, so the final
    // value appears twice.
    for (Anim_Create(knob, "value", args); Anim_IsExists(knob); values.push_back(knob.value))
      game.Run();
    return values;
  };
  EXPECT_THAT(trace({.change = 8, .duration = 0}), ElementsAre(8, 8));
  // Negative times count as their size. The value is still -1 after the first frame, the delay of
  // 2 ends with the start value 0, and two more frames lead to 4 and 8.
  EXPECT_THAT(trace({.change = 8, .duration = -2, .delay = -2}), ElementsAre(-1, 0, 4, 8, 8));
  Global().anim_speed = 4;
  // The two speeds multiply, 4 * 0.5 = 2, so a duration of 4 takes two frames.
  EXPECT_THAT(trace({.change = 8, .duration = 4, .single_speed = 0.5}), ElementsAre(4, 8, 8));
}

TEST(Tween, TheNewestWinsAndReplacingNeedsTheSameDelay) {
  TestGame game;
  auto& knob = Instance_Create<dial>();
  Anim_Create(knob, "value", {.start = 1, .auto_destroy = false});
  // The delays differ, 0 and 1, so the first tween is not replaced. It is merely covered by the
  // newer one and shows through again once that has ended.
  Anim_Create(knob, "value", {.start = 2, .delay = 1, .replace = true});
  game.Run(2);
  EXPECT_EQ(knob.value, 2);
  game.Run();
  EXPECT_EQ(knob.value, 1);

  // This one has the first tween's delay and does replace it. Otherwise the value would fall back
  // to 1 after its end.
  Anim_Create(knob, "value", {.start = 3, .replace = true});
  game.Run(5);
  EXPECT_EQ(knob.value, 3);
}

TEST(Tween, OutlivesItsTarget) {
  TestGame game;
  const Handle<dial> knob = Instance_Create<dial>();
  auto array = std::make_shared<AnimArray>(1);
  Anim_Create(knob, "value", ToTen());
  Anim_Create(array, 0, ToTen());
  knob.Destroy();
  array.reset();
  EXPECT_FALSE(Anim_Create(knob, "value", ToTen()));
  // Losing their targets does not stop the tweens. They run their two frames and are removed in
  // the third.
  EXPECT_EQ(game.RunUntil([&] { return !Anim_IsExists(knob); }), 3);
}

TEST(Easing, FollowsTheClassicEquations) {
  // In and out at 0.3; in-out at 0.3 and at 0.8.
  const struct {
    AnimTween tween;
    // For the quadratic case, easing in gives 0.3 * 0.3 = 0.09 and easing out 1 - 0.7 * 0.7 =
    // 0.51. In-out gives 2 * 0.09 = 0.18 at 0.3 and 1 - 2 * 0.04 = 0.92 at 0.8. Back and elastic
    // leave the range from 0 to 1 on the way.
    double in, out, first_half, second_half;
  } cases[] = {
      {ANIM_TWEEN_LINEAR, 0.3, 0.3, 0.3, 0.8},
      {ANIM_TWEEN_SINE, 0.1089935, 0.4539905, 0.2061074, 0.9045085},
      {ANIM_TWEEN_QUAD, 0.09, 0.51, 0.18, 0.92},
      {ANIM_TWEEN_CUBIC, 0.027, 0.657, 0.108, 0.968},
      {ANIM_TWEEN_QUART, 0.0081, 0.7599, 0.0648, 0.9872},
      {ANIM_TWEEN_QUINT, 0.00243, 0.83193, 0.03888, 0.99488},
      {ANIM_TWEEN_EXPO, 0.0078125, 0.875, 0.03125, 0.9921875},
      {ANIM_TWEEN_CIRC, 0.0460608, 0.7141428, 0.1, 0.9582576},
      {ANIM_TWEEN_BACK, -0.0801995, 0.9071323, -0.0788335, 1.092556},
      {ANIM_TWEEN_ELASTIC, -0.0039062, 0.875, 0.0239389, 1.003906},
      {ANIM_TWEEN_BOUNCE, 0.069375, 0.680625, 0.045, 0.88625},
  };
  for (const auto& [tween, in, out, first_half, second_half] : cases) {
    SCOPED_TRACE(tween);
    EXPECT_NEAR(Anim_GetValue(tween, ANIM_EASE_IN, 0.3), in, 1e-6);
    EXPECT_NEAR(Anim_GetValue(tween, ANIM_EASE_OUT, 0.3), out, 1e-6);
    EXPECT_NEAR(Anim_GetValue(tween, ANIM_EASE_INOUT, 0.3), first_half, 1e-6);
    EXPECT_NEAR(Anim_GetValue(tween, ANIM_EASE_INOUT, 0.8), second_half, 1e-6);
    for (const AnimEase ease : {ANIM_EASE_IN, ANIM_EASE_OUT, ANIM_EASE_INOUT}) {
      EXPECT_NEAR(Anim_GetValue(tween, ease, 0), 0, 1e-12);
      EXPECT_NEAR(Anim_GetValue(tween, ease, 1), 1, 1e-12);
    }
  }
  // An ease or tween outside the known values yields 0.
  EXPECT_EQ(Anim_GetValue(ANIM_TWEEN_SINE, AnimEase{3}, 0.5), 0);
  EXPECT_EQ(Anim_GetValue(AnimTween{13}, ANIM_EASE_IN, 0.5), 0);
}

TEST(Easing, TakesCurveAssetsAndBezierCurves) {
  TestGame game;
  EXPECT_DOUBLE_EQ(Anim_GetValue(ANIM_TWEEN_CURVE, CurveChannel{curve_settle, 0}, 0.25), 0.6);

  const auto bezier = std::make_shared<Bezier_Struct>(0, 0, 1, 1);
  // The added point lies between the two ends and bends the line. At 0.5 the weights are 1/4, 1/2
  // and 1/4, which gives x = 0.25 and y = 0.5 + 0.25 = 0.75.
  bezier->AddPoint(0, 1);
  // One inner point exists, at index 0, so index 1 is refused with -1 and the curve stays as it
  // is.
  EXPECT_EQ(bezier->DeletePoint(1), -1);
  EXPECT_EQ(Anim_GetValue(ANIM_TWEEN_BEZIER, BezierAxis{bezier, 0}, 0.5), 0.25);
  EXPECT_EQ(Anim_GetValue(ANIM_TWEEN_BEZIER, BezierAxis{bezier, 1}, 0.5), 0.75);
  bezier->DeletePoint(0);
  EXPECT_EQ(bezier->GetValue(0.5), (Vec2{0.5, 0.5}));
}

}  // namespace
}  // namespace mossgloom
