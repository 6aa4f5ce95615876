#include "platform/render/render_texture.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/render/gl.h"
#include "platform/render/scene_pass.h"
#include "platform/scene/world.h"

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

// How long a picture stands still before it is read back to learn what of it shows.
constexpr int kStillFrames = 10;

}  // namespace

// The colour and depth that a multisampled target is drawn into, before they are resolved into its texture. They may
// be larger than the target, which then draws into their lower left corner.
struct RenderTexture::Multisample {
  // Without `with_depth`, MakeDepth makes the depth later.
  Multisample(int width, int height, int wanted_samples, bool with_depth = true) : width(width), height(height) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::max(1, std::min(wanted_samples, most));
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    color = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    Count();
    if (with_depth) MakeDepth();
  }
  // Binds their framebuffer.
  void MakeDepth() {
    if (depth) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
    CheckComplete();
    Count();
  }
  // Four bytes for each sample, of the colour and of the depth.
  void Count() {
    const std::size_t made = static_cast<std::size_t>(width) * height * samples * 4;
    bytes += made;
    AllBytes() += made;
  }
  Multisample(const Multisample&) = delete;
  Multisample& operator=(const Multisample&) = delete;
  ~Multisample() {
    AllBytes() -= bytes;
    gl::Release(gl::ObjectKind::kFramebuffer, framebuffer);
    gl::Release(gl::ObjectKind::kRenderbuffer, color);
    gl::Release(gl::ObjectKind::kRenderbuffer, depth);
  }

  static std::size_t& AllBytes() {
    static std::size_t all = 0;
    return all;
  }

  int width, height, samples;
  std::size_t bytes = 0;
  unsigned framebuffer = 0, color = 0, depth = 0;
  // While a target is drawn into them, another that would share them gets buffers of its own for that time.
  bool drawing = false;
};

namespace {

// For each number of samples: the buffers that the targets which share draw into, as wide and as high as the widest and
// the highest of those targets so far. Making them touches every byte, which takes a frame of its own at the screen's
// size, so they are kept while any target that shares them lives.
std::map<int, std::shared_ptr<RenderTexture::Multisample>>& SharedMultisamples() {
  static auto* shared = new std::map<int, std::shared_ptr<RenderTexture::Multisample>>;
  return *shared;
}

}  // namespace

// Its pixels are made only when read back: most pictures of a camera are only ever drawn.
RenderTexture::RenderTexture(int width, int height, int samples, bool share_buffers)
    : Texture(width, height, Unfilled{}), samples_(samples), share_buffers_(share_buffers && samples > 1) {}

RenderTexture::~RenderTexture() {
  gl::Release(gl::ObjectKind::kFramebuffer, framebuffer_);
  gl::Release(gl::ObjectKind::kRenderbuffer, depth_);
  // The buffers of a view as large as the window, left behind by a ceremony or a reveal that ends with no change of
  // screen, would stay on the screen beneath until the next change, also where a small view lives on: they go at the
  // start of the next frame, unless a target as large that came meanwhile, such as the next stage's view, shares them.
  if (share_buffers_) World::Post(LetGoOfUnneededSmoothing);
}

std::size_t RenderTexture::SmoothingBytes() { return Multisample::AllBytes(); }

namespace {

[[maybe_unused]] const bool shared_smoothing_counted =
    (Memory::AddCounter([](std::vector<Memory::Holding>& holdings) {
       Memory::Holding shared{.kind = "shared smoothing buffers"};
       for (const auto& [samples, buffers] : SharedMultisamples())
         shared.Add(std::to_string(samples) + " samples", buffers->bytes);
       holdings.push_back(std::move(shared));
     }),
     true);

}  // namespace

std::size_t RenderTexture::bytes_on_card() const {
  if (!handle_) return 0;
  const std::size_t texels = static_cast<std::size_t>(width()) * height() * sizeof(Pixel);
  return texels * (depth_ ? 2 : 1) + (multisample_ ? multisample_->bytes : 0);
}

void RenderTexture::LetGoOfSharedSmoothing() { SharedMultisamples().clear(); }

void RenderTexture::LetGoOfUnneededSmoothing() {
  // For each number of samples, the widest and the highest of the live targets that share.
  std::map<int, std::pair<int, int>> needed;
  ForEachLive([&needed](const Texture& texture) {
    const auto* target = dynamic_cast<const RenderTexture*>(&texture);
    if (!target || !target->share_buffers_) return;
    auto& [widest, highest] = needed[target->samples_];
    widest = std::max(widest, target->width());
    highest = std::max(highest, target->height());
  });
  std::erase_if(SharedMultisamples(), [&needed](const auto& entry) {
    const auto& [samples, buffers] = entry;
    if (buffers->drawing) return false;
    const auto live = needed.find(samples);
    return live == needed.end() || buffers->width > live->second.first || buffers->height > live->second.second;
  });
}

std::vector<Pixel> RenderTexture::TakePixels() {
  FetchPixels();
  pixels_stale_ = true;
  return std::exchange(pixels_, {});
}

void RenderTexture::LetGoOfSmoothing() {
  if (multisample_ && !multisample_->drawing) multisample_ = nullptr;
}

std::shared_ptr<RenderTexture::Multisample> RenderTexture::DrawingBuffers() {
  const auto fits = [this](const std::shared_ptr<Multisample>& buffers) {
    return buffers && !buffers->drawing && buffers->width >= width() && buffers->height >= height();
  };
  // Buffers that are too small go before the larger ones are made, from the card too, where they would otherwise stay
  // to the end of the frame: a view as large as the window, coming where a smaller one was, would hold both.
  const auto make = [this](std::shared_ptr<Multisample>& buffers, int width, int height) {
    if (std::exchange(buffers, nullptr)) gl::FreeReleased();
    buffers = std::make_shared<Multisample>(width, height, samples_);
  };
  if (!share_buffers_) {
    if (!fits(multisample_)) make(multisample_, width(), height());
    return multisample_;
  }
  std::shared_ptr<Multisample>& shared = SharedMultisamples()[samples_];
  if (shared && shared->drawing) return std::make_shared<Multisample>(width(), height(), samples_);
  if (!fits(shared)) {
    make(shared, std::max(width(), shared ? shared->width : 0), std::max(height(), shared ? shared->height : 0));
  }
  return shared;
}

bool RenderTexture::Prepare() {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  const bool own_smoothing = samples_ > 1 && !share_buffers_;
  bool more = false;
  if (!framebuffer_) {
    Bind();
    glBindTexture(GL_TEXTURE_2D, 0);
    CreateBuffers();
    more = own_smoothing;
  } else if (own_smoothing && !multisample_) {
    multisample_ = std::make_shared<Multisample>(width(), height(), samples_, false);
    more = true;
  } else if (own_smoothing) {
    multisample_->MakeDepth();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  return more;
}

void RenderTexture::CreateBuffers() {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle_, 0);
  if (samples_ <= 1) {
    depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0, width(), height());
    CheckComplete();
  }
}

bool RenderTexture::WarmUp() {
  // A picture of each kind of size, resolved. The shared buffers of views are not made here: the first screen change
  // to a screen without a view would let go of them.
  static const std::pair<int, int> kSizes[] = {{4, 4}, {5, 3}};
  static size_t done = 0;
  if (done == std::size(kSizes)) return false;
  const auto [width, height] = kSizes[done++];
  RenderTexture target(width, height, kViewSamples);
  const Scope scope(target);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  return done < std::size(kSizes);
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

const Texture::Visibility* RenderTexture::visibility() const {
  if (!whole_) return nullptr;
  if (KnowsVisibility()) return Texture::visibility();
  const std::int64_t frame = Time::Frame();
  if (std::exchange(watched_revision_, revision()) != revision()) watched_since_ = frame;
  if (frame - watched_since_ < kStillFrames) return nullptr;
  // Read back only for this, the pixels are given back afterwards.
  const bool held = !pixels_stale_ && !pixels_.empty();
  LearnVisibility(pixels());
  if (!held) {
    std::vector<Pixel>().swap(pixels_);
    pixels_stale_ = true;
  }
  return Texture::visibility();
}

RenderTexture::Scope::Scope(RenderTexture& target) : target_(target) {
  target.Bind();
  glBindTexture(GL_TEXTURE_2D, 0);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_framebuffer_);
  glGetIntegerv(GL_VIEWPORT, previous_viewport_);
  if (!target.framebuffer_) target.CreateBuffers();
  if (target.samples_ > 1) {
    multisample_ = target.DrawingBuffers();
    multisample_->MakeDepth();
    multisample_->drawing = true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, multisample_ ? multisample_->framebuffer : target.framebuffer_);
  glViewport(0, 0, target.width(), target.height());
}

RenderTexture::Scope::~Scope() {
  target_.whole_ = !OnePixelDrawing::On();
  if (multisample_ && OnePixelDrawing::On()) {
    // What was drawn is not resolved: the texture keeps its picture, or what it had before its first.
    multisample_->drawing = false;
    glBindFramebuffer(GL_FRAMEBUFFER, previous_framebuffer_);
    glViewport(previous_viewport_[0], previous_viewport_[1], previous_viewport_[2], previous_viewport_[3]);
    return;
  }
  if (multisample_) {
    const int width = target_.width(), height = target_.height();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisample_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target_.framebuffer_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    multisample_->drawing = false;
  }
  target_.MarkChanged();
  target_.uploaded_revision_ = target_.revision();
  target_.pixels_stale_ = true;
  glBindFramebuffer(GL_FRAMEBUFFER, previous_framebuffer_);
  glViewport(previous_viewport_[0], previous_viewport_[1], previous_viewport_[2], previous_viewport_[3]);
}

}  // namespace platform
