// What the runtime needs of a graphics back end: textures, and batches of triangles.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/asset_ids.h"
#include "runtime/color.h"

namespace mossgloom {

/// A texture, which can also be drawn into. As a target, `Window` is the window itself.
enum class TextureId : int { Window = 0 };

/// How a source pixel s, of opacity a, meets the target's pixel d.
enum class Blend {
  Normal,    ///< colour s·a + d·(1 − a); opacity a + d·(1 − a)
  Add,       ///< colour s·a + d; opacity a + d
  Replace,   ///< s: blending is off
  Min,       ///< the smaller of s and d, channel by channel
  Subtract,  ///< d − s, channel by channel
};

/// The channels of the target that drawing may change.
enum class Channels { All, AlphaOnly };

/// A position in pixels from the target's top left; u and v run from 0 to 1 from the texture's.
struct Vertex {
  float x = 0, y = 0, u = 0, v = 0;
  Pixel color;  ///< multiplies the texture
};

/// How triangles are painted, wherever they come from and go to.
struct Paint {
  Blend blend = Blend::Normal;
  Channels channels = Channels::All;
  bool smooth = false;  ///< linear sampling, not nearest
  bool repeat = false;  ///< the texture tiles, instead of holding its edge
  ShaderId shader = kNoShader;
  Vec2 texel{};  ///< the shader's uniform `u_vTexel`

  friend bool operator==(const Paint&, const Paint&) = default;
};

struct Batch {
  TextureId target{}, texture{};
  Paint paint;
  bool solid = false;          ///< the texture is white wherever it is sampled, so it need not be
  std::optional<Rect> clip{};  ///< nothing is drawn outside it; whole pixels within the target

  friend bool operator==(const Batch&, const Batch&) = default;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  /// False for a back end that shows nothing: it is then sent no pictures and no triangles.
  virtual bool Draws() const = 0;
  virtual void SetWindowSize(Size size) = 0;
  /// Compiles a fragment shader; a fatal error that names `name` when it does not compile.
  virtual void LoadShader(ShaderId id, std::string_view name, std::string_view source) = 0;

  /// A new texture is transparent black.
  virtual TextureId CreateTexture(Size size) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual void WriteTexture(TextureId texture, int x, int y, const Image& image) = 0;

  /// Sets every channel of an area, given in whole pixels.
  virtual void Clear(TextureId target, const Rect& area, Pixel color) = 0;
  virtual void Draw(const Batch& batch, std::span<const Vertex> triangles) = 0;
  virtual Image Read(TextureId target) = 0;
  /// Waits until everything drawn so far is done.
  virtual void Finish() = 0;
};

}  // namespace mossgloom
