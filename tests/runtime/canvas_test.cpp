// The canvas regroups drawing by target, which must never show.
#include "runtime/draw/canvas.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "runtime/draw/draw.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

// Alternates changes to one surface with copies from it and reads the result only at the end. A
// copy taken before a change must not show that change, however the drawing is grouped.
TEST(Canvas, ASurfaceIsDrawnAsItWasAtThatMoment) {
  TestGame game({.render = true});
  game.Run();
  Surface stamp, sheet;
  const auto fill = [&](Color color, Blend blend) {
    DrawScope scope(stamp.Id());
    scope->paint.blend = blend;
    Draw_Rect(Rect::Of(kScreenSize), color);
  };
  const auto print = [&](int x) {
    const DrawScope scope(sheet.Id());
    // The part keeps its place, so copy x fills pixel x of the sheet.
    Draw_SurfacePart(stamp.Id(), Rect::At(x, 0, 1, 1));
  };

  fill(kRed, Blend::Normal);
  print(0);
  // Added to red this makes yellow, so the second copy depends on the first fill too.
  fill(kGreen, Blend::Add);
  print(1);
  Surface_Clear(stamp.Id(), kBlue, 1);
  print(2);
  fill(kGray, Blend::Replace);
  print(3);

  const Image picture = CurrentCanvas().Read(sheet.Id());
  for (int x = 0; const Color color : {kRed, kYellow, kBlue, kGray}) {
    EXPECT_EQ(picture.At(x++, 0).ToColor(), color);
  }
}

TEST(Canvas, ACopyOfASurfaceMatchesTheSurfaceFrameAfterFrame) {
  TestGame game({.render = true});
  game.Run();
  Surface inner, outer, sheet;
  const auto copy = [](Surface& from, Surface& to, const Rect& part, Vec2 offset) {
    DrawScope scope(to.Id());
    scope->paint.blend = Blend::Replace;
    Draw_SurfacePart(from.Id(), part, offset);
  };
  for (int round = 0; round < 3; ++round) {
    Surface_Clear(inner.Id(), kBlue, 1);
    Surface_Clear(outer.Id(), kGreen, 1);
    {
      // The red column moves by 10 each round, so a copy left over from an earlier round would
      // show it in the wrong place.
      const DrawScope scope(inner.Id());
      Draw_Rect(Rect::At(round * 10, 0, 10, 100), kRed);
    }
    // The inner part lands at x 5 to 45, y 5 to 25 of the outer surface, then 100 further right on
    // the sheet. Column 0 thus starts at x = 105, and row 24 is the last one copied from the inner
    // surface.
    copy(inner, outer, {0, 0, 40, 20}, {5, 5});
    copy(outer, sheet, {0, 0, 100, 50}, {100, 0});

    const Image picture = CurrentCanvas().Read(sheet.Id());
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(picture.At(105 + column * 10, 24).ToColor(), column == round ? kRed : kBlue);
      EXPECT_EQ(picture.At(105 + column * 10, 25).ToColor(), kGreen);
    }
    // Row 99 was not copied, but the surface itself still has to hold its whole column.
    EXPECT_EQ(CurrentCanvas().Read(inner.Id()).At(0, 99).ToColor(), round == 0 ? kRed : kBlue);
  }
}

TEST(Canvas, AClearThatNobodyLookedAtIsNotLost) {
  TestGame game({.render = true});
  game.Run();
  Surface sheet;
  {
    const DrawScope scope(sheet.Id());
    Draw_Rect({0, 0, 10, 10}, kRed);
  }
  CurrentCanvas().Flush();
  // The flush has drawn the square already. Two clears in a row, with nothing read between them,
  // must still remove it.
  Surface_Clear(sheet.Id());
  Surface_Clear(sheet.Id());
  EXPECT_EQ(CurrentCanvas().Read(sheet.Id()).At(5, 5), Pixel{});
}

TEST(Canvas, ASurfacePaintedOverIsCopiedWithoutItsBackgroundAndClearedAgain) {
  TestGame game({.render = true});
  game.Run();
  Surface cover, sheet;
  Surface_Clear(cover.Id(), kBlue, 1);
  {
    DrawScope scope(cover.Id());
    scope->paint.blend = Blend::Replace;
    // Covers the whole surface in Replace mode, so no blue from the clear may be left in it.
    Draw_Rect(Rect::Of(kScreenSize), kRed, 0.5);
  }
  {
    DrawScope scope(sheet.Id());
    scope->paint.blend = Blend::Replace;
    Draw_SurfacePart(cover.Id(), Rect::Of(kScreenSize));
  }
  const Pixel half_red = CurrentCanvas().Read(cover.Id()).At(5, 5);
  EXPECT_EQ(half_red.ToColor(), kRed);
  EXPECT_EQ(CurrentCanvas().Read(sheet.Id()).At(5, 5), half_red);
  Surface_Clear(sheet.Id());
  EXPECT_EQ(CurrentCanvas().Read(sheet.Id()).At(5, 5), Pixel{});
}

// A sprite drawn at a half or a quarter of its size may come from a copy that was shrunk once.
TEST(Canvas, AShrunkSpriteShowsWhatNearestSamplingOfTheWholeOneWould) {
  TestGame game({.render = true});
  game.Run();
  for (const auto& [sprite, factor] :
       {std::pair{zem_kestro_11, 4}, {spr_bg_title, 2}, {spr_bg_title, 4}}) {
    // The second position is off the pixel grid, where picking a neighbouring source pixel would
    // show.
    for (const Vec2 at : {Vec2{200, 150}, Vec2{201.3, 149.6}}) {
      SCOPED_TRACE(fmt::format("{0} at ({1}, {2})", factor, at.x, at.y));
      Surface shrunk, whole;
      const Sprite& shape = Sprite_Get(sprite);
      {
        const DrawScope scope(shrunk.Id());
        Draw_Sprite(sprite, at.x, at.y, {.scale_x = 1.0 / factor, .scale_y = 1.0 / factor});
      }
      {
        const DrawScope scope(whole.Id());
        // The box matches the shrunk sprite's own: the origin lies at `at`, so the corner is a
        // scaled origin up and left of it.
        Draw_SpriteStretched(
            sprite,
            Rect::At(at.x - shape.origin.x / factor, at.y - shape.origin.y / factor,
                     shape.size.width / double(factor), shape.size.height / double(factor)));
      }
      const Image picture = CurrentCanvas().Read(shrunk.Id());
      EXPECT_EQ(picture.pixels, CurrentCanvas().Read(whole.Id()).pixels);
      // Two blank pictures would be equal as well.
      EXPECT_GT(std::ranges::count_if(picture.pixels, [](Pixel p) { return p.alpha > 0; }), 1000);
      // Only art made of whole squares has a shrunk copy.
      EXPECT_EQ(CurrentCanvas().textures.Shrunk(sprite, 0, factor) != nullptr,
                sprite == zem_kestro_11);
    }
  }
}

}  // namespace
}  // namespace mossgloom
