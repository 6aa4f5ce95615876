#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

// Where a strip passes, how wide it is there, and its colour.
struct StripPoint {
  Vec3 position{0};
  float width = 0;
  Color color;
};

// The edges of a strip through `points`: two vertices for each point, its left edge and then its right, across the
// way the strip runs. A flat strip lies in the xy plane; otherwise each point's edges are turned to face `eye`. A point
// that repeats the one before is left out, and fewer than two points left make no strip.
struct StripVertex {
  Vec3 position{0};
  Color color;
};
std::vector<StripVertex> BuildStrip(std::span<const StripPoint> points, std::optional<Vec3> eye);

// A line through `positions`, blending from the start's width and colour at the first point to the end's at the last,
// by the length run so far. Cameras draw it facing the eye; under a canvas it is flat, in the canvas's units, and drawn
// in its place among the graphics. Without `materials` its colours are its own, blended over what lies behind.
class LineRenderer : public Renderer {
 public:
  LineRenderer();
  ~LineRenderer() override;

  // In the node's own space, unless `world_space`. Not under a canvas, where they are always the node's own.
  std::vector<Vec3> positions;
  bool world_space = false;
  float start_width = 0.1f, end_width = 0.1f;
  Color start_color = Color::White(), end_color = Color::White();

  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  void SetColors(const Color& start, const Color& end) { start_color = start, end_color = end; }

  // What it draws: its points with their widths and colours, in the world or, under a canvas, in the node's space.
  virtual std::vector<StripPoint> Points() const;

  std::optional<Sphere> Bounds() const override;
  Drawing Prepare(const Camera& camera) override;
  void OnAnimate() override;

 protected:
  bool IsFlat() const { return flat_ != nullptr; }

 private:
  class Flat;

  Ref<Component> flat_;
  std::unique_ptr<gl::Geometry> geometry_;
  Mesh::Part part_;

  COMPONENT(LineRenderer, FIELDS(positions, world_space, start_width, end_width, start_color, end_color))
};

// A line that its node leaves behind in the world as it moves: a point lives for `time` seconds, blending from the
// start's width and colour when it is new to the end's when it goes. While it does not emit, it adds no point and what
// it left fades. Not under a canvas.
class TrailRenderer final : public LineRenderer {
 public:
  float time = 0.3f;
  // A new point is laid only this far from the last; until then the newest follows the node.
  float min_vertex_distance = 0.05f;
  bool emitting = true;

  void Clear();
  int PointCount() const { return static_cast<int>(trail_.size()); }

  std::vector<StripPoint> Points() const override;
  void OnEnable() override;
  void OnLateStep() override;

 private:
  struct Left {
    Vec3 position;
    float age;
  };
  std::vector<Left> trail_;

  COMPONENT(TrailRenderer, FIELDS(time, min_vertex_distance, emitting), HANDLERS(Clear))
};

}  // namespace platform
