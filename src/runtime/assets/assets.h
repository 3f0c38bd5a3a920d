// Everything that is read from the asset folder. It is loaded once and outlives restarts.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/asset_ids.h"
#include "runtime/assets/font.h"
#include "runtime/assets/sprite.h"

namespace mossgloom {

struct Sound {
  std::string path;
  double seconds = 0;
};

/// An instance that a room starts with. Its settings are applied after its create event.
struct Placement {
  std::string object;
  Vec2 position{}, scale{1, 1};
  double angle = 0;
  std::vector<std::pair<std::string, std::variant<double, std::string>>> settings{};
};

struct Room {
  Size size = kScreenSize;
  SpriteId background = kNoSprite;
  std::vector<Placement> instances{};
};

/// An animation curve: channels of points (progress, value), joined by straight lines.
struct Curve {
  std::vector<std::vector<Vec2>> channels;

  /// 0 for a channel that it does not have.
  double Value(int channel, double progress) const;
};

template <class Id, class Asset>
class AssetTable {
 public:
  Id Add(std::string_view name, Asset asset) {
    _entries.emplace_back(name, std::move(asset));
    return Id{static_cast<int>(_entries.size()) - 1};
  }
  bool Has(Id id) const { return id >= 0 && static_cast<std::size_t>(id) < _entries.size(); }
  const Asset& operator[](Id id) const { return _entries.at(id).second; }
  std::string_view Name(Id id) const { return Has(id) ? _entries[id].first : std::string_view(); }
  /// The id -1 when no asset has the name.
  Id Find(std::string_view name) const {
    for (const Id id : Ids()) {
      if (Name(id) == name) return id;
    }
    return Id{-1};
  }
  std::vector<Id> Ids() const {
    std::vector<Id> ids;
    for (int index = 0; Has(Id{index}); ++index) ids.push_back(Id{index});
    return ids;
  }

 private:
  std::vector<std::pair<std::string, Asset>> _entries;
};

class Assets {
 public:
  /// `folder` ends in a slash. A missing or damaged file is a fatal error that names it.
  Assets(const std::string& folder, const AssetNames& names, Media& media);

  AssetTable<SpriteId, Sprite> sprites;
  AssetTable<SoundId, Sound> sounds;
  AssetTable<FontId, Font> fonts;
  AssetTable<RoomId, Room> rooms;
  AssetTable<ShaderId, std::string> shaders;
  AssetTable<CurveId, Curve> curves;
};

const Assets& CurrentAssets();

inline bool Sprite_Exists(SpriteId sprite) { return CurrentAssets().sprites.Has(sprite); }
/// A sprite of no size for one that does not exist.
const Sprite& Sprite_Get(SpriteId sprite);

}  // namespace mossgloom
