#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

// A texture with a depth buffer that cameras draw into. It keeps its picture; `pixels()` and `Copy()` read it back.
class RenderTexture : public Texture {
 public:
  // The samples of a camera's view on a canvas.
  static constexpr int kViewSamples = 4;

  // With `share_buffers`, targets with the same samples share what multisampling draws into, which is needed only until
  // the picture is resolved into the texture: every camera that draws into such a target must clear it. The shared
  // buffers grow to the largest of those targets and are kept while any of them lives, so that a view coming or going
  // makes them again only where no other view as large was left. In the frame after one of them goes, they go
  // where they are wider or higher than every target left that shares them.
  RenderTexture(int width, int height, int samples = 1, bool share_buffers = false);
  ~RenderTexture() override;

  int samples() const { return samples_; }
  // Reads its picture back and hands the pixels over, keeping no copy of them.
  std::vector<Pixel> TakePixels();
  // What all buffers that multisampling draws into take, shared or not.
  static std::size_t SmoothingBytes();
  // Lets go of the kept shared buffers, which the next target that shares makes again.
  static void LetGoOfSharedSmoothing();
  // The same for those that no live target shares any more, or that are larger than every live target that shares
  // them: for a scene change, and for the frame after a target that shares goes, after which a screen with no view, or
  // with a small one, would keep them at the size of a view that has gone, as large as the window, for nothing. The
  // next drawing makes them at its own size.
  static void LetGoOfUnneededSmoothing();
  // Lets go of the buffers of its own that multisampling draws into, which the next drawing makes again: for a picture
  // that is drawn once, or that the next drawing clears. Shared buffers stay with the targets that share them.
  void LetGoOfSmoothing();
  // Does one more of what the first 3D views would otherwise stall their frames for, and returns false once nothing is
  // left: the software renderer builds its resolving programs at the first resolve, one for textures whose sides are
  // powers of two and one for the others. Each call may take a long frame, so it is called once a frame while the
  // screen stands still.
  static bool WarmUp();
  // Makes one more of what its first drawing would otherwise make at once, and returns false once nothing is left: its
  // framebuffer with its texture's storage, then its own smoothing colour, then their depth. Called once a frame, in
  // the frames before a large picture that is drawn once.
  bool Prepare();

  // Known once the picture has stood still for some frames, when it is read back once: a target that a camera draws
  // into every frame never is, nor one that holds no picture drawn whole, as under a black that stands long over a
  // camera that has drawn only onto one pixel there: a view would leave out all of a picture that its camera is
  // still to draw.
  const Visibility* visibility() const override;
  std::size_t bytes_on_card() const override;

  // What a multisampled target is drawn into.
  struct Multisample;

  // While it lives, drawing goes to the whole texture. The earlier target and viewport come back afterwards.
  class Scope {
   public:
    explicit Scope(RenderTexture& target);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    RenderTexture& target_;
    std::shared_ptr<Multisample> multisample_;
    int previous_framebuffer_ = 0;
    int previous_viewport_[4] = {};
  };

 private:
  void CreateBuffers();
  // Where a multisampled target is drawn: its own buffers, or the shared ones.
  std::shared_ptr<Multisample> DrawingBuffers();
  void FetchPixels() const override;

  int samples_;
  bool share_buffers_;
  unsigned framebuffer_ = 0;
  unsigned depth_ = 0;
  // Only for a target that does not share.
  std::shared_ptr<Multisample> multisample_;
  mutable bool pixels_stale_ = false;
  // Its texture holds a picture drawn whole: not before the first drawing, nor after one onto a single pixel.
  bool whole_ = false;
  // The revision last seen drawn, and the frame that first saw it.
  mutable std::uint64_t watched_revision_ = 0;
  mutable std::int64_t watched_since_ = 0;
};

}  // namespace platform
