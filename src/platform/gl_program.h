#pragma once

#include <GLES3/gl3.h>

#include "geometry/vector.h"

namespace quorin {

/// The shaders for one kind of batch. They give premultiplied alpha.
class GlProgram {
 public:
  enum class Kind { kPlain, kTextured };
  enum Attribute : GLuint { kPosition, kUv, kColor };

  /// Throws a `PlatformError` if the driver rejects the shaders.
  explicit GlProgram(Kind kind);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  /// Draws with this program, the pixel position `lower_left` falling on that corner of the
  /// viewport and `upper_right` on the opposite one.
  void Use(Vec2 lower_left, Vec2 upper_right) const;

 private:
  GLuint name_;
  GLint view_;
};

}  // namespace quorin
