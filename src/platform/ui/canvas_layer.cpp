/*
 * Flattens the shown canvas trees into layers, which are then painted and hit tested without
 * walking the tree again. Collect runs Visit over the shown roots; Visit goes depth first, hands
 * transform, opacity, hit flag and mask down by value, and opens a new layer for an inner canvas
 * with a nonzero order. Paint reads the items in the order they were recorded, HitTest in reverse.
 * Items and clips refer to masks by their index within the same layer.
 */
#include "platform/ui/canvas_layer.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace platform {
namespace {

bool Covers(const Node& node, const Placement& placement, Vec2 surface_point) {
  // A node scaled to nothing has no inverse and covers no point.
  const auto to_local = placement.Inverse();
  return to_local && node.LocalRect().Contains((*to_local)(surface_point));
}

// A node destroyed in this frame goes at its end, after its picture: it is no longer drawn, nor in the way of a touch,
// so that what takes its place in the same frame is not drawn over it.
bool IsGoing(const Node& node) {
  for (const Node* above = &node; above; above = above->raw_parent()) {
    if (above->IsBeingDestroyed()) return true;
  }
  return false;
}

}  // namespace

Mat4 LocalPose(const Node& node) { return node.LocalMatrix(); }

std::vector<CanvasLayer> CanvasLayer::Collect() {
  std::vector<CanvasLayer> layers;
  for (const Canvas* root : Canvas::Roots()) {
    if (!root->IsShown() || IsGoing(*root->raw_node())) continue;
    layers.push_back(CanvasLayer(*root, root->order));
    const Node* above = root->raw_node()->raw_parent();
    // Visit meets the groups from the root down, so the opacity of those above it is brought in
    // here.
    Visit(*root->raw_node(), {root->LocalToSurface(), layers.size() - 1, above ? CanvasGroup::AlphaOf(*above) : 1},
          layers);
  }
  // Being stable, the sort keeps tree order among equals: orders 0, 5, 0 under one root become 0,
  // 0, 5. Canvases without a camera count as infinitely deep and come last, and at equal depth
  // those in the world go behind the others.
  std::ranges::stable_sort(layers, {}, [](const CanvasLayer& layer) {
    const Canvas& root = layer.root();
    const float depth = root.camera ? root.camera->depth : std::numeric_limits<float>::infinity();
    return std::tuple(depth, !root.world_space, layer.order_);
  });
  return layers;
}

void CanvasLayer::Visit(const Node& node, Inherited inherited, std::vector<CanvasLayer>& layers) {
  const Mask* mask = nullptr;
  // This first pass settles layer, opacity and hits, so the node's graphics get them wherever they
  // stand among its components.
  for (const auto& owned : node.raw_components()) {
    const Component& component = *owned;
    if (typeid(component) == typeid(Canvas)) {
      const auto& canvas = static_cast<const Canvas&>(component);
      if (!canvas.enabled()) return;
      inherited.takes_hits &= canvas.takes_hits;
      const Canvas& root = layers[inherited.layer].root();
      // The root already has its layer from Collect.
      if (&canvas == &root || canvas.order == 0) continue;
      inherited.layer = layers.size();
      // Mask numbers count within one layer, so an old one would point at the wrong clip here.
      inherited.mask = kNoMask;
      layers.push_back(CanvasLayer(root, canvas.order));
    } else if (typeid(component) == typeid(CanvasGroup) && component.enabled()) {
      const auto& group = static_cast<const CanvasGroup&>(component);
      inherited.opacity *= Clamp01(group.alpha);
      inherited.takes_hits &= group.blocks_hits;
    } else if (typeid(component) == typeid(Mask) && component.enabled()) {
      mask = static_cast<const Mask*>(&component);
    }
  }

  // Taken after the push above and not used once children are visited, because a growing vector
  // moves its layers.
  CanvasLayer& layer = layers[inherited.layer];
  const Placement placement = Placement::From(inherited.to_surface);
  for (const auto& component : node.raw_components()) {
    if (!component->enabled() || !Node::Is<Graphic>(component.get())) continue;
    layer.items_.push_back(
        {static_cast<Graphic*>(component.get()), placement, inherited.opacity, inherited.takes_hits, inherited.mask});
  }
  // Comes after the node's own graphics, which its mask therefore does not clip.
  if (mask) {
    layer.clips_.push_back({mask, placement, inherited.mask});
    inherited.mask = static_cast<int>(layer.clips_.size()) - 1;
  }
  // Kept apart since `inherited` is changed for each child; otherwise one child's pose would carry
  // over to the next.
  const Mat4 to_surface = inherited.to_surface;
  for (const auto& child : node.raw_children()) {
    if (!child->active() || child->IsBeingDestroyed()) continue;
    inherited.to_surface = to_surface * LocalPose(*child);
    Visit(*child, inherited, layers);
  }
}

DrawList CanvasLayer::Paint() const {
  DrawList list;
  Painter painter(list, root_->Surface());
  const Painter::Context unmasked = painter.context;
  std::vector<Painter::Context> masked;
  for (const Clip& clip : clips_) {
    // An outer clip is recorded before those inside it, so its context is already in the list.
    painter.context = clip.outer == kNoMask ? unmasked : masked[clip.outer];
    painter.context.placement = clip.placement;
    const Rect rect = clip.mask->raw_node()->LocalRect();
    if (clip.mask->mask_sprite) {
      painter.ClipTo(rect, *clip.mask->mask_sprite);
    } else {
      painter.ClipTo(rect, clip.mask->mask_radius);
    }
    masked.push_back(painter.context);
  }
  for (const Item& item : items_) {
    // Faded out, an item is not drawn, yet HitTest can still find it.
    if (item.opacity <= 0) continue;
    painter.context = item.mask == kNoMask ? unmasked : masked[item.mask];
    painter.context.placement = item.placement;
    painter.context.opacity = item.opacity;
    painter.context.additive = item.graphic->additive;
    Guard("drawing", [&] { item.graphic->Draw(painter); });
    painter.EndRun();
  }
  return list;
}

std::vector<CanvasLayer::Painted> CanvasLayer::Graphics() const {
  std::vector<Painted> painted;
  for (const Item& item : items_)
    if (item.opacity > 0) painted.push_back({item.graphic, item.opacity});
  return painted;
}

void CanvasLayer::HitTest(Vec2 screen_point, std::vector<Ref<Graphic>>& hits) const {
  if (root_->camera && root_->camera->target) return;
  const auto point = root_->ScreenToSurface(screen_point);
  // The surface point exists beyond the viewport's edges too, so they are tested separately.
  if (!point || !root_->Viewport().Contains(screen_point)) return;
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->takes_hits && item->graphic->hit_target && Covers(*item->graphic->raw_node(), item->placement, *point) &&
        PassesMasks(item->mask, *point)) {
      hits.push_back(item->graphic);
    }
  }
}

bool CanvasLayer::PassesMasks(int mask, Vec2 surface_point) const {
  // Goes from the innermost mask outwards and tests rectangles alone; rounded corners and sprite
  // shapes do not count.
  for (; mask != kNoMask; mask = clips_[mask].outer) {
    if (!Covers(*clips_[mask].mask->raw_node(), clips_[mask].placement, surface_point)) return false;
  }
  return true;
}

}  // namespace platform
