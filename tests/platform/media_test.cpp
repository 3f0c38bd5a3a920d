/*
 * Opens two installed fonts and checks the glyphs they give, along with a character they lack and
 * a font that does not exist.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/backends.h"

namespace mossgloom {
namespace {

TEST(Media, InstalledFontsGiveCrispChineseGlyphs) {
  const std::pair<std::string, int> fonts[] = {
      {"/usr/share/fonts/opentype/unifont/unifont.otf", 16},
      {"/usr/share/fonts/X11/misc/wenquanyi_13px.pcf", 14},
  };
  for (const auto& [path, pixels] : fonts) {
    SCOPED_TRACE(path);
    const auto face = MakeMedia()->OpenFont(path, pixels);
    ASSERT_TRUE(face);
    const GlyphImage one = face->Rasterize(U'一').value();  // a single level stroke
    EXPECT_EQ(one.advance, pixels);
    EXPECT_NEAR(one.rise, pixels / 2.0, 2);
    // Grey edge pixels would not equal full white, so a blurred stroke fails; at 16 pixels, 14 to
    // 16 must match.
    EXPECT_NEAR(std::ranges::count(one.image.pixels, Pixel::Of(kWhite, 1)), pixels - 1, 1);
    EXPECT_GT(face->Rasterize(U' ').value().advance, 0);
    EXPECT_FALSE(face->Rasterize(U'\U0010fffd'));
  }
  EXPECT_FALSE(MakeMedia()->OpenFont("no such font", 16));
}

}  // namespace
}  // namespace mossgloom
