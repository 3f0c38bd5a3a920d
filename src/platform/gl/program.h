// A fragment shader, linked with the one vertex shader that all drawing uses.
#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <string_view>

#include "runtime/geometry.h"

namespace mossgloom {

/// The fragment shader gets `v_uv` and `v_color`, and may use `u_texture` and `u_vTexel`.
class Program {
 public:
  /// A fatal error that names `name` when the source does not compile.
  Program(std::string_view name, std::string_view fragment_source);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(_program); }

  void Use() const { glUseProgram(_program); }
  /// For the program in use. `scale` takes pixels to clip space; a negative y turns it over.
  void SetUniforms(Vec2 scale, Vec2 texel);

 private:
  GLuint _program;
  GLint _scale_location, _texel_location;
  std::optional<Vec2> _scale, _texel;
};

}  // namespace mossgloom
