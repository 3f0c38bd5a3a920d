// The canvas regroups drawing by target, which must never show.
#include "runtime/draw/canvas.h"

#include <gtest/gtest.h>

#include "runtime/draw/draw.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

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
    Draw_SurfacePart(stamp.Id(), Rect::At(x, 0, 1, 1));
  };

  fill(kRed, Blend::Normal);
  print(0);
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

}  // namespace
}  // namespace mossgloom
