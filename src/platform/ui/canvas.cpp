/*
 * Sizes and poses the outermost canvases for the screen or camera that shows them, and converts
 * points between a node, its canvas's surface and the screen. Canvases join a shared list when
 * enabled and leave it when disabled; Roots filters that list, and FitAll and CanvasLayer start
 * from the result. A conversion goes from node to surface by multiplied local poses, then from
 * surface to screen by an offset or, for a canvas in the world, by a projection. Sizes and poses
 * are as the last Fit left them, so it has to run before they are relied on.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_layer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace platform {
namespace {

// A canvas in the world has no pixels of its own; it is painted this finely, on a surface without edges.
constexpr float kWorldPixelsPerUnit = 2;
constexpr float kBoundless = 1e6f;

// Made on first use and not freed, so the list is there in whatever order statics start and end.
std::vector<Canvas*>& LiveCanvases() {
  static auto* canvases = new std::vector<Canvas*>;
  return *canvases;
}

// Multiplying local poses keeps a precision that a detour through the world, far from its origin, would lose.
Placement NodeToSurface(const Node& node, const Canvas* root) {
  if (!root) return Placement::From(node.LocalToWorld());
  Mat4 pose(1);
  // The root must be on or above the node, or the walk would run off the top of the tree. The
  // root's own pose is left out, since LocalToSurface takes its place.
  for (const Node* above = &node; above != root->raw_node(); above = above->raw_parent())
    pose = LocalPose(*above) * pose;
  return Placement::From(root->LocalToSurface() * pose);
}

}  // namespace

REGISTER_COMPONENT(Canvas);

void Canvas::OnEnable() {
  // A canvas that is enabled again goes to the end of the list.
  LiveCanvases().push_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(LiveCanvases(), this); }

Ref<Canvas> Canvas::RootOf(const Node& node) {
  Canvas* root = nullptr;
  // The climb goes on after a find and overwrites it, so the topmost canvas wins. A disabled
  // canvas counts too.
  for (const Node* above = &node; above; above = above->raw_parent()) {
    for (const auto& owned : above->raw_components()) {
      if (Component& component = *owned; typeid(component) == typeid(Canvas)) root = static_cast<Canvas*>(&component);
    }
  }
  return root;
}

bool Canvas::IsRoot() const { return RootOf(*node()).get() == this; }

// With a camera, the camera decides. Without one, a canvas in the world has nothing to be seen
// through.
bool Canvas::IsShown() const { return IsLive() && (camera ? camera->IsLive() : !world_space); }

std::vector<Canvas*> Canvas::Roots() {
  std::vector<Canvas*> roots = LiveCanvases();
  std::erase_if(roots, [](const Canvas* canvas) { return !canvas->IsRoot(); });
  return roots;
}

void Canvas::FitAll() {
  for (Canvas* canvas : Roots()) canvas->Fit();
}

std::vector<Ref<Graphic>> Canvas::HitTest(Vec2 screen_point) {
  std::vector<Ref<Graphic>> hits;
  const std::vector<CanvasLayer> layers = CanvasLayer::Collect();
  // Layers come back to front, so they are walked in reverse to put the frontmost graphic first.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) layer->HitTest(screen_point, hits);
  return hits;
}

Rect Canvas::Viewport() const { return camera ? camera->PixelRect() : Rect::FromCorners(Vec2(0), Screen::Size()); }

float Canvas::ScaleFactor() const {
  if (!IsRoot()) return RootOf(*node())->ScaleFactor();
  if (world_space) return kWorldPixelsPerUnit;
  if (!(reference.x > 0 && reference.y > 0)) return 1;
  // The smaller ratio wins, so the whole reference fits. A viewport of 2668 by 1800 against 1334
  // by 750 gives 2 and 2.4, hence 2, and Fit then makes the canvas 1334 by 900 units.
  const Vec2 ratio = glm::max(Viewport().size(), 1.0f) / reference;
  return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
  if (world_space || !IsRoot()) return;
  Node& self = *node();
  const Rect viewport = Viewport();
  const Vec2 size = glm::max(viewport.size(), 1.0f) / ScaleFactor();
  if (self.pivot() != Vec2(0.5f)) self.SetPivot(Vec2(0.5f));
  if (!self.has_rect() || self.size() != size) self.SetSize(size);

  Vec3 position(viewport.center(), 0);
  Quat rotation(1, 0, 0, 0);
  float scale = ScaleFactor();
  // A canvas that holds its own camera cannot follow it.
  if (camera && camera->node()->IsInside(node())) return;
  if (camera) {
    const Node& eye = *camera->node();
    position = eye.Position() + eye.Forward() * plane_distance;
    rotation = eye.Rotation();
    const Mat4 projection = camera->Projection();
    // What the projection divides by at plane_distance: the distance itself in perspective, 1 in
    // an orthographic view. The view is 2 * w / projection[1][1] high there. At distance 100 with
    // projection[1][1] of 1 that is 200 units, so a canvas 750 high is scaled by about 0.267.
    const float w = std::abs(projection[2][3]) * plane_distance + projection[3][3];
    scale = 2 * w / projection[1][1] / size.y;
  }
  // The scale so far is meant for the world but is set as a local one, so the parent's is divided
  // out, unless it is zero.
  if (const Node* above = self.raw_parent(); above && above->WorldScale().y != 0) scale /= above->WorldScale().y;
  // Setting the pose makes the whole tree work out its own again.
  if (self.Position() != position) self.SetPosition(position);
  if (self.Rotation() != rotation) self.SetRotation(rotation);
  if (self.local_scale() != Vec3(scale)) self.SetLocalScale(Vec3(scale));
}

Rect Canvas::Surface() const {
  return world_space ? Rect::FromCorners(Vec2(-kBoundless), Vec2(kBoundless))
                     : Rect::FromCorners(Vec2(0), Viewport().size());
}

Mat4 Canvas::LocalToSurface() const {
  // The canvas's origin lands on the middle of the surface. On 2000 by 1000 pixels at scale 2, the
  // local point (10, 0) goes to (1020, 500).
  return glm::scale(glm::translate(Mat4(1), Vec3(Surface().center(), 0)), Vec3(ScaleFactor()));
}

Mat4 Canvas::SurfaceToClipSpace() const {
  if (world_space && camera) {
    // Read from the right: surface pixels to canvas units, to the world, to the camera, to clip
    // space.
    return camera->Projection() * camera->View() * node()->LocalToWorld() * glm::inverse(LocalToSurface());
  }
  return PixelsToClipSpace(Viewport().size());
}

Vec2 Canvas::SurfaceToScreen(Vec2 surface_point) const {
  const Rect viewport = Viewport();
  if (!world_space) return viewport.min() + surface_point;
  const Vec4 clip = SurfaceToClipSpace() * Vec4(surface_point, 0, 1);
  // The floor keeps a point level with the camera or behind it from dividing by zero or flipping
  // sides.
  return viewport.center() + Vec2(clip) / std::max(clip.w, 1e-6f) * viewport.size() / 2.0f;
}

std::optional<Vec2> Canvas::ScreenToSurface(Vec2 screen_point) const {
  const Rect viewport = Viewport();
  if (!world_space) return screen_point - viewport.min();
  // A plane maps onto the screen by the x, y and w of its projection.
  const Mat4 m = SurfaceToClipSpace();
  // Points on the surface have z 0, so the third column drops out as well, which leaves a square
  // matrix that can be inverted.
  const glm::mat3 onto_screen(m[0].x, m[0].y, m[0].w, m[1].x, m[1].y, m[1].w, m[3].x, m[3].y, m[3].w);
  if (!std::isnormal(glm::determinant(onto_screen))) return std::nullopt;
  const Vec3 point = glm::inverse(onto_screen) * Vec3((screen_point - viewport.center()) * 2.0f / viewport.size(), 1);
  // The inverse yields (x, y, 1) / w, so z is positive just for what lies in front of the camera,
  // and dividing by it restores x and y.
  return point.z > 0 ? std::optional(Vec2(point) / point.z) : std::nullopt;
}

Vec2 LocalToScreen(const Node& node, Vec2 local_point) {
  const Canvas* root = Canvas::RootOf(node).get();
  const Vec2 point = NodeToSurface(node, root)(local_point);
  return root ? root->SurfaceToScreen(point) : point;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen_point) {
  const Canvas* root = Canvas::RootOf(node).get();
  const auto point = root ? root->ScreenToSurface(screen_point) : screen_point;
  const auto to_local = NodeToSurface(node, root).Inverse();
  return point && to_local ? std::optional((*to_local)(*point)) : std::nullopt;
}

Rect ScreenRect(const Node& node) {
  const Canvas* root = Canvas::RootOf(node).get();
  const Rect bounds = NodeToSurface(node, root).Bounds(node.LocalRect());
  if (!root) return bounds;
  Vec2 min(std::numeric_limits<float>::max()), max = -min;
  // A tilted canvas turns the rectangle into a slanted shape, whose bounds need all four corners.
  for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 point = root->SurfaceToScreen(bounds.min() + bounds.size() * corner);
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(min, max);
}

Vec2 ScaleOnScreen(const Node& node) {
  // A screen parked or on its way has not followed the screen since it was last shown.
  if (const Ref<Canvas> root = Canvas::RootOf(node)) root->Fit();
  const Vec2 size = node.LocalRect().size();
  if (!(size.x > 0 && size.y > 0)) return Vec2(0);
  return ScreenRect(node).size() / size;
}

std::optional<Rect> VisibleScreenRect(const Node& node) {
  const Ref<Canvas> root = Canvas::RootOf(node);
  if (!node.IsActiveInTree() || !root || !root->IsShown() || CanvasGroup::AlphaOf(node) <= 0) return std::nullopt;
  // Such a canvas has its viewport in the texture's pixels, which say nothing about the screen.
  if (root->camera && root->camera->target) return std::nullopt;
  const Rect whole = ScreenRect(node), viewport = root->Viewport();
  Vec2 min = glm::max(whole.min(), viewport.min()), max = glm::min(whole.max(), viewport.max());
  bool masks_apply = true;
  for (const Node* above = &node; above != root->raw_node()->raw_parent(); above = above->raw_parent()) {
    // A mask clips what is below its node, so the node's own is passed over.
    if (masks_apply && above != &node && EnabledOn<Mask>(*above)) {
      const Rect clip = ScreenRect(*above);
      min = glm::max(min, clip.min());
      max = glm::min(max, clip.max());
    }
    if (const Ref<Canvas> canvas = above->Get<Canvas>()) {
      if (!canvas->enabled()) return std::nullopt;
      // Cleared after the mask on the same node was applied: a canvas with its own order leaves
      // the masks above it, not the one beside it.
      masks_apply &= canvas->order == 0;
    }
  }
  return min.x <= max.x && min.y <= max.y ? std::optional(Rect::FromCorners(min, max)) : std::nullopt;
}

}  // namespace platform
