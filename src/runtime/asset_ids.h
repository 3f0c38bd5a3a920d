// Ids of assets. The runtime only knows them as indexes; the game gives them their names.
#pragma once

#include <string_view>
#include <vector>

namespace mossgloom {

enum SpriteId : int;
enum SoundId : int;
enum FontId : int;
enum RoomId : int;
enum ShaderId : int;
enum CurveId : int;

inline constexpr SpriteId kNoSprite{-1};
inline constexpr SoundId kNoSound{-1};
inline constexpr RoomId kNoRoom{-1};
inline constexpr ShaderId kNoShader{-1};

/// The assets to load: an asset's id is its place in its list.
struct AssetNames {
  std::vector<std::string_view> sprites, sounds, fonts, rooms, shaders, curves;
};

}  // namespace mossgloom
