#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace platform {

// Flat polygons in painting order, gathered into as few draw calls as their overlaps allow. Recording needs no
// graphics context. The textures must live until the list has been submitted.
class SceneWarming;
struct DrawnKind;

class DrawList {
 public:
  struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    // For a rounded mask: the place from its middle, and its half size less the radius. For a picture: its uv.
    Vec4 mask{0};
    float mask_radius = 0;
    Pixel color;
    bool operator==(const Vertex&) const = default;
  };

  // A software renderer pays for every instruction on every pixel, so each case has a shader that does no more.
  enum class Source : std::uint8_t { Solid, Atlas, Texture };
  enum class Masking : std::uint8_t { None, Rounded, Picture };
  enum class Blend : std::uint8_t { Opaque, Over, Add };

  struct State {
    Source source = Source::Atlas;
    Masking masking = Masking::None;
    Blend blend = Blend::Over;
    const Texture* texture = nullptr;
    const Texture* mask_texture = nullptr;
    bool operator==(const State&) const = default;
  };

  DrawList() = default;
  DrawList(const DrawList&) = default;
  DrawList(DrawList&&) = default;
  DrawList& operator=(const DrawList&) = default;
  DrawList& operator=(DrawList&&) = default;
  // Leaves its storage to the lists recorded after it.
  ~DrawList();

  void AddPolygon(const State& state, std::span<const Vertex> convex);
  // Ends a run of polygons that lie close together, such as one label.
  void EndRun();

  bool empty() const { return vertices_.empty(); }
  // Whether both lists draw the same picture. The other list's textures may be gone.
  bool SameAs(const DrawList& other) const;
  // Whether one opaque, unmasked polygon of it covers all that `to_clip_space` sees, so that nothing drawn before it
  // shows.
  bool CoversAll(const Mat4& to_clip_space) const;
  // The colour of the whole list when it is nothing but one opaque, unmasked, flat polygon of a single colour that
  // covers all that `to_clip_space` sees, as a black that hides the screen is: drawing it is the same as clearing.
  std::optional<Pixel> PlainColor(const Mat4& to_clip_space) const;
  // Whether any of its polygons draws or masks with the texture.
  bool Uses(const Texture& texture) const;
  // The pixels that its large opaque, unmasked rectangles fill in a viewport of the target (from the lower left
  // corner, with its size), each with their size: whatever was drawn before the list there is painted over.
  std::vector<glm::ivec4> OpaqueRects(const Mat4& to_clip_space, const glm::ivec4& viewport) const;
  // Draws into the current target and viewport. What lists drawn after it cover with opaque pixels, `covered` (in the
  // target's pixels, from the lower left corner, with their sizes), it need not fill.
  void Submit(const Mat4& to_clip_space, bool depth_test, std::span<const glm::ivec4> covered = {}) const;
  // Draws, as a SceneWarming does, only what is of a kind that nothing has drawn yet, onto one pixel in the target's
  // lower left corner, while the warming's budget lasts. A picture still being decoded waits for a later frame.
  void Warm(const Mat4& to_clip_space, bool depth_test) const;
  // Whether drawing it now would draw a kind that nothing has drawn yet.
  bool Novel(const Mat4& to_clip_space, bool depth_test) const;

  // The pixels that lists have filled, as the area of the triangles drawn, since it was last set to 0: what a software
  // renderer pays for most.
  static std::int64_t& FilledPixels();
  // The seconds that copies of pictures onto the target took since it was last set to 0: the renderer first fills what
  // was drawn before them, then moves their bytes on the drawing thread alone, which a count of instructions hardly
  // shows.
  static double& CopySeconds();

  // The kinds that lists have drawn in this run, in the order first drawn: one line of words each, the target's kind
  // first (Compositor::BuildAhead).
  static std::vector<DrawnKind> DrawnKinds();
  // Builds the kind that such a line names after its target, drawn into the bound target, touching no pixel: if the
  // warming fits it, or without one at all. Returns whether it is built, now or before; false as well for words that
  // name no kind, or a copy, which only a picture shown makes.
  static bool BuildKind(std::string_view words, SceneWarming* warming);
  // Forgets the kinds that lists have drawn (Compositor::ForgetDrawnKinds).
  static void ForgetDrawnKinds();

 private:
  struct Bounds {
    Vec2 min, max;
  };
  struct Batch {
    State state;
    std::vector<unsigned> indices;
    std::vector<Bounds> runs;
  };

  Batch& BatchFor(const State& state, const Bounds& bounds);
  // Where its polygons land in the bound viewport's pixels, and what drawing them there takes.
  struct Plan;
  const Plan& PlanFor(const Mat4& to_clip_space, bool depth_test, bool with_covers,
                      std::span<const glm::ivec4> covered) const;
  enum class Mode { kDraw, kWarm, kFindNovel };
  // In kFindNovel, draws nothing and returns whether it would draw a new kind.
  bool Draw(const Mat4& to_clip_space, bool depth_test, Mode mode, std::span<const glm::ivec4> covered = {}) const;

  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::vector<std::uint64_t> texture_revisions_;
  // Where the polygons are that hide what lies under them: the first vertex and the count.
  std::vector<std::pair<unsigned, unsigned>> opaque_polygons_;
  Batch run_;
};

Mat4 PixelsToClipSpace(Vec2 viewport_size);

}  // namespace platform
