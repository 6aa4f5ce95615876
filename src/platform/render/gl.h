#pragma once

// Thin wrappers over OpenGL ES 3. Only the engine layer's .cpp files include this header.

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/math.h"

namespace platform::gl {

// Makes an offscreen context unless there is a context already. Throws when none can be had.
void EnsureContext();

// Draw calls since the start of the current frame.
int& DrawCalls();
// The triangles that they gave the renderer, each of which a software renderer sets up on the drawing thread.
int& Triangles();

// A linked shader program. The sources leave out the "#version" and precision lines; `defines` is put before both.
class Program {
 public:
  Program(std::string_view vertex_source, std::string_view fragment_source, std::string_view defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const;
  GLint Location(const std::string& uniform);

  // The program must be in use. Uniforms that it does not have are ignored.
  void Set(const std::string& uniform, int value);
  void Set(const std::string& uniform, float value);
  void Set(const std::string& uniform, const glm::vec2& value);
  void Set(const std::string& uniform, const glm::vec3& value);
  void Set(const std::string& uniform, const glm::vec4& value);
  void Set(const std::string& uniform, const glm::mat4& value);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

struct Attribute {
  GLuint location;
  GLint components;
  GLenum type;
  std::size_t offset;
  bool normalized = false;
};

// Interleaved vertices with 32-bit triangle indices.
class Geometry {
 public:
  Geometry(std::size_t stride, std::initializer_list<Attribute> attributes);
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;
  ~Geometry();

  void SetVertices(const void* data, std::size_t bytes, GLenum usage = GL_STATIC_DRAW);
  void SetIndices(const unsigned* indices, std::size_t count, GLenum usage = GL_STATIC_DRAW);
  void Draw(std::size_t first_index, std::size_t index_count) const;

 private:
  GLuint array_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
};

// Objects can die on any thread, so their names wait here until the next frame frees them.
enum class ObjectKind { kTexture, kBuffer, kVertexArray, kFramebuffer, kRenderbuffer, kProgram };
void Release(ObjectKind kind, GLuint name);
void FreeReleased();
// How many of those still wait.
std::size_t ReleasedWaiting();

}  // namespace platform::gl
