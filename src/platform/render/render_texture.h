#pragma once

#include <cstdint>

#include "platform/render/texture.h"

namespace platform {

// A texture with a depth buffer that cameras draw into. It keeps its picture; `pixels()` and `Copy()` read it back.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int samples = 1);
  ~RenderTexture() override;

  int samples() const { return samples_; }

  // While it lives, drawing goes to the whole texture. The earlier target and viewport come back afterwards.
  class Scope {
   public:
    explicit Scope(RenderTexture& target);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    RenderTexture& target_;
    int previous_framebuffer_ = 0;
    int previous_viewport_[4] = {};
  };

 private:
  void CreateBuffers();
  void FetchPixels() const override;

  int samples_;
  unsigned framebuffer_ = 0;
  unsigned multisample_framebuffer_ = 0;
  unsigned multisample_color_ = 0;
  unsigned depth_ = 0;
  mutable bool pixels_stale_ = false;
};

}  // namespace platform
