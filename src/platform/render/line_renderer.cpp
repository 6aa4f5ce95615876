/*
 * Turns a row of points into a ribbon of triangles, for cameras or for a canvas. Points() is
 * virtual and gives positions with widths and colours; BuildStrip widens them into pairs of edge
 * vertices. Prepare does so for one camera's eye and fills a geometry with the result, while the
 * nested Flat does so without an eye and paints through the Painter. Which of the two applies
 * follows from flat_, which OnAnimate sets. The trail overrides Points() to read the points that
 * its OnLateStep ages and lays.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/painter.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

constexpr float kTiny = 1e-6f;

// A NaN length fails the comparison and an infinite one the second test, so both give `otherwise`,
// as a vector near zero does.
Vec3 UnitOr(Vec3 v, Vec3 otherwise) {
  const float length = glm::length(v);
  return length > kTiny && std::isfinite(length) ? v / length : otherwise;
}

std::shared_ptr<Material> PlainColours() {
  static const std::shared_ptr<Material> material = Material::Parse("Unlit blend=alpha two_sided=true");
  return material;
}

}  // namespace

std::vector<StripVertex> BuildStrip(std::span<const StripPoint> points, std::optional<Vec3> eye) {
  std::vector<StripPoint> kept;
  kept.reserve(points.size());
  for (const StripPoint& point : points) {
    // The squared length is not finite for a NaN or infinite coordinate, nor for one so large that
    // its square overflows.
    if (!std::isfinite(glm::dot(point.position, point.position))) continue;
    if (!kept.empty() && glm::distance(kept.back().position, point.position) <= kTiny) continue;
    kept.push_back(point);
  }
  std::vector<StripVertex> edges;
  if (kept.size() < 2) return edges;
  edges.reserve(kept.size() * 2);
  // Used as it stands only if the first point is seen straight along the strip.
  Vec3 side{0, 1, 0};
  for (size_t i = 0; i < kept.size(); ++i) {
    const Vec3 before = kept[i == 0 ? 0 : i - 1].position, after = kept[std::min(i + 1, kept.size() - 1)].position;
    // The direction at a point runs from the point before to the one after; an end has only its
    // one stretch. Where the line doubles back, those two can coincide, and the first stretch's
    // direction steps in.
    const Vec3 along = UnitOr(after - before, UnitOr(kept[1].position - kept[0].position, {1, 0, 0}));
    // For a flat strip running along +x, facing (0, 0, 1) crossed with (1, 0, 0) gives the side
    // (0, 1, 0), so the left edge lies above.
    const Vec3 facing = eye ? UnitOr(*eye - kept[i].position, {0, 0, 1}) : Vec3(0, 0, 1);
    // Seen along the strip, the edges keep the last direction that they had.
    side = UnitOr(glm::cross(facing, along), side);
    const Vec3 half = side * (std::max(kept[i].width, 0.f) / 2);
    edges.push_back({kept[i].position + half, kept[i].color});
    edges.push_back({kept[i].position - half, kept[i].color});
  }
  return edges;
}

// Stands in for the cameras under a canvas. It is not registered, so a copy of the line makes its own.
class LineRenderer::Flat final : public Graphic {
 public:
  void Draw(Painter& painter) const override {
    const Ref<LineRenderer> line = Get<LineRenderer>();
    if (!line) return;
    const Color tint = color * Tint();
    const std::vector<StripVertex> edges = BuildStrip(line->Points(), std::nullopt);
    // Two triangles for each stretch: a sharp turn makes a quadrilateral that is not convex.
    for (size_t i = 0; i + 3 < edges.size(); i += 2) {
      for (const std::array<size_t, 3> corners : {std::array<size_t, 3>{i, i + 1, i + 3}, {i, i + 3, i + 2}}) {
        std::array<Vec2, 3> at;
        std::array<Color, 3> colors;
        for (size_t k = 0; k < 3; ++k) {
          at[k] = Vec2(edges[corners[k]].position);
          colors[k] = edges[corners[k]].color * tint;
        }
        painter.Polygon(at, colors);
      }
    }
  }
};

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

LineRenderer::LineRenderer() { materials = {PlainColours()}; }

// Defined here, where gl.h supplies the full type that geometry_ needs for its deletion.
LineRenderer::~LineRenderer() = default;

std::vector<StripPoint> LineRenderer::Points() const {
  std::vector<StripPoint> points;
  if (positions.empty()) return points;
  const bool own_space = IsFlat() || !world_space;
  // Flat points stay in the node's space and world points are already in place, so both take the
  // identity. Widths are not scaled by the matrix in any case.
  const Mat4 to_world = own_space && !IsFlat() ? node()->LocalToWorld() : Mat4(1);
  float total = 0;
  for (size_t i = 1; i < positions.size(); ++i) total += glm::distance(positions[i - 1], positions[i]);
  float run = 0;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (i > 0) run += glm::distance(positions[i - 1], positions[i]);
    // Positions at x = 0, 1 and 4 give 0, 0.25 and 1, so widths from 1 to 3 come out as 1, 1.5 and
    // 3. A line without length takes the start's values throughout.
    const float along = total > kTiny ? run / total : 0;
    points.push_back({Vec3(to_world * Vec4(positions[i], 1)), Lerp(start_width, end_width, along),
                      Lerp(start_color, end_color, along)});
  }
  return points;
}

void LineRenderer::OnAnimate() {
  // Adds one Flat at most while flat_ holds. From then on Points() stops applying the node's
  // matrix and Bounds() gives none.
  if (!flat_ && node()->GetInParents<Canvas>()) {
    const Ref<Flat> flat = node()->Add<Flat>();
    flat->hit_target = false;
    flat_ = flat;
  }
}

std::optional<Sphere> LineRenderer::Bounds() const {
  if (flat_) return std::nullopt;
  const std::vector<StripPoint> points = Points();
  if (points.size() < 2) return std::nullopt;
  Vec3 low = points[0].position, high = low;
  float widest = 0;
  for (const StripPoint& point : points) {
    low = glm::min(low, point.position);
    high = glm::max(high, point.position);
    widest = std::max(widest, point.width);
  }
  // Half the box's diagonal reaches every point, and the edges lie only half a width further out,
  // so a whole width leaves some room.
  return Sphere{(low + high) / 2.f, glm::distance(low, high) / 2 + widest};
}

Renderer::Drawing LineRenderer::Prepare(const Camera& camera) {
  const Vec3 normal = camera.node()->Rotation() * Vec3(0, 0, -1);
  // An orthographic camera looks along one direction, as from far away.
  const Vec3 eye = camera.node()->Position() + (camera.orthographic ? normal * 1e5f : Vec3(0));
  const std::vector<StripVertex> edges = BuildStrip(Points(), eye);
  std::vector<Mesh::Vertex> vertices;
  std::vector<unsigned> indices;
  for (size_t i = 0; i < edges.size(); ++i) {
    // Both edges of a point share i / 2, so three points get v = 0, 0.5 and 1: it advances by
    // points, not by length. Across the strip, u is 0 on the left and 1 on the right.
    const float v = static_cast<float>(i / 2) / std::max<float>(edges.size() / 2 - 1, 1);
    vertices.push_back({edges[i].position, normal, {static_cast<float>(i % 2), v}, Pixel::From(edges[i].color)});
  }
  for (unsigned i = 0; i + 3 < edges.size(); i += 2) {
    for (unsigned corner : {0, 1, 3, 0, 3, 2}) indices.push_back(i + corner);
  }
  // Made once and refilled by each call, since the edges depend on the camera. The Drawing points
  // to it, so a later call for another camera replaces what an earlier one refers to.
  if (!geometry_) geometry_ = Mesh::CreateGeometry();
  geometry_->SetVertices(vertices.data(), std::span(vertices).size_bytes(), GL_STREAM_DRAW);
  geometry_->SetIndices(indices.data(), indices.size(), GL_STREAM_DRAW);
  part_ = {0, indices.size()};
  return {geometry_.get(), {&part_, 1}};
}

// TrailRenderer

void TrailRenderer::Clear() { trail_.clear(); }

void TrailRenderer::OnEnable() {
  // The base's part comes first; clearing then keeps the strip from stretching back to where the
  // node was before.
  LineRenderer::OnEnable();
  Clear();
}

void TrailRenderer::OnLateStep() {
  const float delta = Time::Delta();
  for (Left& left : trail_) left.age += delta;
  // The negated test also drops points when `time` is zero or NaN. Ageing and removal come before
  // the check of `emitting`, so a stopped trail still runs out.
  std::erase_if(trail_, [this](const Left& left) { return !(left.age < time); });
  if (!emitting) return;
  const Vec3 here = node()->Position();
  // The newest point follows the node until it has come far enough from the one before it.
  if (trail_.size() >= 2 && glm::distance(trail_[trail_.size() - 2].position, here) < min_vertex_distance) {
    // The distance is measured from the second newest point. With 0.05 as the minimum and that
    // point at x = 0, a node at 0.04 drags the newest there; at 0.06 a new point is laid and the
    // one at 0.04 stays.
    trail_.back() = {here, 0};
  } else if (trail_.empty() || glm::distance(trail_.back().position, here) > kTiny) {
    trail_.push_back({here, 0});
  } else {
    // A resting node keeps its newest point fresh while the older ones expire, until a single
    // point is left and no strip is drawn.
    trail_.back().age = 0;
  }
}

std::vector<StripPoint> TrailRenderer::Points() const {
  std::vector<StripPoint> points;
  // Stored oldest first but read newest first, so the start's width and colour are at the node.
  // Blending goes by age, not length: with `time` 0.3, an age of 0.15 is halfway.
  for (auto left = trail_.rbegin(); left != trail_.rend(); ++left) {
    const float along = time > 0 ? std::clamp(left->age / time, 0.f, 1.f) : 1.f;
    points.push_back({left->position, Lerp(start_width, end_width, along), Lerp(start_color, end_color, along)});
  }
  return points;
}

}  // namespace platform
