#include "platform/render/render_texture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/gl.h"

namespace platform {
namespace {

GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

// Its pixels are made only when read back: most pictures of a camera are only ever drawn.
RenderTexture::RenderTexture(int width, int height, int samples)
    : Texture(width, height, Unfilled{}), samples_(samples) {}

RenderTexture::~RenderTexture() {
  gl::Release(gl::ObjectKind::kFramebuffer, framebuffer_);
  gl::Release(gl::ObjectKind::kFramebuffer, multisample_framebuffer_);
  gl::Release(gl::ObjectKind::kRenderbuffer, multisample_color_);
  gl::Release(gl::ObjectKind::kRenderbuffer, depth_);
}

void RenderTexture::CreateBuffers() {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);

  GLint samples = 0;
  if (samples_ > 1) {
    glGetIntegerv(GL_MAX_SAMPLES, &samples);
    samples = std::min(samples, samples_);
    glGenFramebuffers(1, &multisample_framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisample_framebuffer_);
    multisample_color_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width(), height());
  }
  depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width(), height());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("Cannot draw into a texture of this size");
  }
}

void RenderTexture::FetchPixels() const {
  if (pixels_.empty()) pixels_.resize(static_cast<size_t>(width()) * height());
  if (!pixels_stale_) return;
  pixels_stale_ = false;
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, previous);
}

RenderTexture::Scope::Scope(RenderTexture& target) : target_(target) {
  target.Bind();
  glBindTexture(GL_TEXTURE_2D, 0);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_framebuffer_);
  glGetIntegerv(GL_VIEWPORT, previous_viewport_);
  if (!target.framebuffer_) target.CreateBuffers();
  glBindFramebuffer(GL_FRAMEBUFFER,
                    target.multisample_framebuffer_ ? target.multisample_framebuffer_ : target.framebuffer_);
  glViewport(0, 0, target.width(), target.height());
}

RenderTexture::Scope::~Scope() {
  if (target_.multisample_framebuffer_) {
    const int width = target_.width(), height = target_.height();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.framebuffer_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  target_.MarkChanged();
  target_.uploaded_revision_ = target_.revision();
  target_.pixels_stale_ = true;
  glBindFramebuffer(GL_FRAMEBUFFER, previous_framebuffer_);
  glViewport(previous_viewport_[0], previous_viewport_[1], previous_viewport_[2], previous_viewport_[3]);
}

}  // namespace platform
