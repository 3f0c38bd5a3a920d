// Drawing with OpenGL 3.3 core. State is sent only when it differs from what was sent last.
//
// A texture's top row is OpenGL's row 0, so pictures go in and out as they are. Only the window,
// whose row 0 is at the bottom, is drawn and read upside down.
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "platform/backends.h"
#include "platform/gl/program.h"
#include "runtime/messages.h"

namespace mossgloom {
namespace {

/// Without a GPU a shader runs on the processor for every pixel, and one that leaves out the
/// texture or the colour is several times quicker.
Program PlainProgram(std::string_view result) {
  // The expression goes in at {0}, and the doubled braces come out of fmt::format as the single
  // ones round the shader's main.
  return {"for plain drawing", fmt::format(R"(#version 330 core
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {{ o_color = {0}; }})",
                                           result)};
}

// White at full alpha multiplies a texel by one, so a shader without the colour gives the same
// picture.
bool IsUntinted(const Vertex& vertex) { return vertex.color == Pixel{255, 255, 255, 255}; }

/// Notes `value` as sent, and tells whether it has to be.
template <class Value>
bool Changes(std::optional<Value>& sent, Value value) {
  // The new value is stored before the comparison. An empty `sent` differs from every value, so
  // after a reset the next call sends again.
  return std::exchange(sent, value) != value;
}

void EnableBlend(GLenum equation, GLenum source_color, GLenum target) {
  glEnable(GL_BLEND);
  glBlendEquation(equation);
  // Alpha has a source factor of its own so that drawing on an opaque target keeps it opaque. With
  // Normal, alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1; the colour's factor would give 0.25 + 0.5 =
  // 0.75.
  glBlendFuncSeparate(source_color, target, GL_ONE, target);
}

void SendBlend(Blend blend) {
  switch (blend) {
    case Blend::Normal: return EnableBlend(GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Add: return EnableBlend(GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE);
    case Blend::Replace: return glDisable(GL_BLEND);
    // GL_MIN ignores the blend factors and takes the smaller value channel by channel.
    case Blend::Min: return EnableBlend(GL_MIN, GL_ONE, GL_ONE);
    // Reversed, the source is taken from the target and not the other way round.
    case Blend::Subtract: return EnableBlend(GL_FUNC_REVERSE_SUBTRACT, GL_ONE, GL_ONE);
  }
}

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Bytes are normalized, so that 255 reaches the shader as 1.0, while floats go in as they are.
  // The call also records the buffer bound at this moment, so the vertex buffer has to be bound
  // first.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

/// A texture's id is its OpenGL name; the window's is the 0 that no texture has.
GLuint NameOf(TextureId texture) { return static_cast<GLuint>(texture); }

// Clear, Draw and Read begin with UseTarget, and the other Use methods bring the rest of OpenGL's
// state in line. All of them compare with `_sent`, so a state change that goes round them has to
// reset its field there. An OpenGL context must be current from construction to destruction.
class GlRenderer : public Renderer {
 public:
  GlRenderer() {
    // The window's entry keeps framebuffer 0, OpenGL's default one, so UseTarget can treat it like
    // any texture.
    _textures[TextureId::Window] = {.size = kScreenSize};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_largest_side);
    // Dithering is on by default and may alter the colours that are written.
    glDisable(GL_DITHER);
    glGenVertexArrays(1, &_vertex_array);
    // The core profile draws nothing without a vertex array. This one and the buffer stay bound
    // for good, and Draw relies on that.
    glBindVertexArray(_vertex_array);
    glGenBuffers(1, &_vertex_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertex_buffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, x));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glGenSamplers(1, &_sampler);
    // A bound sampler overrides the filter and wrap settings of the texture itself. That is why
    // smooth and repeat are remembered once, and not for each texture.
    glBindSampler(0, _sampler);
  }

  ~GlRenderer() override {
    // The window's entry passes 0 for both names, which OpenGL ignores.
    for (const auto& [id, texture] : _textures) Delete(id, texture);
    glDeleteSamplers(1, &_sampler);
    glDeleteBuffers(1, &_vertex_buffer);
    glDeleteVertexArrays(1, &_vertex_array);
  }

  bool Draws() const override { return true; }

  void SetWindowSize(Size size) override {
    // The viewport depends on the size, so forgetting the target makes the next UseTarget send it
    // again, even if the window is still bound.
    if (std::exchange(_textures[TextureId::Window].size, size) != size) _sent.target.reset();
  }

  void LoadShader(ShaderId id, std::string_view name, std::string_view source) override {
    // A new program may land at the address of the erased one, and the old pointer would then pass
    // for it and keep it from being put to use.
    _sent.program.reset();
    // try_emplace leaves an existing entry alone, so the old program has to go first.
    _programs.erase(id);
    _programs.try_emplace(id, name, source);
  }

  TextureId CreateTexture(Size size) override {
    const auto [width, height] = size;
    if (std::min(width, height) < 1 || std::max(width, height) > _largest_side) {
      Fatal("A texture of {0} x {1} pixels cannot be made.", width, height);
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    const auto id = static_cast<TextureId>(name);
    UseTexture(id);
    // Asked for like this, it is stored blue first: the order that software drivers are quick at.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 is stored. Calling it the last one keeps the texture complete without smaller
    // copies.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

    // The entry and its framebuffer have to exist before UseTarget looks them up.
    Texture& texture = _textures[id] = {.size = size};
    glGenFramebuffers(1, &texture.framebuffer);
    UseTarget(id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    // Storage made without data has undefined contents until this clear.
    Clear(id, Rect::Of(size), {});
    return id;
  }

  void DestroyTexture(TextureId id) override {
    if (id == TextureId::Window) return;
    // An unknown id gives an empty node, and nothing is deleted.
    if (const auto entry = _textures.extract(id)) Delete(id, entry.mapped());
    // OpenGL unbinds what it deletes, and hands the names out again.
    _sent.target.reset();
    _sent.texture.reset();
  }

  void WriteTexture(TextureId texture, int x, int y, const Image& image) override {
    if (image.pixels.empty()) return;
    UseTexture(texture);
    // Four-byte pixels meet OpenGL's default row alignment, so rows need no padding. The rectangle
    // must lie within the texture, or OpenGL refuses the upload.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.size.width, image.size.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.pixels.data());
  }

  void Clear(TextureId target, const Rect& area, Pixel color) override {
    const Rect whole = Rect::Of(UseTarget(target));
    const Rect box = area.Intersection(whole);
    if (box.IsEmpty()) return;
    // glClear obeys the colour mask and the scissor, so both are set here; otherwise those of the
    // last draw would still hold.
    UseChannels(Channels::All);
    UseClip(target, box);
    glClearColor(color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void Draw(const Batch& batch, std::span<const Vertex> triangles) override {
    const Size size = UseTarget(batch.target);
    // An empty target also has to stop here because the scale below divides by its size.
    if (triangles.empty() || Rect::Of(size).IsEmpty()) return;
    const Paint& paint = batch.paint;
    UseTexture(batch.texture);
    UseClip(batch.target, batch.clip.value_or(Rect::Of(size)));
    UseSampling(paint);
    UseChannels(paint.channels);
    if (Changes(_sent.blend, paint.blend)) SendBlend(paint.blend);

    Program& program = ProgramFor(batch, triangles);
    if (Changes(_sent.program, &program)) program.Use();
    // Clip space is 2 wide and 2 high: at a width of 320, a pixel is 2 / 320 of it. The window's y
    // is negated because its row 0 is at the bottom.
    const double down = batch.target == TextureId::Window ? -1 : 1;
    program.SetUniforms({2.0 / size.width, down * 2 / size.height}, paint.texel);

    // Replacing the whole store lets the driver hand out fresh memory while an earlier draw still
    // reads the old.
    glBufferData(GL_ARRAY_BUFFER, triangles.size_bytes(), triangles.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, triangles.size());
  }

  Image Read(TextureId target) override {
    const auto [width, height] = UseTarget(target);
    Image image{{width, height}, std::vector<Pixel>(width * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (target == TextureId::Window) {
      const auto row = [&](int y) { return image.pixels.data() + y * image.size.width; };
      // Rows trade places from the outside in. With a height of 5, 0 swaps with 4 and 1 with 3,
      // and row 2 stays.
      for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
      }
    }
    return image;
  }

  void Finish() override { glFinish(); }

 private:
  struct Texture {
    Size size;
    GLuint framebuffer = 0;
  };

  static void Delete(TextureId id, const Texture& texture) {
    const GLuint name = NameOf(id);
    glDeleteFramebuffers(1, &texture.framebuffer);
    glDeleteTextures(1, &name);
  }

  Program& ProgramFor(const Batch& batch, std::span<const Vertex> triangles) {
    // A paint's own shader wins over `solid`. An id that was not loaded makes at() throw.
    if (batch.paint.shader != kNoShader) return _programs.at(batch.paint.shader);
    if (batch.solid) return _solid;
    return std::ranges::all_of(triangles, IsUntinted) ? _untinted : _tinted;
  }

  /// Returns the target's size.
  Size UseTarget(TextureId id) {
    const Texture& target = _textures.at(id);
    if (Changes(_sent.target, id)) {
      glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
      // The viewport belongs to the context and not to the framebuffer, so it is sent with each
      // change of target.
      glViewport(0, 0, target.size.width, target.size.height);
    }
    return target.size;
  }

  void UseClip(TextureId target, Rect box) {
    const Rect whole = Rect::Of(_textures.at(target).size);
    // Mirrors the box for the window: at a height of 240, rows 10 to 50 move by 180 and become 190
    // to 230.
    if (target == TextureId::Window) box = box.Moved({0, whole.bottom - box.bottom - box.top});
    // Only whether the test is on is remembered; a box smaller than the target is sent every time.
    if (Changes(_sent.clips, box != whole)) (box != whole ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (box != whole)
      glScissor(ToInt(box.left), ToInt(box.top), ToInt(box.Width()), ToInt(box.Height()));
  }

  void UseTexture(TextureId id) {
    if (Changes(_sent.texture, id)) glBindTexture(GL_TEXTURE_2D, NameOf(id));
  }

  void UseSampling(const Paint& paint) {
    if (Changes(_sent.smooth, paint.smooth)) {
      for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glSamplerParameteri(_sampler, filter, paint.smooth ? GL_LINEAR : GL_NEAREST);
      }
    }
    if (Changes(_sent.repeat, paint.repeat)) {
      for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glSamplerParameteri(_sampler, axis, paint.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      }
    }
  }

  void UseChannels(Channels channels) {
    const bool color = channels == Channels::All;
    // Alpha is written in either case; the other channels only for Channels::All.
    if (Changes(_sent.channels, channels)) glColorMask(color, color, color, GL_TRUE);
  }

  std::map<TextureId, Texture> _textures;
  // `_sent.program` points into this map, whose entries keep their addresses when others come and
  // go.
  std::map<ShaderId, Program> _programs;
  // The `min` changes no colour. It keeps this shader off a shortcut of llvmpipe 22, on which a
  // texture times a colour comes out blank.
  Program _tinted = PlainProgram("texture(u_texture, v_uv) * min(v_color, 1.0)");
  Program _untinted = PlainProgram("texture(u_texture, v_uv)");
  Program _solid = PlainProgram("v_color");
  GLuint _vertex_array = 0, _vertex_buffer = 0, _sampler = 0;
  GLint _largest_side = 0;

  // What OpenGL was last told. An empty field means unknown.
  struct {
    std::optional<TextureId> target, texture;
    std::optional<Blend> blend;
    std::optional<Channels> channels;
    std::optional<bool> smooth, repeat, clips;
    std::optional<Program*> program;
  } _sent;
};

}  // namespace

std::unique_ptr<Renderer> MakeRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace mossgloom
