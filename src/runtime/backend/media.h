// What the runtime needs to read pictures, fonts and sounds. A bad file is a fatal error.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/color.h"

namespace mossgloom {

/// A character of an installed font, in white, without smoothing.
struct GlyphImage {
  int advance = 0;
  int left = 0;  ///< from the pen to the image's left edge
  int rise = 0;  ///< from the baseline up to the image's top edge
  Image image;
};

class FontFace {
 public:
  virtual ~FontFace() = default;

  /// Nothing when the font lacks the character.
  virtual std::optional<GlyphImage> Rasterize(char32_t character) = 0;
};

class Media {
 public:
  virtual ~Media() = default;

  virtual Image ReadImage(const std::string& path) = 0;
  /// Null when the file is missing or is no font. A bitmap font comes at the size that it has.
  virtual std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels) = 0;
  virtual double SoundSeconds(const std::string& path) = 0;
};

}  // namespace mossgloom
