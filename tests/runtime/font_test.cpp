// A font may set Chinese from a face of its own, which the game cannot start without.
#include "runtime/assets/font.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "runtime/assets/assets.h"
#include "runtime/messages.h"
#include "support/test_game.h"

namespace mossgloom {
namespace {

using testing::HasSubstr;

/// Every character is one pixel, as wide as the face's size and raised by half of it.
class PlainFace : public FontFace {
 public:
  explicit PlainFace(int pixels) : _pixels(pixels) {}

  std::optional<GlyphImage> Rasterize(char32_t /*character*/) override {
    return GlyphImage{.advance = _pixels, .rise = _pixels / 2, .image = {{1, 1}, {Pixel{}}}};
  }

 private:
  int _pixels;
};

/// Has every font but those whose file is called "missing".
class PlainMedia : public Media {
 public:
  Image ReadImage(const std::string& /*path*/) override { return {}; }
  std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels) override {
    return path == "missing" ? nullptr : std::make_unique<PlainFace>(pixels);
  }
  double SoundSeconds(const std::string& /*path*/) override { return 0; }
};

/// The one font of an asset folder.
Font ReadFont(const std::string& json) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.path + "fonts");
  std::ofstream(folder.path + "fonts/font_test.json") << json;
  PlainMedia media;
  AssetNames names;
  names.fonts = {"font_test"};
  const Assets assets(folder.path, names, media);
  return assets.fonts[FontId{0}];
}

constexpr const char* kLatin =
    R"("system": {"file": "latin", "package": "fonts-latin", "pixels": 16, "baseline": 14})";

TEST(Font, SetsChineseFromItsWideFaceOnThatFacesBaseline) {
  const Font alone = ReadFont(fmt::format(R"({{"line_height": 16, {0}}})", kLatin));
  const Font paired = ReadFont(fmt::format(
      R"({{"line_height": 16, {0},
           "wide": {{"file": "chinese", "package": "fonts-chinese", "pixels": 12, "baseline": 13}}}})",
      kLatin));
  const std::pair<char32_t, bool> cases[] = {
      {U'A', false}, {U'\u00e9', false}, {U'\u2026', false}, {U'茶', true},
      {U'，', true}, {U'。', true},      {U'\u3000', true}};
  for (const auto& [character, wide] : cases) {
    SCOPED_TRACE(static_cast<int>(character));
    EXPECT_EQ(alone.GlyphOf(character).advance, 16);
    EXPECT_EQ(alone.GlyphOf(character).offset.y, 14 - 8);
    EXPECT_EQ(paired.GlyphOf(character).advance, wide ? 12 : 16);
    EXPECT_EQ(paired.GlyphOf(character).offset.y, wide ? 13 - 6 : 14 - 8);
  }
}

TEST(Font, AMissingWideFaceStopsTheStartAndNamesItsPackage) {
  const auto read = [] {
    ReadFont(fmt::format(
        R"({{"line_height": 16, {0},
             "wide": {{"file": "missing", "package": "fonts-chinese", "pixels": 12, "baseline": 13}}}})",
        kLatin));
  };
  EXPECT_THAT(read, ThrowsMessage<FatalError>(HasSubstr("install the package fonts-chinese")));
}

}  // namespace
}  // namespace mossgloom
