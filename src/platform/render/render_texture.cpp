#include "platform/render/render_texture.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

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

void CheckComplete() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("Cannot draw into a texture of this size");
  }
}

}  // namespace

// The colour and depth that a multisampled target is drawn into, before they are resolved into its texture.
struct RenderTexture::Multisample {
  Multisample(int width, int height, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, most);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    CheckComplete();
  }
  Multisample(const Multisample&) = delete;
  Multisample& operator=(const Multisample&) = delete;
  ~Multisample() {
    gl::Release(gl::ObjectKind::kFramebuffer, framebuffer);
    gl::Release(gl::ObjectKind::kRenderbuffer, color);
    gl::Release(gl::ObjectKind::kRenderbuffer, depth);
  }

  unsigned framebuffer = 0, color = 0, depth = 0;
  // While a target is drawn into them, another that would share them gets buffers of its own.
  bool drawing = false;
};

namespace {

// By width, height and samples. Buffers live as long as a target that uses them.
auto& SharedMultisamples() {
  static auto* shared = new std::map<std::tuple<int, int, int>, std::weak_ptr<RenderTexture::Multisample>>;
  return *shared;
}

}  // namespace

// Its pixels are made only when read back: most pictures of a camera are only ever drawn.
RenderTexture::RenderTexture(int width, int height, int samples, bool share_buffers)
    : Texture(width, height, Unfilled{}), samples_(samples), share_buffers_(share_buffers && samples > 1) {}

RenderTexture::~RenderTexture() {
  gl::Release(gl::ObjectKind::kFramebuffer, framebuffer_);
  gl::Release(gl::ObjectKind::kRenderbuffer, depth_);
}

bool RenderTexture::shares_buffers() const { return multisample_ && multisample_.use_count() > 1; }

void RenderTexture::CreateBuffers() {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
  if (samples_ <= 1) {
    depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0, width(), height());
    CheckComplete();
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
  std::shared_ptr<Multisample>& multisample = target.multisample_;
  if (target.samples_ > 1 && (!multisample || multisample->drawing)) {
    std::weak_ptr<Multisample>* shared = nullptr;
    if (target.share_buffers_) shared = &SharedMultisamples()[{target.width(), target.height(), target.samples_}];
    multisample = shared ? shared->lock() : nullptr;
    if (!multisample || multisample->drawing) {
      multisample = std::make_shared<Multisample>(target.width(), target.height(), target.samples_);
      if (shared && shared->expired()) {
        *shared = multisample;
        std::erase_if(SharedMultisamples(), [](const auto& entry) { return entry.second.expired(); });
      }
    }
  }
  if (multisample) multisample->drawing = true;
  glBindFramebuffer(GL_FRAMEBUFFER, multisample ? multisample->framebuffer : target.framebuffer_);
  glViewport(0, 0, target.width(), target.height());
}

RenderTexture::Scope::~Scope() {
  if (const std::shared_ptr<Multisample>& multisample = target_.multisample_) {
    const int width = target_.width(), height = target_.height();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisample->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.framebuffer_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    multisample->drawing = false;
  }
  target_.MarkChanged();
  target_.uploaded_revision_ = target_.revision();
  target_.pixels_stale_ = true;
  glBindFramebuffer(GL_FRAMEBUFFER, previous_framebuffer_);
  glViewport(previous_viewport_[0], previous_viewport_[1], previous_viewport_[2], previous_viewport_[3]);
}

}  // namespace platform
