#include "runtime/draw/texture_store.h"

#include <algorithm>

#include "runtime/messages.h"

namespace mossgloom {
namespace {

/// Holds the sprites and all the glyphs of a fight: a text spread over two pages breaks its batch.
constexpr Size kPageSize{1024, 2048};
constexpr int kPadding = 1;
constexpr Rect kWholeTexture{0, 0, 1, 1};

bool IsLarge(const Sprite& sprite) { return std::max(sprite.size.width, sprite.size.height) > 256; }

Image Columns(const Image& strip, int left, int width) {
  Image part{{width, strip.size.height}, {}};
  for (auto row = strip.pixels.begin(); row != strip.pixels.end(); row += strip.size.width) {
    part.pixels.insert(part.pixels.end(), row + left, row + left + width);
  }
  return part;
}

/// A frame `factor` times smaller, when each square of that size in it has one colour.
std::optional<Image> Shrink(const Image& strip, int left, Size frame, int factor) {
  Image small{{frame.width / factor, frame.height / factor}, {}};
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const Pixel pixel = strip.At(left + x, y);
      if (x % factor == 0 && y % factor == 0) {
        small.pixels.push_back(pixel);
      } else if (pixel != small.At(x / factor, y / factor)) {
        return std::nullopt;
      }
    }
  }
  return small;
}

}  // namespace

TextureRegion TextureRegion::Part(const Rect& part, Size whole) const {
  const double across = uv.Width() / whole.width, down = uv.Height() / whole.height;
  return {texture, Rect::At(uv.left + part.left * across, uv.top + part.top * down,
                            part.Width() * across, part.Height() * down)};
}

TextureStore::TextureStore(Renderer& renderer, Media& media, const Assets& assets)
    : _renderer(renderer), _media(media), _assets(assets) {
  if (!renderer.Draws()) return;
  _page = renderer.CreateTexture(kPageSize);
  const Image white{{3, 3}, std::vector(9, Pixel::Of(kWhite, 1))};
  _white = Pack(white).Part(Rect::At(1.5, 1.5, 0, 0), white.size);

  std::vector<SpriteId> ids = assets.sprites.Ids();
  _frames.resize(ids.size());
  // Shelves waste least when the pictures come in order of height.
  std::stable_sort(ids.begin(), ids.end(), [&](SpriteId a, SpriteId b) {
    return assets.sprites[a].size.height > assets.sprites[b].size.height;
  });
  for (const SpriteId id : ids) {
    const Image strip = ReadStrip(assets.sprites[id]);
    if (!IsLarge(assets.sprites[id])) Upload(id, strip);
  }
}

const TextureRegion& TextureStore::Frame(SpriteId sprite, int frame) {
  if (_frames[sprite].empty()) Upload(sprite, ReadStrip(_assets.sprites[sprite]));
  return _frames[sprite][frame];
}

const TextureRegion* TextureStore::Shrunk(SpriteId sprite, int frame, int factor) {
  const Sprite& shape = _assets.sprites[sprite];
  if (shape.size.width % factor != 0 || shape.size.height % factor != 0) return nullptr;
  const auto [entry, is_new] = _shrunk.try_emplace({sprite, frame, factor});
  if (is_new) {
    const Image strip = ReadStrip(shape);
    if (const auto small = Shrink(strip, frame * shape.size.width, shape.size, factor)) {
      entry->second = Pack(*small);
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

const TextureRegion& TextureStore::Of(const Glyph& glyph) {
  const auto [entry, is_new] = _glyphs.try_emplace(&glyph);
  if (is_new) entry->second = Pack(glyph.image);
  return entry->second;
}

void TextureStore::Release(SpriteId sprite) {
  if (!_renderer.Draws() || !IsLarge(_assets.sprites[sprite]) || _frames[sprite].empty()) return;
  _renderer.DestroyTexture(_frames[sprite].front().texture);
  _frames[sprite].clear();
}

Image TextureStore::ReadStrip(const Sprite& sprite) {
  Image strip = _media.ReadImage(sprite.path);
  if (strip.size != Size{sprite.size.width * sprite.frames, sprite.size.height}) {
    Fatal("The asset {0} is damaged: it is not of the size that is stated for it.", sprite.path);
  }
  return strip;
}

void TextureStore::Upload(SpriteId id, const Image& strip) {
  const Sprite& sprite = _assets.sprites[id];
  const auto [width, height] = sprite.size;
  TextureRegion own{{}, kWholeTexture};
  if (IsLarge(sprite)) {
    own.texture = _renderer.CreateTexture(strip.size);
    _renderer.WriteTexture(own.texture, 0, 0, strip);
  }
  for (int left = 0; left < strip.size.width; left += width) {
    _frames[id].push_back(IsLarge(sprite) ? own.Part(Rect::At(left, 0, width, height), strip.size)
                                          : Pack(Columns(strip, left, width)));
  }
}

TextureRegion TextureStore::Pack(const Image& image) {
  const auto [width, height] = image.size;
  if (_shelf_x + width > kPageSize.width) {
    _shelf_y += std::exchange(_shelf_height, 0);
    _shelf_x = 0;
  }
  if (_shelf_y + height > kPageSize.height) {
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
