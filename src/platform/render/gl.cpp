/*
 * Programs and geometry are created with a context at hand and given up in two steps: destructors
 * queue an object's name under a lock, and FreeReleased later deletes whatever has gathered. A
 * Program compiles and links its sources as it is built, then finds uniforms by name. A Geometry
 * ties one vertex buffer and one index buffer to a vertex array, so drawing needs to bind the
 * array alone. Each draw also adds to two counters that callers reach by reference.
 */
#include "platform/render/gl.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/render/window.h"

namespace platform::gl {
namespace {

// The mutex guards the list, since one thread may add names while another empties it.
struct ReleaseQueue {
  std::mutex mutex;
  std::vector<std::pair<ObjectKind, GLuint>> objects;
};

// Never destroyed: textures held by statics are released while the program ends.
ReleaseQueue& Released() {
  static auto* queue = new ReleaseQueue;
  return *queue;
}

// A framebuffer of one pixel with a renderbuffer of `samples`.
GLuint OnePixelFramebuffer(int samples) {
  // Leaves the new framebuffer and renderbuffer bound, so a caller that cares must note its
  // bindings first. Zero samples gives ordinary, unsmoothed storage.
  GLuint framebuffer = 0, color = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(1, &color);
  glBindRenderbuffer(GL_RENDERBUFFER, color);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, 1, 1);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  return framebuffer;
}

// The software renderer holds on to the buffers that it last drew into and last resolved from until others take their
// place, so deleted ones would keep their memory: a smoothed pixel resolved into another takes their place.
void LetGoOfDeletedBuffers() {
  GLint draw = 0, read = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  // Both framebuffers are made on the first call and kept. This has to come after the bindings are
  // read above, because making them changes those bindings.
  static const GLuint from = [] {
    GLint samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return OnePixelFramebuffer(std::min(samples, 4));
  }();
  static const GLuint into = OnePixelFramebuffer(0);
  // A scissor box that misses the pixel would stop both the clear and the blit, so the test is off
  // meanwhile.
  const bool scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, from);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

// GLSL wants the version line first, so the defines follow it and the source comes last. A failed
// shader is deleted before the throw, which carries up to 2047 characters of the log.
GLuint Compile(GLenum stage, std::string_view source, std::string_view defines) {
  std::string text = "#version 300 es\nprecision highp float;\n";
  text.append(defines).append("\n").append(source);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char reason[2048] = {};
    glGetShaderInfoLog(shader, sizeof reason, nullptr, reason);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("A shader does not compile: ") + reason);
  }
  return shader;
}

}  // namespace

void EnsureContext() { Window::EnsureContext(); }

int& DrawCalls() {
  static int count = 0;
  return count;
}

int& Triangles() {
  static int count = 0;
  return count;
}

Program::Program(std::string_view vertex_source, std::string_view fragment_source, std::string_view defines) {
  EnsureContext();
  const GLuint shaders[] = {Compile(GL_VERTEX_SHADER, vertex_source, defines),
                            Compile(GL_FRAGMENT_SHADER, fragment_source, defines)};
  id_ = glCreateProgram();
  for (GLuint shader : shaders) {
    glAttachShader(id_, shader);
    // An attached shader is only marked here: it goes when the program does.
    glDeleteShader(shader);
  }
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[2048] = {};
    glGetProgramInfoLog(id_, sizeof reason, nullptr, reason);
    // The destructor does not run when a constructor throws, so the program is deleted here and
    // not through Release.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("A shader program does not link: ") + reason);
  }
}

Program::~Program() { Release(ObjectKind::kProgram, id_); }

void Program::Use() const { glUseProgram(id_); }

// Asks OpenGL once for each name and remembers the answer, including the -1 for a uniform that is
// absent, which the glUniform calls ignore.
GLint Program::Location(const std::string& uniform) {
  auto [entry, added] = locations_.try_emplace(uniform);
  if (added) entry->second = glGetUniformLocation(id_, uniform.c_str());
  return entry->second;
}

void Program::Set(const std::string& uniform, int value) { glUniform1i(Location(uniform), value); }
void Program::Set(const std::string& uniform, float value) { glUniform1f(Location(uniform), value); }
void Program::Set(const std::string& uniform, const glm::vec2& value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Program::Set(const std::string& uniform, const glm::vec3& value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Program::Set(const std::string& uniform, const glm::vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }
void Program::Set(const std::string& uniform, const glm::mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(std::size_t stride, std::initializer_list<Attribute> attributes) {
  EnsureContext();
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  // Each attribute pointer records the buffer bound to GL_ARRAY_BUFFER at that moment, so
  // vertices_ must be bound before this loop.
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    glVertexAttribPointer(attribute.location, attribute.components, attribute.type, attribute.normalized,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
  }
}

Geometry::~Geometry() {
  Release(ObjectKind::kVertexArray, array_);
  Release(ObjectKind::kBuffer, vertices_);
  Release(ObjectKind::kBuffer, indices_);
}

// The array buffer binding is not part of a vertex array, so none needs to be bound here.
void Geometry::SetVertices(const void* data, std::size_t bytes, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
}

void Geometry::SetIndices(const unsigned* indices, std::size_t count, GLenum usage) {
  // The index buffer binding belongs to the vertex array. Without this line the data would go into
  // the index buffer of whichever array was bound last.
  glBindVertexArray(array_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(unsigned)), indices, usage);
}

// Counts in indices, not triangles: first_index 6 starts at byte 24, and an index_count of 36 adds
// 12 to Triangles.
void Geometry::Draw(std::size_t first_index, std::size_t index_count) const {
  glBindVertexArray(array_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first_index * sizeof(unsigned)));
  ++DrawCalls();
  Triangles() += static_cast<int>(index_count / 3);
}

void Release(ObjectKind kind, GLuint name) {
  // Zero is the name of no object, so there is nothing to queue.
  if (name == 0) return;
  const std::lock_guard lock(Released().mutex);
  Released().objects.emplace_back(kind, name);
}

std::size_t ReleasedWaiting() {
  const std::lock_guard lock(Released().mutex);
  return Released().objects.size();
}

// Needs the context to be current. The list is swapped for an empty one, so no name is deleted
// twice.
void FreeReleased() {
  const std::lock_guard lock(Released().mutex);
  bool buffers = false;
  for (const auto& [kind, name] : std::exchange(Released().objects, {})) {
    buffers |= kind == ObjectKind::kRenderbuffer;
    switch (kind) {
      case ObjectKind::kTexture:
        glDeleteTextures(1, &name);
        break;
      case ObjectKind::kBuffer:
        glDeleteBuffers(1, &name);
        break;
      case ObjectKind::kVertexArray:
        glDeleteVertexArrays(1, &name);
        break;
      case ObjectKind::kFramebuffer:
        glDeleteFramebuffers(1, &name);
        break;
      case ObjectKind::kRenderbuffer:
        glDeleteRenderbuffers(1, &name);
        break;
      case ObjectKind::kProgram:
        glDeleteProgram(name);
        break;
    }
  }
  if (buffers) LetGoOfDeletedBuffers();
}

}  // namespace platform::gl
