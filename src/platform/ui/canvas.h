#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

class Camera;
class Graphic;

// The root of a UI tree, whose graphics are drawn depth first. It fills the screen above all cameras (its world units
// are then screen pixels); or its `camera`'s view, above what that camera draws; or it stands in the world as it is.
// A canvas inside another only matters for `order`, `takes_hits` and being disabled, which hides what is below it.
class Canvas final : public Component {
 public:
  // Higher is in front, among the canvases of one camera or of none. Inside another canvas, 0 keeps the place in the
  // tree, and any other order leaves it and its masks.
  int order = 0;
  Ref<Camera> camera;
  float plane_distance = 100;
  // Seen through `camera`, behind what is nearer.
  bool world_space = false;
  // The rectangle is this size, grown along one axis to the screen's shape. Zero makes a unit a pixel.
  Vec2 reference{1334, 750};
  bool takes_hits = true;

  // Screen pixels to the unit.
  float ScaleFactor() const;

  // The outermost canvas on or above a node.
  static Ref<Canvas> RootOf(const Node& node);
  // The live outermost canvases, oldest first.
  static std::vector<Canvas*> Roots();
  // Makes them follow the screen and their cameras.
  static void FitAll();
  // The graphics that take hits under a screen point, front to back.
  static std::vector<Ref<Graphic>> HitTest(Vec2 screen_point);

  // Of an outermost canvas. Its surface is the pixel grid that it is painted on.
  bool IsShown() const;
  Rect Surface() const;
  Mat4 LocalToSurface() const;
  Mat4 SurfaceToClipSpace() const;
  // In pixels of the screen, or of the texture that its camera draws into.
  Rect Viewport() const;
  Vec2 SurfaceToScreen(Vec2 surface_point) const;
  std::optional<Vec2> ScreenToSurface(Vec2 screen_point) const;

  // Follows the screen and its camera now, as one that is not awake yet does not: for the size that a node under it
  // will be drawn at.
  void Fit();

  void OnWake() override { Fit(); }
  void OnEnable() override;
  void OnLateStep() override { Fit(); }
  void OnDisable() override;

 private:
  bool IsRoot() const;

  COMPONENT(Canvas, FIELDS(order, plane_distance, world_space, reference, takes_hits), OPTIONAL(camera))
};

// Between screen pixels and the coordinates of a node under a canvas. Without a canvas, the world counts as the screen.
Vec2 LocalToScreen(const Node& node, Vec2 local_point);
// Empty when the node is scaled to nothing or seen edge on.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen_point);
// The bounds of a node's rectangle on the screen.
Rect ScreenRect(const Node& node);
// Screen pixels to one of a node's units along each axis; zero where its rectangle has no area.
Vec2 ScaleOnScreen(const Node& node);
// The part of those that no mask clips. Empty when the node is inactive, faded out, or on no canvas that is shown.
std::optional<Rect> VisibleScreenRect(const Node& node);

}  // namespace platform
