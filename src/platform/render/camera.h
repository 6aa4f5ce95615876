#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/layer_mask.h"
#include "platform/render/scene_pass.h"
#include "platform/scene/component.h"

namespace platform {

class RenderTexture;

// Layouts make one with "width height" or "width height samples", followed by "shared" when the cameras that draw into
// it clear their picture, so that it shares what smoothing draws into (see RenderTexture). Copies of a template share
// it.
template <>
struct TextValue<std::shared_ptr<RenderTexture>> {
  static std::shared_ptr<RenderTexture> Parse(std::string_view text);
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // Of length 1.
};

// Draws the renderers of its layers, looking along its node's z axis.
class Camera final : public Component {
 public:
  MEMBER_ENUM(Clear, Solid, Depth, Nothing);

  // Higher is drawn later.
  float depth = 0;
  Clear clear = Clear::Solid;
  Color background = Color::Black();
  LayerMask layers;
  float field_of_view = 60;  // Vertical.
  // The shape (width over height) that the view is framed for, the reference screen's unless a layout says otherwise.
  // A narrower picture widens the view upwards and downwards, so that all it takes in across that shape stays in sight;
  // a wider one keeps its vertical view and takes in more at the sides. 0 keeps the view as it is at any shape, for a
  // picture whose shape is its own.
  float framed_aspect = 1334.f / 750;
  // A narrower picture adds all its extra height below, so that the top edge stays where the framing puts it: for a
  // view whose framing ends just under what is not built to be seen, such as a stand's roof and the sky above it.
  bool framed_top = false;
  bool orthographic = false;
  float orthographic_size = 5;  // Half the height.
  float near_plane = 0.3f;
  float far_plane = 1000;
  // In fractions of the target, or of the screen when there is none.
  Rect viewport{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> target;

  // Oldest first. Good only until the tree changes.
  static std::vector<Camera*> Live();
  // The live one tagged "MainCamera", or else the first that draws to the screen.
  static Ref<Camera> Main();

  Rect PixelRect() const;
  float Aspect() const;
  Mat4 View() const;
  Mat4 Projection() const;

  // The viewport runs from (0, 0) at the lower left to (1, 1); the screen is in pixels. z is the distance ahead.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Ray ScreenRay(Vec2 point) const;

  // Takes all of the other's settings and its node's place and turn in the world, as a copy that can restore it.
  void CopyFrom(const Camera& other);

  // Draws into its target now, even while it is disabled. Canvases are not drawn. Throws without a target. A camera
  // that clears lets go of its target's own smoothing buffers afterwards, which a picture taken once needs no more.
  void Render();
  // For the frame's compositor: clears and draws into the bound framebuffer.
  void Draw();
  // Draws, as a SceneWarming does, what it sees of kinds of drawing that nothing has drawn yet, into its target or else
  // the bound framebuffer, within the frame's budget. Whether it drew or left any: a picture drawn whole in this frame
  // would stall it.
  bool Warm(double budget_seconds = SceneWarming::kFrameSeconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half of what it sees at that distance, in metres.
  Vec2 HalfExtent(float distance) const;
  // How far the middle of what it sees lies above its axis at that distance, in metres: below it when the top is kept.
  float CentreHeight(float distance) const;

  COMPONENT(Camera, FIELDS(depth, clear, background, layers, field_of_view, framed_aspect, framed_top, orthographic,
                           orthographic_size, near_plane, far_plane, viewport, target))
};

}  // namespace platform
