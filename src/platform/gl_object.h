/*
 * Ties GL names to the lifetime of C++ objects, with the generating and deleting functions as
 * template arguments. A GL context must be current both when an object is made and when it is
 * destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

namespace quorin {

/// Owns the name of one GL object.
template <auto kGenerate, auto kDelete>
class GlObject {
 public:
  GlObject() { kGenerate(1, &name_); }
  ~GlObject() { kDelete(1, &name_); }
  // A copy would delete the same name twice.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace quorin
