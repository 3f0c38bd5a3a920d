/*
 * Builds a shader program from the shared vertex stage and a given fragment stage, and keeps its
 * two uniforms up to date. Compiling and linking stop at the first complaint, which the
 * constructor turns into a fatal error.
 */
#include "platform/gl/program.h"

#include <array>
#include <string>
#include <utility>

#include "runtime/messages.h"

namespace mossgloom {
namespace {

// The sign of `u_scale` picks the direction of each axis. With 2 / width, x runs from -1 at 0 to 1
// at the width; with -2 / height, y runs from 1 at 0 down to -1.
constexpr std::string_view kVertexSource = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_scale;
out vec2 v_uv;
out vec4 v_color;
void main() {
  gl_Position = vec4(a_position * u_scale - sign(u_scale), 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
})";

/// The first line of what a compiler or linker has to say; the rest follows from it.
std::string FirstComplaint(GLuint object, PFNGLGETSHADERINFOLOGPROC get_log) {
  std::array<char, 512> log{};
  get_log(object, log.size(), nullptr, log.data());
  const std::string text = log.data();
  return text.substr(0, text.find('\n'));
}

/// Returns the compiler's complaint, if the source does not compile.
std::optional<std::string> Attach(GLuint program, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.empty() ? "" : source.data();
  // The length is passed because a string_view need not end in a zero.
  const GLint length = source.size();
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it lasts as long as the program
  // The shader can still be queried after its deletion, because the program it is attached to
  // keeps it.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return std::nullopt;
  return FirstComplaint(shader, glGetShaderInfoLog);
}

std::optional<std::string> Build(GLuint program, std::string_view fragment_source) {
  if (auto complaint = Attach(program, GL_VERTEX_SHADER, kVertexSource)) return complaint;
  if (auto complaint = Attach(program, GL_FRAGMENT_SHADER, fragment_source)) return complaint;
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return std::nullopt;
  return FirstComplaint(program, glGetProgramInfoLog);
}

}  // namespace

Program::Program(std::string_view name, std::string_view fragment_source)
    : _program(glCreateProgram()) {
  if (const auto complaint = Build(_program, fragment_source)) {
    glDeleteProgram(_program);
    Fatal("The shader {0} does not compile: {1}", name, *complaint);
  }
  // A uniform that the shader does not use gets the location -1, which glUniform2f silently
  // ignores.
  _scale_location = glGetUniformLocation(_program, "u_scale");
  _texel_location = glGetUniformLocation(_program, "u_vTexel");
}

// The program must be in use, since glUniform2f writes to the current one. The last values are
// remembered, so unchanged ones cost no call.
void Program::SetUniforms(Vec2 scale, Vec2 texel) {
  if (std::exchange(_scale, scale) != scale) glUniform2f(_scale_location, scale.x, scale.y);
  if (std::exchange(_texel, texel) != texel) glUniform2f(_texel_location, texel.x, texel.y);
}

}  // namespace mossgloom
