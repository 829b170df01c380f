/*
 * Builds a shader program for plain or textured triangles and maps a rectangle of pixel positions
 * onto the viewport. Both kinds share one vertex shader, so the same vertex layout serves either.
 * `Use` has to come before each draw that needs another program or view.
 */
#include "platform/gl_program.h"

#include <array>
#include <string>

#include "platform/platform_error.h"

namespace quorin {
namespace {

// GLSL wants the version line at the very start, and the shader texts below open with a line
// break, so this goes in front.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

constexpr const char* kVertexShader = R"(
  uniform vec4 view;
  layout(location = 0) in vec2 position;
  layout(location = 1) in vec2 uv;
  layout(location = 2) in vec4 color;
  flat out vec4 tint;
  out vec2 texel;
  void main() {
    gl_Position = vec4((position - view.xy) * view.zw - 1.0, 0.0, 1.0);
    tint = vec4(color.rgb * color.a, color.a);
    texel = uv;
  })";

constexpr const char* kPlainShader = R"(
  flat in vec4 tint;
  out vec4 pixel;
  void main() { pixel = tint; })";

// The bias leans towards the finer mipmap, which keeps the thin lines of a shrunken card crisp.
constexpr const char* kTexturedShader = R"(
  uniform sampler2D image;
  flat in vec4 tint;
  in vec2 texel;
  out vec4 pixel;
  void main() { pixel = tint * texture(image, texel, -0.5); })";

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const std::array parts{kPreamble, source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion, and goes when the program does.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(Kind kind) : name_(glCreateProgram()) {
  Attach(name_, GL_VERTEX_SHADER, kVertexShader);
  Attach(name_, GL_FRAGMENT_SHADER, kind == Kind::kPlain ? kPlainShader : kTexturedShader);
  glLinkProgram(name_);
  GLint is_linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &is_linked);
  // Compile errors are not looked at separately: a shader that failed to compile makes the link
  // fail as well.
  if (!is_linked) {
    std::array<char, 256> reason{};
    glGetProgramInfoLog(name_, reason.size(), nullptr, reason.data());
    throw PlatformError(std::string("the graphics driver rejects the shaders: ") + reason.data());
  }
  view_ = glGetUniformLocation(name_, "view");
}

GlProgram::~GlProgram() { glDeleteProgram(name_); }

void GlProgram::Use(Vec2 lower_left, Vec2 upper_right) const {
  // The sign carries the flip. With corners (0, 600) and (800, 0) the y scale is -2/600, so y =
  // 600 gives -1, the bottom, and y = 0 gives 1, the top.
  const Vec2 scale = 2.0f / (upper_right - lower_left);
  glUseProgram(name_);
  glUniform4f(view_, lower_left.x, lower_left.y, scale.x, scale.y);
}

}  // namespace quorin
