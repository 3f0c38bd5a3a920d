/*
 * Turns sprite strips and glyph images into texture regions. The constructor reads each strip
 * once, uploads its frames, and collects the shrunk copies that lose nothing, to place them
 * afterwards. Small pictures go through Pack, which fills the newest page; large ones go through
 * OwnTexture. Later calls mostly look regions up, but a released sprite or a new glyph is still
 * uploaded on demand.
 */
#include "runtime/draw/texture_store.h"

#include <algorithm>
#include <optional>

#include "runtime/messages.h"

namespace mossgloom {
namespace {

/// Holds the sprites and all the glyphs of a fight: a text spread over two pages breaks its batch.
constexpr Size kPageSize{1024, 2048};
constexpr int kPadding = 1;
constexpr Rect kWholeTexture{0, 0, 1, 1};

// The longer side decides: 256 × 256 is packed, 257 × 10 is large. A sprite frame that is packed
// therefore fits an empty page.
bool IsLarge(Size size) { return std::max(size.width, size.height) > 256; }

// Cuts one frame out of a strip whose frames lie side by side, by copying the same span from each
// row.
Image Columns(const Image& strip, int left, int width) {
  Image part{{width, strip.size.height}, {}};
  for (auto row = strip.pixels.begin(); row != strip.pixels.end(); row += strip.size.width) {
    part.pixels.insert(part.pixels.end(), row + left, row + left + width);
  }
  return part;
}

/// A frame `factor` times smaller, when each square of that size in it has one colour.
std::optional<Image> Shrink(const Image& strip, int left, Size frame, int factor) {
  // Both sides of the frame must be multiples of the factor, or the comparisons would run past its
  // edge; the constructor checks that first.
  Image small{{frame.width / factor, frame.height / factor}, {}};
  small.pixels.reserve(small.size.width * small.size.height);
  const auto row_start = [&](int y) { return strip.pixels.begin() + y * strip.size.width + left; };
  for (int y = 0; y < frame.height; y += factor) {
    const auto row = row_start(y);
    for (int x = 0; x < frame.width; x += factor) {
      // Compares each pixel of the run with the one before it, so equality means the whole run has
      // one colour.
      if (!std::equal(row + x + 1, row + x + factor, row + x)) return std::nullopt;
      small.pixels.push_back(row[x]);
    }
    for (int below = y + 1; below < y + factor; ++below) {
      // The first row is already known to consist of plain runs, so rows equal to it complete the
      // squares.
      if (!std::equal(row, row + frame.width, row_start(below))) return std::nullopt;
    }
  }
  return small;
}

}  // namespace

TextureRegion TextureRegion::Part(const Rect& part, Size whole) const {
  // Texture coordinates per pixel of the whole: on a page 1024 wide, a part 32 wide spans 32 /
  // 1024 = 0.03125.
  const double across = uv.Width() / whole.width, down = uv.Height() / whole.height;
  return {texture, Rect::At(uv.left + part.left * across, uv.top + part.top * down,
                            part.Width() * across, part.Height() * down)};
}

TextureStore::TextureStore(Renderer& renderer, Media& media, const Assets& assets)
    : _renderer(renderer), _media(media), _assets(assets) {
  // This leaves _frames without entries, so Release asks Draws() before it indexes them.
  if (!renderer.Draws()) return;
  _page = renderer.CreateTexture(kPageSize);
  const Image white{{3, 3}, std::vector(9, Pixel::Of(kWhite, 1))};
  // A region of no size in the middle of the white block: every corner samples the same point,
  // with white texels all round it.
  _white = Pack(white).Part(Rect::At(1.5, 1.5, 0, 0), white.size);

  std::vector<SpriteId> ids = assets.sprites.Ids();
  _frames.resize(ids.size());
  // Shelves waste least when the pictures come in order of height.
  const auto taller = [](Size a, Size b) { return a.height > b.height; };
  std::ranges::stable_sort(ids, taller, [&](SpriteId id) { return assets.sprites[id].size; });
  std::vector<std::pair<ShrunkKey, Image>> shrunk;
  for (const SpriteId id : ids) {
    const Sprite& sprite = assets.sprites[id];
    const Image strip = ReadStrip(sprite);
    Upload(id, strip);
    for (int frame = 0; frame < sprite.frames; ++frame) {
      // Art that is not made of squares of 2 is not made of squares of 4 either.
      for (const int factor : kShrinkFactors) {
        if (sprite.size.width % factor != 0 || sprite.size.height % factor != 0) break;
        auto small = Shrink(strip, frame * sprite.size.width, sprite.size, factor);
        if (!small) break;
        // Held back until every sprite is uploaded, so that the copies can be packed in order of
        // height too.
        shrunk.emplace_back(ShrunkKey{id, frame, factor}, std::move(*small));
      }
    }
  }
  std::ranges::stable_sort(shrunk, taller, [](const auto& entry) { return entry.second.size; });
  for (const auto& [key, small] : shrunk) {
    // The size of the copy counts, not that of the sprite: a 400 × 300 frame halved to 200 × 150
    // is packed.
    _shrunk.emplace(key, IsLarge(small.size) ? OwnTexture(small) : Pack(small));
  }
}

const TextureRegion& TextureStore::Frame(SpriteId sprite, int frame) {
  // Upload appends, so it may only run while the list is empty. The returned reference holds until
  // the sprite is released.
  if (_frames[sprite].empty()) Upload(sprite, ReadStrip(_assets.sprites[sprite]));
  return _frames[sprite][frame];
}

const TextureRegion* TextureStore::Shrunk(SpriteId sprite, int frame, int factor) const {
  const auto entry = _shrunk.find({sprite, frame, factor});
  return entry == _shrunk.end() ? nullptr : &entry->second;
}

const TextureRegion& TextureStore::Of(const Glyph& glyph) {
  // The key is the glyph's address, so a glyph must stay where it is, with the same image, while
  // the store is in use.
  const auto [entry, is_new] = _glyphs.try_emplace(&glyph);
  if (is_new) entry->second = Pack(glyph.image);
  return entry->second;
}

void TextureStore::Release(SpriteId sprite) {
  if (!_renderer.Draws() || !IsLarge(_assets.sprites[sprite].size) || _frames[sprite].empty()) {
    return;
  }
  // All frames of a large sprite share one texture, so destroying the first one's frees them all.
  // The shrunk copies stay.
  _renderer.DestroyTexture(_frames[sprite].front().texture);
  _frames[sprite].clear();
}

Image TextureStore::ReadStrip(const Sprite& sprite) {
  Image strip = _media.ReadImage(sprite.path);
  // Three frames of 32 × 48 need a strip of 96 × 48. Cutting and shrinking rely on this and do not
  // check again.
  if (strip.size != Size{sprite.size.width * sprite.frames, sprite.size.height}) {
    Fatal("The asset {0} is damaged: it is not of the size that is stated for it.", sprite.path);
  }
  return strip;
}

void TextureStore::Upload(SpriteId id, const Image& strip) {
  const Sprite& sprite = _assets.sprites[id];
  const auto [width, height] = sprite.size;
  const bool large = IsLarge(sprite.size);
  const TextureRegion own = large ? OwnTexture(strip) : TextureRegion{};
  for (int left = 0; left < strip.size.width; left += width) {
    // In a strip of four frames 300 wide, the third starts at 600 of 1200 and so covers 0.5 to
    // 0.75 across.
    _frames[id].push_back(large ? own.Part(Rect::At(left, 0, width, height), strip.size)
                                : Pack(Columns(strip, left, width)));
  }
}

TextureRegion TextureStore::OwnTexture(const Image& image) {
  const TextureId texture = _renderer.CreateTexture(image.size);
  _renderer.WriteTexture(texture, 0, 0, image);
  return {texture, kWholeTexture};
}

TextureRegion TextureStore::Pack(const Image& image) {
  const auto [width, height] = image.size;
  // At x = 1000 a picture 24 wide still fits, as padding is not counted at the page's edge; one 25
  // wide starts a new shelf below the tallest picture of this one.
  if (_shelf_x + width > kPageSize.width) {
    _shelf_y += std::exchange(_shelf_height, 0);
    _shelf_x = 0;
  }
  if (_shelf_y + height > kPageSize.height) {
    // The full page is not destroyed, since regions handed out earlier still point into it.
    _page = _renderer.CreateTexture(kPageSize);
    _shelf_x = _shelf_y = _shelf_height = 0;
  }
  _renderer.WriteTexture(_page, _shelf_x, _shelf_y, image);
  const Rect place = Rect::At(_shelf_x, _shelf_y, width, height);
  _shelf_x += width + kPadding;
  _shelf_height = std::max(_shelf_height, height + kPadding);
  return TextureRegion{_page, kWholeTexture}.Part(place, kPageSize);
}

}  // namespace mossgloom
