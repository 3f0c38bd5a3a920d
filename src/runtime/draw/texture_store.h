// Where sprites and glyphs lie in texture memory.
#pragma once

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "runtime/assets/assets.h"
#include "runtime/backend/renderer.h"

namespace mossgloom {

struct TextureRegion {
  TextureId texture{};
  Rect uv;

  /// The region of a part of a picture, when this is the region of the whole.
  TextureRegion Part(const Rect& part, Size whole) const;

  friend bool operator==(const TextureRegion&, const TextureRegion&) = default;
};

/// Small sprites, glyphs and plain colour share atlas pages, so that they are drawn in one batch.
/// A large sprite has a texture of its own; one that is released is read again when next drawn.
class TextureStore {
 public:
  /// The sizes, as fractions, at which a sprite may be drawn from a shrunk copy.
  static constexpr std::array kShrinkFactors{2, 4};

  /// Reads every picture, and makes all of its textures and shrunk copies, so that a damaged one
  /// is found at the start and no frame of play waits on a file.
  TextureStore(Renderer& renderer, Media& media, const Assets& assets);

  const TextureRegion& White() const { return _white; }
  const TextureRegion& Frame(SpriteId sprite, int frame);
  /// A frame made `factor` times smaller, when it is made of squares of that size in one colour
  /// each, and so looks the same drawn upright at that scale; otherwise none. Without a GPU, a
  /// picture that is drawn at its own size is copied far more quickly.
  const TextureRegion* Shrunk(SpriteId sprite, int frame, int factor) const;
  const TextureRegion& Of(const Glyph& glyph);
  void Release(SpriteId sprite);

 private:
  Image ReadStrip(const Sprite& sprite);
  void Upload(SpriteId id, const Image& strip);
  TextureRegion OwnTexture(const Image& image);
  TextureRegion Pack(const Image& image);

  Renderer& _renderer;
  Media& _media;
  const Assets& _assets;
  TextureRegion _white;
  std::vector<std::vector<TextureRegion>> _frames;  ///< by sprite; empty once it is released
  std::unordered_map<const Glyph*, TextureRegion> _glyphs;
  /// Sprite, frame and factor.
  using ShrunkKey = std::tuple<SpriteId, int, int>;
  /// Only those that look the same as the whole; a large one has a texture of its own.
  std::map<ShrunkKey, TextureRegion> _shrunk;

  // The newest page is filled shelf by shelf, from its top left.
  TextureId _page{};
  int _shelf_x = 0, _shelf_y = 0, _shelf_height = 0;
};

}  // namespace mossgloom
