/*
 * Turns full pictures of the game into numbered tiles, lays these out on one sheet and writes the
 * result as a PNG. A picture goes through Shrink first, since Label and Sheet both count on tiles
 * of exactly kTileSize. Pixels lie row by row from the top, so the one at x, y has the index y *
 * width + x, and all the drawing here rests on that.
 */
#include "gallery/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/backends.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

/// Digits of 3 × 5 pixels, a row of three bits for each line from the top.
constexpr std::array<std::array<int, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 2, 2},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};
constexpr int kDot = 2;     ///< a digit's pixel, in pixels of the tile
constexpr int kMargin = 2;  ///< black around the number

// Does no clipping: the rectangle must lie within the image, or the writes run on into the next
// row or past the end.
void Fill(Image& image, int left, int top, int width, int height, Pixel pixel) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) image.pixels[y * image.size.width + x] = pixel;
  }
}

}  // namespace

Image Shrink(const Image& picture) {
  const int factor = picture.size.width / kTileSize.width;
  // The factor comes from the width alone, so the height is checked against it: 640 × 480 gives 2
  // and passes, while 800 × 600 also gives 2 and is refused. Without the test for less than 1, an
  // empty picture would match 0 × 0 and lead to a division by zero.
  if (factor < 1 || picture.size != Size{kTileSize.width * factor, kTileSize.height * factor}) {
    Fatal("A picture of {0} × {1} does not shrink to a tile.", picture.size.width,
          picture.size.height);
  }
  Image tile{kTileSize, std::vector<Pixel>(kTileSize.width * kTileSize.height)};
  for (int y = 0; y < kTileSize.height; ++y) {
    for (int x = 0; x < kTileSize.width; ++x) {
      int red = 0, green = 0, blue = 0;
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const Pixel pixel = picture.At(x * factor + dx, y * factor + dy);
          red += pixel.red;
          green += pixel.green;
          blue += pixel.blue;
        }
      }
      // The division rounds down: with a factor of 2, reds of 10, 11, 11 and 11 add up to 43 and
      // give 10.
      const int count = factor * factor;
      tile.pixels[y * kTileSize.width + x] = {static_cast<std::uint8_t>(red / count),
                                              static_cast<std::uint8_t>(green / count),
                                              static_cast<std::uint8_t>(blue / count), 255};
    }
  }
  return tile;
}

void Label(Image& tile, int number) {
  const std::string digits = std::to_string(number);
  const int advance = 4 * kDot;
  // Each digit takes three dots and a gap of one, and the gap after the last is taken off again.
  // Two digits need 4 + 16 - 2 = 18 pixels, so the box starts at 302.
  const int width = kMargin * 2 + advance * static_cast<int>(digits.size()) - kDot;
  const int left = kTileSize.width - width;
  Fill(tile, left, 0, width, kMargin * 2 + 5 * kDot, Pixel::Of(kBlack, 1));
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const auto& rows = kDigits.at(digits[i] - '0');
    for (int row = 0; row < 5; ++row) {
      for (int column = 0; column < 3; ++column) {
        // The highest of the three bits is the left column: a row of 6, binary 110, fills columns
        // 0 and 1.
        if (!(rows[row] >> (2 - column) & 1)) continue;
        Fill(tile, left + kMargin + advance * static_cast<int>(i) + column * kDot,
             kMargin + row * kDot, kDot, kDot, Pixel::Of(kWhite, 1));
      }
    }
  }
}

Image Sheet(const std::vector<Image>& tiles) {
  const Size size{kTileSize.width * kSheetColumns, kTileSize.height * kSheetRows};
  Image sheet{size, std::vector<Pixel>(size.width * size.height, Pixel::Of(kBlack, 1))};
  // Tiles beyond the twelfth are left out. Tile 6 goes to column 2 of row 1, which starts at 640,
  // 240.
  for (int i = 0; i < std::min<int>(std::ssize(tiles), kTilesPerSheet); ++i) {
    const int left = i % kSheetColumns * kTileSize.width,
              top = i / kSheetColumns * kTileSize.height;
    for (int y = 0; y < kTileSize.height; ++y) {
      // Copied line by line, as a line of the sheet is four tiles wide.
      std::copy_n(tiles[i].pixels.begin() + y * kTileSize.width, kTileSize.width,
                  sheet.pixels.begin() + (top + y) * size.width + left);
    }
  }
  return sheet;
}

// The path is printed only after WritePng has returned.
void Save(const Image& picture, const std::string& folder, const std::string& name) {
  const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
  WritePng(picture, path);
  fmt::print("{0}\n", path);
}

}  // namespace mossgloom
