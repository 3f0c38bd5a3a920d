// Pictures through SDL2_image, installed fonts through FreeType, sounds through libsndfile.
#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>

#include "platform/audio/sound_file.h"
#include "platform/backends.h"
#include "platform/owned.h"
#include "platform/quiet_stderr.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Each byte holds eight pixels, the leftmost in the highest bit. A glyph without rows, such as a
// space, gives an empty image.
Image FromOneBitPerPixel(const FT_Bitmap& bitmap) {
  Image image{{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)}, {}};
  for (int y = 0; y < image.size.height; ++y) {
    for (int x = 0; x < image.size.width; ++x) {
      // `pitch` is the bytes from one row to the next, which may include padding. The shift binds
      // before the `&`: x = 10 looks in byte 1 for 0x80 >> 2 = 0x20.
      const bool inked = bitmap.buffer[y * bitmap.pitch + x / 8] & 0x80 >> x % 8;
      image.pixels.push_back(inked ? Pixel::Of(kWhite, 1) : Pixel{});
    }
  }
  return image;
}

// Rasterize needs an Open that succeeded, since it uses the face without a check.
class FreeTypeFace : public FontFace {
 public:
  bool Open(const std::string& path, int pixels) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    _library.reset(library);
    if (FT_New_Face(library, path.c_str(), 0, &_face) != 0) return false;
    // A width of 0 means the same as the height. A font made of bitmaps has fixed sizes, so its
    // first is taken and `pixels` plays no part.
    return (FT_IS_SCALABLE(_face) ? FT_Set_Pixel_Sizes(_face, 0, pixels)
                                  : FT_Select_Size(_face, 0)) == 0;
  }

  std::optional<GlyphImage> Rasterize(char32_t character) override {
    // The outlines of a pixel font already lie on the grid; hinting would only bend them.
    constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_NO_HINTING;
    const FT_UInt index = FT_Get_Char_Index(_face, character);
    if (index == 0 || FT_Load_Glyph(_face, index, kFlags) != 0) return std::nullopt;
    const FT_GlyphSlotRec& glyph = *_face->glyph;
    // The mode matters only if there are rows; a blank glyph still has to yield its advance.
    if (glyph.bitmap.rows > 0 && glyph.bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return std::nullopt;
    // Adding half a pixel rounds to the nearest: 416 / 64 is 6.5 and becomes 7, while 415 becomes
    // 6.
    return GlyphImage{.advance = static_cast<int>((glyph.advance.x + 32) / 64),  // from 1/64 pixels
                      .left = glyph.bitmap_left,
                      .rise = glyph.bitmap_top,
                      .image = FromOneBitPerPixel(glyph.bitmap)};
  }

 private:
  Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
  FT_Face _face = nullptr;  ///< goes with its library
};

class FileMedia : public Media {
 public:
  Image ReadImage(const std::string& path) override {
    const QuietStderr quiet;
    OwnedSurface surface(IMG_Load(path.c_str()));
    // RGBA32 means red, green, blue, alpha in memory on any processor. The conversion is done
    // before reset frees the original, and a failure leaves null for the check below.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) Fatal("The picture {0} cannot be read: {1}", path, SDL_GetError());
    // Rows of four-byte pixels have no padding.
    const auto* pixels = static_cast<const Pixel*>(surface->pixels);
    // The vector copies the pixels before the surface frees them on return.
    return {{surface->w, surface->h}, {pixels, pixels + surface->w * surface->h}};
  }

  std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels) override {
    auto face = std::make_unique<FreeTypeFace>();
    return face->Open(path, pixels) ? std::move(face) : nullptr;
  }

  double SoundSeconds(const std::string& path) override { return SoundFile(path).Seconds(); }
};

}  // namespace

std::unique_ptr<Media> MakeMedia() { return std::make_unique<FileMedia>(); }

void WritePng(const Image& image, const std::string& path) {
  const auto [width, height] = image.size;
  // The surface borrows the image's pixels and does not free them. SDL asks for a mutable pointer,
  // but saving only reads.
  const OwnedSurface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), width, height, 32,
                                         width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    Fatal("The picture {0} cannot be written: {1}", path, SDL_GetError());
  }
}

}  // namespace mossgloom
