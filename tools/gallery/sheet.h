// Pictures of the game made small, numbered and laid side by side.
#pragma once

#include <string>
#include <vector>

#include "runtime/color.h"

namespace mossgloom {

inline constexpr Size kTileSize{320, 240};
inline constexpr int kSheetColumns = 4, kSheetRows = 3;
inline constexpr int kTilesPerSheet = kSheetColumns * kSheetRows;

/// A picture of the window shrunk to a tile, by averaging each block of pixels.
Image Shrink(const Image& picture);
/// Writes a number of zero or more in small digits, white on black, in the tile's top right corner.
void Label(Image& tile, int number);
/// Lays the tiles out in rows from the top left; places without a tile stay black.
Image Sheet(const std::vector<Image>& tiles);

/// Writes folder/name.png, and says so.
void Save(const Image& picture, const std::string& folder, const std::string& name);

}  // namespace mossgloom
