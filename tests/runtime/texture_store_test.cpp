// Every picture is made ready before it is drawn, so that no frame waits on a file.
#include "runtime/draw/texture_store.h"

#include <gtest/gtest.h>

#include "core/asset_names.h"
#include "platform/backends.h"
#include "platform/headless.h"

namespace mossgloom {
namespace {

/// Counts the files that are read.
class CountingMedia : public Media {
 public:
  Image ReadImage(const std::string& path) override {
    ++reads;
    return _media->ReadImage(path);
  }
  std::unique_ptr<FontFace> OpenFont(const std::string& path, int pixels) override {
    return _media->OpenFont(path, pixels);
  }
  double SoundSeconds(const std::string& path) override { return _media->SoundSeconds(path); }

  int reads = 0;

 private:
  std::unique_ptr<Media> _media = MakeMedia();
};

/// Counts the textures that are made and written to.
class CountingRenderer : public NullRenderer {
 public:
  bool Draws() const override { return true; }
  TextureId CreateTexture(Size /*size*/) override { return TextureId{++textures}; }
  void WriteTexture(TextureId /*texture*/, int /*x*/, int /*y*/, const Image& /*image*/) override {
    ++writes;
  }

  int textures = 0, writes = 0;
};

TEST(TextureStore, EveryFrameAndEveryShrunkCopyIsReadyFromTheStart) {
  CountingMedia media;
  const Assets assets(FindAssetFolder(), GameAssetNames(), media);
  CountingRenderer renderer;
  TextureStore store(renderer, media, assets);
  const int reads = media.reads, textures = renderer.textures, writes = renderer.writes;

  int shrunk = 0;
  for (const SpriteId sprite : assets.sprites.Ids()) {
    for (int frame = 0; frame < assets.sprites[sprite].frames; ++frame) {
      store.Frame(sprite, frame);
      for (const int factor : TextureStore::kShrinkFactors) {
        shrunk += store.Shrunk(sprite, frame, factor) != nullptr;
      }
    }
  }
  EXPECT_GT(shrunk, 0);
  EXPECT_EQ(media.reads, reads);
  EXPECT_EQ(renderer.textures, textures);
  EXPECT_EQ(renderer.writes, writes);
}

}  // namespace
}  // namespace mossgloom
