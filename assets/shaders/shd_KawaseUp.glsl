#version 330 core
// The blur's way up: a diamond of eight taps, in which the nearer, diagonal ones count twice.

uniform sampler2D u_texture;
uniform vec2 u_vTexel;  // half a texel of the source
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

vec4 Tap(float x, float y) { return texture(u_texture, v_uv + vec2(x, y) * u_vTexel); }

void main() {
  vec4 corners = Tap(-1.0, -1.0) + Tap(1.0, -1.0) + Tap(-1.0, 1.0) + Tap(1.0, 1.0);
  vec4 tips = Tap(-2.0, 0.0) + Tap(2.0, 0.0) + Tap(0.0, -2.0) + Tap(0.0, 2.0);
  o_color = (2.0 * corners + tips) / 12.0 * v_color;
}
