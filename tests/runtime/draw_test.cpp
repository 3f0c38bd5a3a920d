// Shapes are drawn in pieces that a software rasteriser is quick at, with the pixels of the plain
// way.
#include "runtime/draw/draw.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

#include "runtime/draw/canvas.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

/// The plain way: one fan over the outline, ten degrees to a step of each corner's arc.
void FanRoundRect(const Rect& box, double radius, Color color, double alpha) {
  const Rect centres{box.left + radius, box.top + radius, box.right - radius, box.bottom - radius};
  std::vector<ColoredPoint> outline;
  double arc_start = 180;
  for (const Vec2 centre : centres.Corners()) {
    for (int turn = 0; turn <= 90; turn += 10) {
      outline.push_back({centre + Polar(radius, arc_start - turn), color, alpha});
    }
    arc_start -= 90;
  }
  Draw_TriangleFan(outline);
}

TEST(Draw, ARoundRectHasThePixelsOfOneFanOverItsOutline) {
  TestGame game({.render = true});
  game.Run();
  struct Case {
    Rect box;
    double radius;
  };
  const Case cases[] = {
      {{85, 0, 165, 40}, 8},  // the touch keys
      {{480, 410, 560, 450}, 8},
      {{10.5, 20.25, 47.75, 33.5}, 6.5},
      {{100, 100, 300, 260}, 30},
      {{5, 5, 45, 25}, 10},  // the arcs of each side meet
      {{300.3, 50.7, 340.1, 120.9}, 0},
  };
  constexpr Color kBackground = Rgb(64, 64, 64);
  for (const Case& each : cases) {
    const Rect& box = each.box;
    const double radius = each.radius;
    SCOPED_TRACE(fmt::format("({0}, {1})-({2}, {3}) rounded by {4}", box.left, box.top, box.right,
                             box.bottom, radius));
    Surface fan, pieces;
    const auto draw = [&](Surface& surface, auto round_rect) {
      Surface_Clear(surface.Id(), kBackground, 1);
      const DrawScope scope(surface.Id());
      // As the touch keys are drawn: a pixel that two pieces covered would be the darker.
      round_rect(box, radius, Rgb(0, 128, 128), 0.3);
    };
    draw(fan, FanRoundRect);
    draw(pieces, Draw_RoundRect);

    const std::vector<Pixel> wanted = CurrentCanvas().Read(fan.Id()).pixels;
    const std::vector<Pixel> drawn = CurrentCanvas().Read(pieces.Id()).pixels;
    const int differing = std::transform_reduce(drawn.begin(), drawn.end(), wanted.begin(), 0,
                                                std::plus<>(), std::not_equal_to<>());
    EXPECT_EQ(differing, 0);
    const Pixel background = Pixel::Of(kBackground, 1);
    EXPECT_GT(std::ranges::count_if(wanted, [&](Pixel p) { return p != background; }),
              box.Width() * box.Height() / 2);
  }
}

}  // namespace
}  // namespace mossgloom
