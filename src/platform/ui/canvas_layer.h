#pragma once

#include <typeinfo>
#include <vector>

#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace platform {

class Canvas;
class Graphic;
class Mask;

// The graphics of one canvas with an order of its own, flattened for painting and hit tests. It holds plain pointers,
// and so is good only until the tree changes.
class CanvasLayer {
 public:
  // Of everything that is shown, back to front: by camera, then the canvases without one.
  static std::vector<CanvasLayer> Collect();

  const Canvas& root() const { return *root_; }
  DrawList Paint() const;
  // What the layer paints, back to front, each with the opacity that the groups above it give.
  struct Painted {
    Graphic* graphic;
    float opacity;
  };
  std::vector<Painted> Graphics() const;
  // Appends, front to back.
  void HitTest(Vec2 screen_point, std::vector<Ref<Graphic>>& hits) const;

 private:
  static constexpr int kNoMask = -1;

  // What a node hands down to its children.
  struct Inherited {
    Mat4 to_surface;
    size_t layer;
    float opacity = 1;
    bool takes_hits = true;
    int mask = kNoMask;
  };
  struct Item {
    Graphic* graphic;
    Placement placement;
    float opacity;
    bool takes_hits;
    int mask;
  };
  struct Clip {
    const Mask* mask;
    Placement placement;
    int outer;
  };

  CanvasLayer(const Canvas& root, int order) : root_(&root), order_(order) {}
  static void Visit(const Node& node, Inherited inherited, std::vector<CanvasLayer>& layers);
  bool PassesMasks(int mask, Vec2 surface_point) const;

  const Canvas* root_;
  int order_;
  std::vector<Item> items_;
  std::vector<Clip> clips_;
};

// A node's enabled component of a final class.
template <class T>
const T* EnabledOn(const Node& node) {
  for (const auto& owned : node.raw_components()) {
    const Component& component = *owned;
    if (typeid(component) == typeid(T) && component.enabled()) return static_cast<const T*>(&component);
  }
  return nullptr;
}

// From a node's coordinates to its parent's.
Mat4 LocalPose(const Node& node);

}  // namespace platform
