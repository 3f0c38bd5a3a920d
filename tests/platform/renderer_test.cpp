/*
 * Draws small boxes into textures and into an offscreen window, then reads the pixels back and
 * compares them with values worked out by hand. The fixture owns the window, the renderer and a
 * one-pixel white texture; tests build a Batch, which names target, texture and paint, and hand it
 * to DrawBox. With the white texture the vertex colour alone decides what is drawn.
 */
#include <gmock/gmock.h>

#include <array>

#include "platform/backends.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel kOpaqueWhite{255, 255, 255, 255};

// Allows a difference of 1 in each channel, for rounding in the blending.
MATCHER_P(IsAbout, wanted, "") {
  *result_listener << fmt::format("is {0} {1} {2} {3}", arg.red, arg.green, arg.blue, arg.alpha);
  return std::abs(arg.red - wanted.red) <= 1 && std::abs(arg.green - wanted.green) <= 1 &&
         std::abs(arg.blue - wanted.blue) <= 1 && std::abs(arg.alpha - wanted.alpha) <= 1;
}

class RendererTest : public testing::Test {
 protected:
  TextureId MakeTexture(const Image& image) {
    const TextureId texture = renderer->CreateTexture(image.size);
    renderer->WriteTexture(texture, 0, 0, image);
    return texture;
  }

  /// Stretches `tiles` copies of the texture, side by side, over a box.
  void DrawBox(const Batch& batch, const Rect& box, Pixel color = kOpaqueWhite, float tiles = 1) {
    // `tiles` above 1 sends u past the texture's edge, where clamping or repeating comes into
    // play; v stays within 0 to 1.
    const auto corner = [&](double x, double y, float u, float v) {
      return Vertex{static_cast<float>(x), static_cast<float>(y), u * tiles, v, color};
    };
    const Vertex a = corner(box.left, box.top, 0, 0), b = corner(box.right, box.top, 1, 0);
    const Vertex c = corner(box.right, box.bottom, 1, 1), d = corner(box.left, box.bottom, 0, 1);
    renderer->Draw(batch, std::array{a, b, c, a, c, d});
  }

  // Order matters: the window is made before the renderer and outlives it, and the white texture
  // is made through the renderer.
  const std::unique_ptr<Window> window = MakeOffscreenWindow({64, 64});
  const std::unique_ptr<Renderer> renderer = MakeRenderer();
  const TextureId white = MakeTexture({{1, 1}, {kOpaqueWhite}});
};

TEST_F(RendererTest, BlendsAndMasksFollowTheirFormulas) {
  constexpr Pixel kTarget{100, 200, 40, 150}, kSource{200, 50, 20, 51};  // a fifth opaque
  // With the source at 51/255, red under Normal is 200 * 0.2 + 100 * 0.8 = 120 and under Add 100 +
  // 40 = 140. Min and Subtract take the source unweighted, so red falls to 0 under Subtract.
  const std::pair<Blend, Pixel> cases[] = {
      {Blend::Normal, {120, 170, 36, 171}},
      {Blend::Add, {140, 210, 44, 201}},
      {Blend::Replace, kSource},
      {Blend::Min, {100, 50, 20, 51}},
      {Blend::Subtract, {0, 150, 20, 99}},
  };
  const TextureId target = renderer->CreateTexture({2, 2});
  for (const auto& [blend, all] : cases) {
    SCOPED_TRACE(static_cast<int>(blend));
    // With the mask, the colours stay as cleared while alpha takes the blend's value.
    const Pixel alpha_only{kTarget.red, kTarget.green, kTarget.blue, all.alpha};
    for (const Channels channels : {Channels::All, Channels::AlphaOnly}) {
      renderer->Clear(target, {0, 0, 2, 2}, kTarget);
      DrawBox({target, white, {.blend = blend, .channels = channels}}, {0, 0, 2, 2}, kSource);
      EXPECT_THAT(renderer->Read(target).At(1, 1),
                  IsAbout(channels == Channels::All ? all : alpha_only));
    }
  }
}

TEST_F(RendererTest, TheTextureIsMultipliedByTheColourWhicheverOfThemIsWhite) {
  constexpr Pixel kTexel{200, 100, 50, 255}, kTint{51, 255, 102, 255};
  const TextureId picture = MakeTexture({{64, 64}, std::vector(64 * 64, kTexel)});
  const TextureId target = renderer->CreateTexture({64, 64});
  // Red comes to 200 * 51 / 255 = 40 and blue to 50 * 102 / 255 = 20. With either factor white,
  // the other comes through unchanged.
  const std::tuple<Batch, Pixel, Pixel> cases[] = {
      {{target, picture, {}}, kTint, {40, 100, 20, 255}},
      {{target, picture, {}}, kOpaqueWhite, kTexel},
      {{target, white, {}, /*solid=*/true}, kTint, kTint},
  };
  for (const auto& [batch, color, wanted] : cases) {
    DrawBox(batch, {0, 0, 64, 64}, color);
    EXPECT_THAT(renderer->Read(target).At(40, 20), IsAbout(wanted));
  }
}

TEST_F(RendererTest, TheWindowAndTexturesCountFromTheTopLeft) {
  const Pixel red = Pixel::Of(kRed, 1), green = Pixel::Of(kGreen, 1), blue = Pixel::Of(kBlue, 1);
  const TextureId picture = MakeTexture({{1, 2}, {red, green}});
  renderer->SetWindowSize({2, 3});
  for (const TextureId target : {TextureId::Window, renderer->CreateTexture({2, 3})}) {
    renderer->Clear(target, {0, 0, 2, 3}, kOpaqueWhite);
    // Reaches past the target at the top and right, so just the pixel at (1, 0) turns blue.
    renderer->Clear(target, {1, -5, 9, 1}, blue);
    DrawBox({target, picture, {}}, {0, 0, 1, 2});
    const Image image = renderer->Read(target);
    EXPECT_EQ(image.size, (Size{2, 3}));
    EXPECT_THAT(image.pixels,
                testing::ElementsAre(red, blue, green, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite));
  }
}

TEST_F(RendererTest, SamplingIsNearestAndClampedUnlessAsked) {
  const TextureId ramp = MakeTexture({{2, 1}, {Pixel::Of(kBlack, 1), kOpaqueWhite}});
  const TextureId target = renderer->CreateTexture({8, 1});
  // Two tiles over eight pixels put pixel x at (x + 0.5) / 4 of the texture. Pixel 1 lies at
  // 0.375, a quarter of the way between the two texel centres, so smooth gives 64; pixel 4 lies at
  // 1.125, which repeats to black or clamps to white.
  const auto red_at = [&](int x, const Paint& paint) {
    DrawBox({target, ramp, paint}, {0, 0, 8, 1}, kOpaqueWhite, 2);
    return renderer->Read(target).At(x, 0).red;
  };
  EXPECT_NEAR(red_at(1, {.smooth = true}), 64, 1);
  EXPECT_EQ(red_at(1, {}), 0);
  EXPECT_EQ(red_at(4, {.repeat = true}), 0);
  EXPECT_EQ(red_at(4, {}), 255);
}

TEST_F(RendererTest, ATextureMadeAfterAnotherWasDestroyedIsBlankAndUsable) {
  const TextureId old = renderer->CreateTexture({2, 2});
  DrawBox({old, white, {}}, {0, 0, 2, 2});
  renderer->DestroyTexture(old);
  const TextureId fresh = renderer->CreateTexture({4, 4});
  // This pixel lies outside the old 2 by 2 size, so a size kept from the old texture would lose
  // it.
  DrawBox({fresh, white, {}}, {3, 3, 4, 4});
  EXPECT_EQ(renderer->Read(fresh).At(0, 0), Pixel{});
  EXPECT_EQ(renderer->Read(fresh).At(3, 3), kOpaqueWhite);
}

TEST_F(RendererTest, AShaderGetsItsTexelAndABrokenOneIsNamed) {
  constexpr ShaderId kShader{0};
  renderer->LoadShader(kShader, "shd_texel", R"(#version 330 core
    uniform vec2 u_vTexel;
    out vec4 o_color;
    void main() { o_color = vec4(u_vTexel, 0.0, 1.0); })");
  const TextureId target = renderer->CreateTexture({2, 1});
  // The two batches differ only in their texel, so the second must not keep the first one's value.
  DrawBox({target, white, {.shader = kShader, .texel = {1, 0}}}, {0, 0, 1, 1});
  DrawBox({target, white, {.shader = kShader, .texel = {0, 1}}}, {1, 0, 2, 1});
  EXPECT_THAT(renderer->Read(target).pixels,
              testing::ElementsAre(Pixel::Of(kRed, 1), Pixel::Of(kGreen, 1)));

  for (const std::string_view source : {"nonsense", ""}) {
    EXPECT_THAT([&] { renderer->LoadShader(kShader, "shd_broken", source); },
                ThrowsMessage<FatalError>(HasSubstr("shd_broken")));
  }
}

}  // namespace
}  // namespace mossgloom
