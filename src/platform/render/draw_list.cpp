#include "platform/render/draw_list.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstring>
#include <list>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/render/atlas.h"
#include "platform/render/gl.h"
#include "platform/render/scene_pass.h"

namespace platform {
namespace {

constexpr char kVertexShader[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 mask;
layout(location = 3) in float mask_radius;
layout(location = 4) in vec4 color;
uniform mat4 to_clip_space;
out vec2 v_uv;
out vec4 v_mask;
out float v_mask_radius;
out vec4 v_color;
void main() {
  gl_Position = to_clip_space * vec4(position, 0.0, 1.0);
  v_uv = uv;
  v_mask = mask;
  v_mask_radius = mask_radius;
  v_color = color;
})";

// SOURCE and MASKING are the values of the enumerations of those names.
constexpr char kFragmentShader[] = R"(
uniform sampler2D picture;
uniform sampler2D mask_picture;
in vec2 v_uv;
in vec4 v_mask;
in float v_mask_radius;
in vec4 v_color;
out vec4 result;
void main() {
  result = v_color;
#if SOURCE == 1
  result.a *= texture(picture, v_uv).r;
#elif SOURCE == 2
  result *= texture(picture, v_uv);
#endif
#if MASKING == 1
  vec2 corner = abs(v_mask.xy) - v_mask.zw;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - v_mask_radius;
  result.a *= clamp(0.5 - outside, 0.0, 1.0);
#elif MASKING == 2
  result.a *= texture(mask_picture, v_mask.xy).a;
#endif
})";

gl::Program& ProgramFor(const DrawList::State& state) {
  static std::optional<gl::Program> programs[3][3];
  const int source = static_cast<int>(state.source), masking = static_cast<int>(state.masking);
  std::optional<gl::Program>& program = programs[source][masking];
  if (!program) {
    program.emplace(kVertexShader, kFragmentShader,
                    "#define SOURCE " + std::to_string(source) + "\n#define MASKING " + std::to_string(masking));
    program->Use();
    program->Set("mask_picture", 1);
  }
  return *program;
}

gl::Geometry& SharedGeometry() {
  using Vertex = DrawList::Vertex;
  static gl::Geometry geometry(sizeof(Vertex), {{0, 2, GL_FLOAT, offsetof(Vertex, position)},
                                                {1, 2, GL_FLOAT, offsetof(Vertex, uv)},
                                                {2, 4, GL_FLOAT, offsetof(Vertex, mask)},
                                                {3, 1, GL_FLOAT, offsetof(Vertex, mask_radius)},
                                                {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true}});
  return geometry;
}

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// A quad whose texels meet the target's pixels one to one: the texels it shows, from their lower left corner and with
// their size, and the pixel where that corner goes.
struct Copy {
  glm::ivec4 from;
  glm::ivec2 to;
  bool mirrored = false;
  // The quad's first vertex, which tells what was painted after it.
  unsigned first_vertex = 0;
};

Vec2 ToPixels(Vec2 position, const Mat4& to_clip_space, const glm::ivec4& viewport) {
  const Vec4 clip = to_clip_space * Vec4(position, 0, 1);
  return Vec2(viewport.x, viewport.y) + (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(viewport.z, viewport.w);
}

// Whether four corners go round an upright rectangle, in either direction: within a hundredth, as far as clipping a
// polygon moves its corners off the lines that they lay on.
bool IsUpright(const Vec2* points) {
  const auto same = [](float a, float b) { return std::abs(a - b) <= 0.01f; };
  return (same(points[1].x, points[2].x) && same(points[1].y, points[0].y) && same(points[3].x, points[0].x) &&
          same(points[3].y, points[2].y)) ||
         (same(points[1].x, points[0].x) && same(points[1].y, points[2].y) && same(points[3].x, points[2].x) &&
          same(points[3].y, points[0].y));
}

// Of a quad, a fan of four vertices, whose texels meet the pixels one to one, unturned and on whole pixels. `slack` is
// how far, as a share of its size, the texels may be larger or smaller than the pixels, as a drawing rasterised to
// whole pixels may be. With `stretches_alike`, it may also keep to one line of texels along an axis, read on the edge
// between two that are alike, as the atlas's boxes stretch the innermost texels of their corners along their straight
// edges: the nearest of those is what smoothing gives too. Such a quad is no copy.
std::optional<Copy> QuadOnTexels(std::span<const DrawList::Vertex> vertices, unsigned first, Vec2 texels,
                                 const Mat4& to_clip_space, const glm::ivec4& viewport, float slack,
                                 bool stretches_alike) {
  const auto whole = [](Vec2 value) {
    return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(0.01f)));
  };
  Vec2 pixels[4], uvs[4];
  for (int i = 0; i < 4; ++i) {
    pixels[i] = ToPixels(vertices[first + i].position, to_clip_space, viewport);
    uvs[i] = vertices[first + i].uv * texels;
  }
  // The texels follow the pixels without turning, mirrored or not.
  const Vec2 span = glm::abs(pixels[2] - pixels[0]), texel_span = glm::abs(uvs[2] - uvs[0]);
  const Vec2 low = glm::min(pixels[0], pixels[2]), high = glm::max(pixels[0], pixels[2]);
  const Vec2 texel_low = glm::min(uvs[0], uvs[2]);
  const glm::bvec2 stretched = stretches_alike ? glm::lessThan(texel_span, Vec2(0.01f)) : glm::bvec2(false);
  const glm::bvec2 met = glm::lessThanEqual(glm::abs(texel_span - span), glm::max(span * slack, Vec2(0.01f)));
  if (!IsUpright(pixels) || !IsUpright(uvs) || !whole(low) || !whole(high) || (slack == 0 && !whole(texel_low)) ||
      !(met.x || stretched.x) || !(met.y || stretched.y)) {
    return std::nullopt;
  }
  glm::ivec2 size(glm::round(high - low));
  for (int axis : {0, 1}) {
    if (stretched[axis]) size[axis] = 0;
  }
  const glm::ivec2 from(glm::round(texel_low));
  if (glm::any(glm::lessThan(from, glm::ivec2(0))) || glm::any(glm::greaterThan(from + size, glm::ivec2(texels)))) {
    return std::nullopt;
  }
  const bool mirrored = glm::any(glm::notEqual(glm::sign(pixels[2] - pixels[0]), glm::sign(uvs[2] - uvs[0])));
  return Copy{{from, size}, glm::ivec2(glm::round(low)), mirrored, first};
}

// Each polygon of a batch is a fan of triangles from its first vertex: the end of the one that begins at `at`.
size_t FanEnd(std::span<const unsigned> indices, size_t at) {
  size_t end = at + 3;
  while (end + 3 <= indices.size() && indices[end] == indices[at] && indices[end + 1] == indices[end - 1]) end += 3;
  return end;
}

// Of a batch of such quads alone.
std::optional<std::vector<Copy>> OneToOne(std::span<const DrawList::Vertex> vertices, std::span<const unsigned> indices,
                                          Vec2 texels, const Mat4& to_clip_space, const glm::ivec4& viewport,
                                          float slack) {
  std::vector<Copy> quads;
  for (size_t at = 0; at < indices.size();) {
    const size_t end = FanEnd(indices, at);
    if (end - at != 6) return std::nullopt;
    const auto quad = QuadOnTexels(vertices, indices[at], texels, to_clip_space, viewport, slack, false);
    if (!quad) return std::nullopt;
    quads.push_back(*quad);
    at = end;
  }
  return quads;
}

// A batch in runs of its polygons, in their order, that are sampled at the nearest texel, since their texels meet the
// pixels one to one, and of those that are not: each the end of the run in `indices`, and whether it is. Runs too many
// for the draw calls that they take make one that is not.
std::vector<std::pair<size_t, bool>> NearestRuns(std::span<const DrawList::Vertex> vertices,
                                                 std::span<const unsigned> indices, Vec2 texels,
                                                 const Mat4& to_clip_space, const glm::ivec4& viewport,
                                                 bool stretches_alike) {
  constexpr size_t kMostRuns = 8;
  std::vector<std::pair<size_t, bool>> runs;
  for (size_t at = 0; at < indices.size();) {
    const size_t end = FanEnd(indices, at);
    const bool nearest =
        end - at == 6 && QuadOnTexels(vertices, indices[at], texels, to_clip_space, viewport, 0, stretches_alike);
    if (!runs.empty() && runs.back().second == nearest) {
      runs.back().first = end;
    } else {
      runs.emplace_back(end, nearest);
    }
    at = end;
  }
  if (runs.size() > kMostRuns) return {{indices.size(), false}};
  return runs;
}

// Of a batch of opaque, untinted pictures that meet the pixels one to one, unmirrored and each whole within the
// viewport.
std::optional<std::vector<Copy>> CopiesOf(std::span<const DrawList::Vertex> vertices, std::span<const unsigned> indices,
                                          Vec2 texels, const Mat4& to_clip_space, const glm::ivec4& viewport) {
  if (std::any_of(indices.begin(), indices.end(),
                  [&](unsigned index) { return vertices[index].color != Pixel{255, 255, 255, 255}; })) {
    return std::nullopt;
  }
  auto copies = OneToOne(vertices, indices, texels, to_clip_space, viewport, 2e-3f);
  const auto inside = [&](const Copy& copy) {
    return !copy.mirrored && glm::all(glm::greaterThanEqual(copy.to, glm::ivec2(viewport))) &&
           glm::all(glm::lessThanEqual(copy.to + glm::ivec2(copy.from.z, copy.from.w),
                                       glm::ivec2(viewport.x + viewport.z, viewport.y + viewport.w)));
  };
  if (copies && !std::ranges::all_of(*copies, inside)) return std::nullopt;
  return copies;
}

// Pixels are a rectangle from its lower left corner, with its size.
using PixelRect = glm::ivec4;

// The pixels whose centres an upright rectangle of four corners holds, or nothing for any other polygon.
std::optional<PixelRect> PixelsWithin(std::span<const DrawList::Vertex> corners, const Mat4& to_clip_space,
                                      const glm::ivec4& viewport) {
  if (corners.size() != 4) return std::nullopt;
  Vec2 points[4];
  for (int i = 0; i < 4; ++i) points[i] = ToPixels(corners[i].position, to_clip_space, viewport);
  if (!IsUpright(points)) return std::nullopt;
  const glm::ivec2 low(glm::ceil(glm::min(points[0], points[2]))), high(glm::floor(glm::max(points[0], points[2])));
  if (glm::any(glm::lessThanEqual(high, low))) return std::nullopt;
  return PixelRect(low, high - low);
}

// What of a rectangle lies outside another: up to four rectangles, or the one itself when they do not meet.
void Subtract(const PixelRect& from, const PixelRect& hole, std::vector<PixelRect>& pieces) {
  const glm::ivec2 low(from.x, from.y), high = low + glm::ivec2(from.z, from.w);
  const glm::ivec2 hole_low = glm::max(low, glm::ivec2(hole.x, hole.y));
  const glm::ivec2 hole_high = glm::min(high, glm::ivec2(hole.x + hole.z, hole.y + hole.w));
  if (glm::any(glm::lessThanEqual(hole_high, hole_low))) {
    pieces.push_back(from);
    return;
  }
  const auto add = [&pieces](glm::ivec2 a, glm::ivec2 b) {
    if (b.x > a.x && b.y > a.y) pieces.push_back({a, b - a});
  };
  add(low, {high.x, hole_low.y});
  add({low.x, hole_high.y}, high);
  add({low.x, hole_low.y}, {hole_low.x, hole_high.y});
  add({hole_high.x, hole_low.y}, {high.x, hole_high.y});
}

// Only large opaque polygons repay the extra pieces that going round them takes.
constexpr int kLeastHidden = 64 * 64;

// An opaque, unmasked rectangle of whole pixels, which hides whatever was painted before its first vertex.
struct Cover {
  unsigned first_vertex;
  PixelRect pixels;
};

// The opaque polygons worth going round, the largest first: only large ones repay the extra pieces that going round
// them takes. Those that the lists drawn after this one paint hide all of it.
std::vector<Cover> CoversOf(std::span<const DrawList::Vertex> vertices,
                            std::span<const std::pair<unsigned, unsigned>> opaque, std::span<const PixelRect> after,
                            const Mat4& to_clip_space, const glm::ivec4& viewport) {
  std::vector<Cover> covers;
  for (const auto& [first, count] : opaque) {
    const auto hidden = PixelsWithin(vertices.subspan(first, count), to_clip_space, viewport);
    if (hidden && hidden->z * hidden->w >= kLeastHidden) covers.push_back({first, *hidden});
  }
  for (const PixelRect& pixels : after) {
    if (pixels.z * pixels.w >= kLeastHidden) covers.push_back({~0u, pixels});
  }
  std::ranges::stable_sort(covers, std::greater{}, [](const Cover& cover) { return cover.pixels.z * cover.pixels.w; });
  return covers;
}

// What of a rectangle of pixels painted from a vertex the covers painted after it leave, going round those that it
// takes few enough pieces to. Empty when the covers hide all of it.
std::vector<PixelRect> ShownOf(const PixelRect& rect, unsigned first_vertex, std::span<const Cover> covers) {
  constexpr size_t kMostPieces = 16;
  std::vector<PixelRect> shown = {rect}, pieces;
  for (const Cover& cover : covers) {
    if (cover.first_vertex <= first_vertex) continue;
    pieces.clear();
    for (const PixelRect& piece : shown) Subtract(piece, cover.pixels, pieces);
    if (pieces.size() <= kMostPieces) shown.swap(pieces);
    if (shown.empty()) break;
  }
  return shown;
}

// Whether every pixel that a polygon may touch lies under a cover painted after it.
bool Hidden(std::span<const Vec2> pixels, unsigned first_vertex, std::span<const Cover> covers) {
  Vec2 low = pixels[0], high = pixels[0];
  for (Vec2 pixel : pixels) low = glm::min(low, pixel), high = glm::max(high, pixel);
  const glm::ivec2 from(glm::floor(low)), to(glm::ceil(high));
  return std::ranges::any_of(covers, [&](const Cover& cover) {
    const PixelRect& hole = cover.pixels;
    return cover.first_vertex > first_vertex && from.x >= hole.x && from.y >= hole.y && to.x <= hole.x + hole.z &&
           to.y <= hole.y + hole.w;
  });
}

// A software renderer pays for every pixel that it fills, even one that an opaque polygon painted later fills again.
// So a polygon that such covers hide is left out, and a plain rectangle on whole pixels, of one colour and texel, is
// drawn as the pieces of it that they leave: those pixels come out as they would have, as the covers paint over all
// that they hide. The pieces' vertices are added to `pieces`, which follow the list's own.
std::vector<unsigned> Uncovered(std::span<const unsigned> indices, std::span<const DrawList::Vertex> vertices,
                                std::vector<DrawList::Vertex>& pieces, std::span<const Cover> covers,
                                const Mat4& to_clip_space, const glm::ivec4& viewport) {
  std::vector<unsigned> kept;
  kept.reserve(indices.size());
  std::vector<Vec2> pixels;
  for (size_t at = 0; at < indices.size();) {
    // Each polygon is a fan of triangles from its first vertex.
    const unsigned first = indices[at];
    const size_t end = FanEnd(indices, at);
    const size_t count = (end - at) / 3 + 2;
    const std::span<const unsigned> fan = indices.subspan(at, end - at);
    at = end;
    pixels.clear();
    for (unsigned i = first; i < first + count; ++i) {
      pixels.push_back(ToPixels(vertices[i].position, to_clip_space, viewport));
    }
    if (Hidden(pixels, first, covers)) continue;
    const DrawList::Vertex corner = vertices[first];
    const auto plain = [&] {
      for (unsigned i = first + 1; i < first + count; ++i) {
        const DrawList::Vertex& other = vertices[i];
        if (other.uv != corner.uv || other.mask != corner.mask || other.mask_radius != corner.mask_radius ||
            other.color != corner.color) {
          return false;
        }
      }
      return true;
    };
    const auto whole = [](Vec2 value) {
      return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(0.01f)));
    };
    const PixelRect rect(glm::round(glm::min(pixels[0], pixels[2])), glm::round(glm::abs(pixels[2] - pixels[0])));
    const std::optional<std::vector<PixelRect>> shown =
        count == 4 && IsUpright(pixels.data()) && whole(pixels[0]) && whole(pixels[2]) && plain()
            ? std::optional(ShownOf(rect, first, covers))
            : std::nullopt;
    if (!shown || (shown->size() == 1 && shown->front() == rect)) {
      kept.insert(kept.end(), fan.begin(), fan.end());
      continue;
    }
    // The map to pixels is upright here, so a position follows a pixel along each axis alone.
    const Vec2 from_pixel = pixels[0], to_pixel = pixels[2];
    const Vec2 from = corner.position, to = vertices[first + 2].position;
    const auto position = [&](Vec2 pixel) {
      Vec2 at_pixel;
      for (int axis : {0, 1}) {
        const float along = (pixel[axis] - from_pixel[axis]) / (to_pixel[axis] - from_pixel[axis]);
        at_pixel[axis] = along == 0 ? from[axis] : along == 1 ? to[axis] : from[axis] + along * (to[axis] - from[axis]);
      }
      return at_pixel;
    };
    for (const PixelRect& piece : *shown) {
      const unsigned base = static_cast<unsigned>(vertices.size() + pieces.size());
      const Vec2 low(piece.x, piece.y), high(piece.x + piece.z, piece.y + piece.w);
      for (Vec2 pixel : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
        DrawList::Vertex vertex = corner;
        vertex.position = position(pixel);
        pieces.push_back(vertex);
      }
      kept.insert(kept.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
  }
  return kept;
}

// The pixels that triangles fill in the viewport, as their area.
std::int64_t FilledBy(std::span<const DrawList::Vertex> vertices, std::span<const unsigned> indices,
                      const Mat4& to_clip_space, const glm::ivec4& viewport) {
  double area = 0;
  for (size_t at = 0; at + 2 < indices.size(); at += 3) {
    const Vec2 a = ToPixels(vertices[indices[at]].position, to_clip_space, viewport);
    const Vec2 b = ToPixels(vertices[indices[at + 1]].position, to_clip_space, viewport);
    const Vec2 c = ToPixels(vertices[indices[at + 2]].position, to_clip_space, viewport);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return std::llround(area);
}

// Sampling at the texels' centres, the nearest texel is what smoothing gives, and a software renderer finds it sooner.
GLuint NearestSampler() {
  static const GLuint sampler = [] {
    GLuint made = 0;
    glGenSamplers(1, &made);
    glSamplerParameteri(made, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(made, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(made, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(made, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return made;
  }();
  return sampler;
}

// What a software renderer builds machine code of its own for, at the first drawing of each, as in a scene: the
// program, the blending and depth test, the target and how each picture read is sampled. A copy is one kind for each
// target.
struct PaintingKind {
  bool copy;
  DrawList::Source source;
  DrawList::Masking masking;
  DrawList::Blend blend;
  bool depth_test, nearest;
  int target, sampling, mask_sampling;

  auto operator<=>(const PaintingKind&) const = default;
};

// The kinds drawn at least once, and the same in the order first drawn.
std::set<PaintingKind>& Painted() {
  static auto* painted = new std::set<PaintingKind>;
  return *painted;
}
std::vector<std::pair<std::int64_t, PaintingKind>>& PaintedInOrder() {
  static auto* painted = new std::vector<std::pair<std::int64_t, PaintingKind>>;
  return *painted;
}
void Add(const PaintingKind& kind) {
  if (Painted().insert(kind).second) PaintedInOrder().emplace_back(NextKindDrawn(), kind);
}

PaintingKind KindOf(const DrawList::State& state, bool copy, bool depth_test, bool nearest, int target) {
  if (copy) return {true, {}, {}, {}, false, false, target, -1, -1};
  const Texture* picture = state.source == DrawList::Source::Texture ? state.texture : nullptr;
  const Texture* mask = state.masking == DrawList::Masking::Picture ? state.mask_texture : nullptr;
  return {false,   state.source, state.masking,         state.blend,       depth_test,
          nearest, target,       SamplingKind(picture), SamplingKind(mask)};
}

// Whether warming may draw it now: binding a picture still being decoded would wait for it.
bool ReadyToWarm(const DrawList::State& state) {
  return (!state.texture || state.texture->ReadyToBind()) && (!state.mask_texture || state.mask_texture->ReadyToBind());
}

void Apply(const DrawList::State& state, const Mat4& to_clip_space) {
  gl::Program& program = ProgramFor(state);
  program.Use();
  program.Set("to_clip_space", to_clip_space);
  if (state.mask_texture) state.mask_texture->Bind(1);
  if (state.texture) state.texture->Bind(0);
  if (state.source == DrawList::Source::Atlas) Atlas::Shared().Bind();
  Enable(GL_BLEND, state.blend != DrawList::Blend::Opaque);
  glBlendFuncSeparate(GL_SRC_ALPHA, state.blend == DrawList::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

// Lists are recorded afresh for every frame. Those that are gone leave the storage of their vertices to the next ones,
// which would otherwise grow theirs again from nothing, on memory that the system maps anew.
constexpr size_t kSpareStorages = 16;
std::vector<std::vector<DrawList::Vertex>>& SpareVertices() {
  thread_local std::vector<std::vector<DrawList::Vertex>> spare;
  return spare;
}

}  // namespace

DrawList::~DrawList() {
  if (vertices_.capacity() == 0) return;
  auto& spare = SpareVertices();
  vertices_.clear();
  if (spare.size() < kSpareStorages) {
    spare.push_back(std::move(vertices_));
    return;
  }
  const auto smallest = std::ranges::min_element(spare, {}, &std::vector<Vertex>::capacity);
  if (smallest->capacity() < vertices_.capacity()) std::swap(*smallest, vertices_);
}

void DrawList::AddPolygon(const State& state, std::span<const Vertex> convex) {
  if (convex.size() < 3) return;
  if (auto& spare = SpareVertices(); vertices_.capacity() == 0 && !spare.empty()) {
    // The largest, since this list may grow as long as any.
    const auto largest = std::ranges::max_element(spare, {}, &std::vector<Vertex>::capacity);
    vertices_ = std::move(*largest);
    spare.erase(largest);
  }
  if (state != run_.state) EndRun();
  if (run_.runs.empty()) run_.runs.push_back({convex[0].position, convex[0].position});
  run_.state = state;
  Bounds& bounds = run_.runs.back();
  const unsigned first = static_cast<unsigned>(vertices_.size());
  for (unsigned i = 0; i < convex.size(); ++i) {
    bounds = {glm::min(bounds.min, convex[i].position), glm::max(bounds.max, convex[i].position)};
    if (i >= 2) run_.indices.insert(run_.indices.end(), {first, first + i - 1, first + i});
  }
  vertices_.insert(vertices_.end(), convex.begin(), convex.end());
  if (state.blend == Blend::Opaque && state.masking == Masking::None) {
    opaque_polygons_.push_back({first, static_cast<unsigned>(convex.size())});
  }
}

void DrawList::EndRun() {
  if (run_.runs.empty()) return;
  Batch& batch = BatchFor(run_.state, run_.runs.back());
  batch.indices.insert(batch.indices.end(), run_.indices.begin(), run_.indices.end());
  batch.runs.push_back(run_.runs.back());
  for (const Texture* texture : {run_.state.texture, run_.state.mask_texture}) {
    if (texture) texture_revisions_.push_back(texture->revision());
  }
  run_.indices.clear();
  run_.runs.clear();
}

// A run may join any batch of its state that nothing beneath the run is drawn after. The earliest is best, since it
// leaves the most choice to what will be drawn on top.
DrawList::Batch& DrawList::BatchFor(const State& state, const Bounds& bounds) {
  const auto overlaps = [&bounds](const Bounds& other) {
    return other.min.x < bounds.max.x && bounds.min.x < other.max.x && other.min.y < bounds.max.y &&
           bounds.min.y < other.max.y;
  };
  Batch* found = nullptr;
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    if (batch->state == state) found = &*batch;
    if (std::any_of(batch->runs.rbegin(), batch->runs.rend(), overlaps)) break;
  }
  return found ? *found : batches_.emplace_back(Batch{state, {}, {}});
}

bool DrawList::SameAs(const DrawList& other) const {
  return vertices_ == other.vertices_ && texture_revisions_ == other.texture_revisions_ &&
         std::ranges::equal(batches_, other.batches_, [](const Batch& a, const Batch& b) {
           return a.state == b.state && a.indices == b.indices;
         });
}

std::optional<Pixel> DrawList::PlainColor(const Mat4& to_clip_space) const {
  if (batches_.size() != 1 || !run_.runs.empty() || opaque_polygons_.size() != 1) return std::nullopt;
  const State& state = batches_.front().state;
  if (state.source != Source::Solid || state.blend != Blend::Opaque || state.masking != Masking::None)
    return std::nullopt;
  if (opaque_polygons_.front() != std::pair<unsigned, unsigned>(0, static_cast<unsigned>(vertices_.size())))
    return std::nullopt;
  const Pixel color = vertices_.front().color;
  if (color.a != 255 ||
      !std::ranges::all_of(vertices_, [color](const Vertex& vertex) { return vertex.color == color; }))
    return std::nullopt;
  if (!CoversAll(to_clip_space)) return std::nullopt;
  return color;
}

bool DrawList::CoversAll(const Mat4& to_clip_space) const {
  // Its sides may lie a little within the edges, as far as rounding takes them.
  constexpr float kSlack = 1e-4f;
  const Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<Vec2> polygon;
  for (const auto& [first, count] : opaque_polygons_) {
    polygon.clear();
    for (unsigned i = first; i < first + count; ++i) {
      const Vec4 point = to_clip_space * Vec4(vertices_[i].position, 0, 1);
      polygon.push_back(Vec2(point) / point.w);
    }
    // A convex polygon holds the whole square once it holds its corners: each lies on one side of every edge.
    const auto holds = [&polygon](Vec2 corner) {
      float side = 0;
      for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 edge = polygon[(i + 1) % polygon.size()] - polygon[i], to_corner = corner - polygon[i];
        const float turn = edge.x * to_corner.y - edge.y * to_corner.x;
        if (std::abs(turn) <= kSlack * glm::length(edge)) continue;
        if (side == 0) side = turn;
        if (side * turn < 0) return false;
      }
      return side != 0;
    };
    if (std::ranges::all_of(corners, holds)) return true;
  }
  return false;
}

std::vector<glm::ivec4> DrawList::OpaqueRects(const Mat4& to_clip_space, const glm::ivec4& viewport) const {
  std::vector<glm::ivec4> rects;
  for (const auto& [first, count] : opaque_polygons_) {
    const auto pixels = PixelsWithin(std::span(vertices_).subspan(first, count), to_clip_space, viewport);
    if (pixels && pixels->z * pixels->w >= kLeastHidden) rects.push_back(*pixels);
  }
  return rects;
}

bool DrawList::Uses(const Texture& texture) const {
  const auto uses = [&texture](const Batch& batch) {
    return batch.state.texture == &texture || batch.state.mask_texture == &texture;
  };
  return uses(run_) || std::ranges::any_of(batches_, uses);
}

void DrawList::Submit(const Mat4& to_clip_space, bool depth_test, std::span<const glm::ivec4> covered) const {
  Draw(to_clip_space, depth_test, Mode::kDraw, covered);
}

void DrawList::Warm(const Mat4& to_clip_space, bool depth_test) const {
  if (SceneWarming::Current()) Draw(to_clip_space, depth_test, Mode::kWarm);
}

bool DrawList::Novel(const Mat4& to_clip_space, bool depth_test) const {
  return Draw(to_clip_space, depth_test, Mode::kFindNovel);
}

// Lists are recorded afresh for every frame, most of them as they were in the frame before: what it takes to draw one
// where it lands is worked out once, and kept for as long as lists like it come, with the list's own polygons that it
// was worked out for, which a list must match bit for bit to use it.
struct DrawList::Plan {
  struct Piece {
    Copy copy;
    // What of it the covers leave shown.
    std::vector<PixelRect> shown;
  };
  struct Part {
    // Where its indices begin in `indices`.
    size_t start = 0;
    // The copies that stand in for drawing it, when its pictures meet the pixels one to one.
    std::optional<std::vector<Piece>> copies;
    // Its runs sampled at the nearest texel or not, each with the pixels that it fills.
    std::vector<std::pair<size_t, bool>> runs;
    std::vector<std::int64_t> filled;
  };

  // What it was worked out for: the list's own vertices, which `vertices` begins with, its batches, the sizes of the
  // pictures that they read, and where and how they are drawn.
  size_t own_vertices = 0;
  std::vector<State> states;
  std::vector<Vec2> texels;
  std::vector<unsigned> own_indices;
  std::vector<size_t> own_index_ends;
  Mat4 to_clip_space{1};
  glm::ivec4 viewport{0};
  GLint samples = 0;
  bool depth_test = false, with_covers = false, open_run = false;
  std::vector<glm::ivec4> covered;

  // The vertices to upload, the pieces that go round covers after the list's own; the indices drawn, batch by batch.
  std::vector<Vertex> vertices;
  std::vector<unsigned> indices;
  std::vector<Part> parts;
  // The end of the last part's indices.
  size_t end = 0;

  // Empties it, keeping its storage.
  void Clear() {
    states.clear();
    own_indices.clear();
    own_index_ends.clear();
    covered.clear();
    vertices.clear();
    indices.clear();
    parts.clear();
  }

  bool Fits(const DrawList& list, std::span<const Vec2> list_texels, const Mat4& clip, const glm::ivec4& at,
            GLint at_samples, bool depth, bool covers, std::span<const glm::ivec4> covered_after) const {
    const auto same_bytes = [](const auto& a, const auto& b) {
      return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    if (own_vertices != list.vertices_.size() || states.size() != list.batches_.size() || depth_test != depth ||
        with_covers != covers || open_run != !list.run_.runs.empty() || samples != at_samples || viewport != at ||
        std::memcmp(&to_clip_space, &clip, sizeof clip) != 0 || !same_bytes(texels, list_texels) ||
        !same_bytes(covered, covered_after)) {
      return false;
    }
    if (std::memcmp(vertices.data(), list.vertices_.data(), own_vertices * sizeof(Vertex)) != 0) return false;
    size_t index = 0;
    for (size_t at_batch = 0; at_batch < states.size(); ++at_batch) {
      const Batch& batch = list.batches_[at_batch];
      const size_t count = own_index_ends[at_batch] - index;
      if (!(states[at_batch] == batch.state) || count != batch.indices.size() ||
          (count > 0 && std::memcmp(own_indices.data() + index, batch.indices.data(), count * sizeof(unsigned)) != 0)) {
        return false;
      }
      index += count;
    }
    return true;
  }
};

namespace {

static_assert(sizeof(DrawList::Vertex) == 10 * sizeof(float), "vertices are matched bit for bit: they have no padding");

}  // namespace

const DrawList::Plan& DrawList::PlanFor(const Mat4& to_clip_space, bool depth_test, bool with_covers,
                                        std::span<const glm::ivec4> covered) const {
  // Pixels are whole only in a single-sampled target, and copies give what drawing would only there.
  GLint samples = 0;
  glm::ivec4 gl_viewport(0);
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  glGetIntegerv(GL_VIEWPORT, &gl_viewport.x);
  std::vector<Vec2> texels;
  texels.reserve(batches_.size());
  for (const Batch& batch : batches_) {
    const State& state = batch.state;
    texels.push_back(state.source == Source::Atlas                      ? Vec2(Atlas::kSize)
                     : state.source == Source::Texture && state.texture ? state.texture->size()
                                                                        : Vec2(0));
  }

  // The plans of the lists drawn lately, the latest first: a screen draws a few lists a frame, each of which may also
  // be looked over for kinds of drawing before it is drawn.
  constexpr size_t kPlansKept = 12;
  thread_local std::list<Plan> plans;
  for (auto plan = plans.begin(); plan != plans.end(); ++plan) {
    if (!plan->Fits(*this, texels, to_clip_space, gl_viewport, samples, depth_test, with_covers, covered)) continue;
    plans.splice(plans.begin(), plans, plan);
    return plans.front();
  }
  // The oldest one's storage is taken for the new one.
  if (plans.size() < kPlansKept) plans.emplace_back();
  plans.splice(plans.begin(), plans, std::prev(plans.end()));
  Plan& plan = plans.front();
  plan.Clear();
  plan.own_vertices = vertices_.size();
  plan.texels = std::move(texels);
  plan.to_clip_space = to_clip_space;
  plan.viewport = gl_viewport;
  plan.samples = samples;
  plan.depth_test = depth_test;
  plan.with_covers = with_covers;
  plan.open_run = !run_.runs.empty();
  plan.covered.assign(covered.begin(), covered.end());
  for (const Batch& batch : batches_) {
    plan.states.push_back(batch.state);
    plan.own_indices.insert(plan.own_indices.end(), batch.indices.begin(), batch.indices.end());
    plan.own_index_ends.push_back(plan.own_indices.size());
  }

  // The viewport in pixels, where neither copies nor the nearest texels may be used.
  const std::optional<glm::ivec4> viewport =
      !depth_test && samples == 0 && gl_viewport.z > 0 && gl_viewport.w > 0 ? std::optional(gl_viewport) : std::nullopt;
  // Of a batch whose pictures meet the pixels one to one, the copies that stand in for drawing it.
  const auto copies_of = [&](const Batch& batch, Vec2 size) -> std::optional<std::vector<Copy>> {
    const State& state = batch.state;
    if (state.source != Source::Texture || !state.texture || state.blend != Blend::Opaque ||
        state.masking != Masking::None || !viewport) {
      return std::nullopt;
    }
    return CopiesOf(vertices_, batch.indices, size, to_clip_space, *viewport);
  };

  // What opaque polygons hide is drawn only where a drawing fills pixels: warming fills one at most.
  const std::vector<Cover> covers = with_covers && run_.runs.empty() && viewport
                                        ? CoversOf(vertices_, opaque_polygons_, covered, to_clip_space, *viewport)
                                        : std::vector<Cover>();
  std::vector<Vertex> pieces;
  std::vector<std::optional<std::vector<Copy>>> copies;
  for (size_t at = 0; at < batches_.size(); ++at) {
    const Batch& batch = batches_[at];
    Plan::Part& part = plan.parts.emplace_back();
    part.start = plan.indices.size();
    copies.push_back(copies_of(batch, plan.texels[at]));
    if (covers.empty() || copies.back()) {
      plan.indices.insert(plan.indices.end(), batch.indices.begin(), batch.indices.end());
    } else {
      const std::vector<unsigned> kept = Uncovered(batch.indices, vertices_, pieces, covers, to_clip_space, *viewport);
      plan.indices.insert(plan.indices.end(), kept.begin(), kept.end());
    }
  }
  plan.end = plan.indices.size();
  plan.vertices.reserve(vertices_.size() + pieces.size());
  plan.vertices.insert(plan.vertices.end(), vertices_.begin(), vertices_.end());
  plan.vertices.insert(plan.vertices.end(), pieces.begin(), pieces.end());

  for (size_t at = 0; at < batches_.size(); ++at) {
    Plan::Part& part = plan.parts[at];
    if (copies[at]) {
      part.copies.emplace();
      for (const Copy& copy : *copies[at]) {
        part.copies->push_back(
            {copy, ShownOf(PixelRect(copy.to, copy.from.z, copy.from.w), copy.first_vertex, covers)});
      }
      continue;
    }
    const size_t part_end = at + 1 < batches_.size() ? plan.parts[at + 1].start : plan.end;
    const std::span<const unsigned> indices(plan.indices.data() + part.start, part_end - part.start);
    if (indices.empty()) continue;
    const State& state = batches_[at].state;
    const bool textured = (state.source == Source::Texture && state.texture) || state.source == Source::Atlas;
    part.runs = textured && viewport ? NearestRuns(plan.vertices, indices, plan.texels[at], to_clip_space, *viewport,
                                                   state.source == Source::Atlas)
                                     : std::vector<std::pair<size_t, bool>>{{indices.size(), false}};
    if (!with_covers) continue;
    size_t run_start = 0;
    for (const auto& [run_end, nearest] : part.runs) {
      part.filled.push_back(
          FilledBy(plan.vertices, indices.subspan(run_start, run_end - run_start), to_clip_space, gl_viewport));
      run_start = run_end;
    }
  }
  return plan;
}

bool DrawList::Draw(const Mat4& to_clip_space, bool depth_test, Mode mode, std::span<const glm::ivec4> covered) const {
  if (empty()) return false;
  const int target = BoundTargetKind();
  SceneWarming* const warming = mode == Mode::kWarm ? SceneWarming::Current() : nullptr;
  bool novel = false;
  // Whether a batch of that kind is to be drawn: always, unless warming, which draws only the kinds not built yet.
  const auto draws = [&](const State& state, const PaintingKind& kind) {
    if (mode == Mode::kFindNovel) {
      novel |= !Painted().contains(kind);
      return false;
    }
    if (warming && (Painted().contains(kind) || !ReadyToWarm(state) || !warming->Fits())) return false;
    Add(kind);
    return true;
  };

  if (mode != Mode::kFindNovel) {
    glDisable(GL_CULL_FACE);
    // However little warming draws, the machine code built is the one that the whole picture needs.
    OnePixelDrawing::Scissor(warming);
    Enable(GL_DEPTH_TEST, depth_test);
    glDepthMask(GL_FALSE);
  }
  // What is looked over for kinds is what drawing it will draw, with the same plan; warming fills one pixel at most.
  const Plan& plan = PlanFor(to_clip_space, depth_test, mode != Mode::kWarm, covered);

  // Warming mostly draws nothing, and then needs no geometry.
  gl::Geometry& geometry = SharedGeometry();
  bool uploaded = false;
  const auto upload = [&] {
    if (std::exchange(uploaded, true)) return;
    geometry.SetVertices(plan.vertices.data(), plan.vertices.size() * sizeof(Vertex), GL_STREAM_DRAW);
    geometry.SetIndices(plan.indices.data(), plan.indices.size(), GL_STREAM_DRAW);
  };
  for (size_t at = 0; at < batches_.size(); ++at) {
    if (novel) break;
    const Plan::Part& part = plan.parts[at];
    const State& state = batches_[at].state;
    if (part.copies) {
      if (!draws(state, KindOf(state, true, depth_test, false, target))) continue;
      const auto copying = std::chrono::steady_clock::now();
      for (const Plan::Piece& piece_of : *part.copies) {
        const Copy& copy = piece_of.copy;
        for (const PixelRect& piece : piece_of.shown) {
          const glm::ivec2 offset = glm::ivec2(piece) - copy.to;
          state.texture->CopyInto({glm::ivec2(copy.from) + offset, piece.z, piece.w}, glm::ivec2(piece));
          if (warming) break;
        }
        if (warming) break;
      }
      if (mode == Mode::kDraw) {
        CopySeconds() += std::chrono::duration<double>(std::chrono::steady_clock::now() - copying).count();
      }
      continue;
    }
    size_t run_start = 0;
    for (size_t run = 0; run < part.runs.size(); ++run) {
      const auto& [run_end, nearest] = part.runs[run];
      const size_t start = std::exchange(run_start, run_end);
      if (!draws(state, KindOf(state, false, depth_test, nearest, target))) continue;
      upload();
      Apply(state, to_clip_space);
      if (nearest) glBindSampler(0, NearestSampler());
      geometry.Draw(part.start + start, run_end - start);
      if (mode == Mode::kDraw) FilledPixels() += part.filled[run];
      if (nearest) glBindSampler(0, 0);
    }
  }
  if (warming) OnePixelDrawing::Scissor();
  if (mode != Mode::kFindNovel) glDepthMask(GL_TRUE);
  return novel;
}

std::vector<DrawnKind> DrawList::DrawnKinds() {
  std::vector<DrawnKind> lines;
  for (const auto& [order, kind] : PaintedInOrder()) {
    std::ostringstream line;
    line << kind.target << " paint " << kind.copy << ' ' << static_cast<int>(kind.source) << ' '
         << static_cast<int>(kind.masking) << ' ' << static_cast<int>(kind.blend) << ' ' << kind.depth_test << ' '
         << kind.nearest << ' ' << kind.sampling << ' ' << kind.mask_sampling;
    lines.push_back({order, line.str()});
  }
  return lines;
}

void DrawList::ForgetDrawnKinds() {
  Painted().clear();
  PaintedInOrder().clear();
}

bool DrawList::BuildKind(std::string_view words, SceneWarming* warming) {
  std::istringstream in{std::string(words)};
  std::string what;
  int copy = 0, source = 0, masking = 0, blend = 0, depth_test = 0, nearest = 0, sampling = -1, mask_sampling = -1;
  if (!(in >> what >> copy >> source >> masking >> blend >> depth_test >> nearest >> sampling >> mask_sampling) ||
      what != "paint" || source < 0 || source > static_cast<int>(Source::Texture) || masking < 0 ||
      masking > static_cast<int>(Masking::Picture) || blend < 0 || blend > static_cast<int>(Blend::Add)) {
    return false;
  }
  State state{static_cast<Source>(source), static_cast<Masking>(masking), static_cast<Blend>(blend)};
  std::shared_ptr<Texture> picture, mask;
  if (state.source == Source::Texture && sampling >= 0) state.texture = (picture = PictureSampledAs(sampling)).get();
  if (state.masking == Masking::Picture && mask_sampling >= 0) {
    state.mask_texture = (mask = PictureSampledAs(mask_sampling)).get();
  }
  const PaintingKind kind = KindOf(state, copy, depth_test, nearest, BoundTargetKind());
  if (Painted().contains(kind)) return true;
  if (kind.sampling != sampling || kind.mask_sampling != mask_sampling) return false;
  // A copy goes where the picture is shown, and only a drawing can leave the pixels as they are.
  if (copy) return false;
  if (warming && !warming->Fits()) return false;
  Add(kind);
  // In the upper right of the target, away from the one pixel that the scissor leaves: nothing is drawn.
  const Vertex corners[] = {{.position = {0.5f, 0.5f}}, {.position = {1, 0.5f}}, {.position = {0.5f, 1}}};
  const unsigned indices[] = {0, 1, 2};
  gl::Geometry& geometry = SharedGeometry();
  geometry.SetVertices(corners, sizeof corners, GL_STREAM_DRAW);
  geometry.SetIndices(indices, 3, GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  OnePixelDrawing::Scissor(true);
  Enable(GL_DEPTH_TEST, depth_test);
  // As a camera's scene leaves it, above which such lists are drawn.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  Apply(state, Mat4(1));
  if (nearest) glBindSampler(0, NearestSampler());
  geometry.Draw(0, 3);
  if (nearest) glBindSampler(0, 0);
  OnePixelDrawing::Scissor();
  glDepthMask(GL_TRUE);
  return true;
}

double& DrawList::CopySeconds() {
  static double seconds = 0;
  return seconds;
}

std::int64_t& DrawList::FilledPixels() {
  static std::int64_t pixels = 0;
  return pixels;
}

Mat4 PixelsToClipSpace(Vec2 viewport_size) {
  Mat4 matrix(1);
  matrix[0].x = 2 / std::max(viewport_size.x, 1.0f);
  matrix[1].y = 2 / std::max(viewport_size.y, 1.0f);
  matrix[3] = Vec4(-1, -1, 0, 1);
  return matrix;
}

}  // namespace platform
