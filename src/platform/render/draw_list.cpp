#include "platform/render/draw_list.h"

#include <algorithm>
#include <compare>
#include <cstddef>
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

// Whether four corners go round an upright rectangle, in either direction.
bool IsUpright(const Vec2* points) {
  return (points[1].x == points[2].x && points[1].y == points[0].y && points[3].x == points[0].x &&
          points[3].y == points[2].y) ||
         (points[1].x == points[0].x && points[1].y == points[2].y && points[3].x == points[2].x &&
          points[3].y == points[0].y);
}

// Of a batch of such quads alone, unturned and on whole pixels. `slack` is how far, as a share of a quad's size, the
// texels may be larger or smaller than the pixels, as a drawing rasterised to whole pixels may be.
std::optional<std::vector<Copy>> OneToOne(std::span<const DrawList::Vertex> vertices, std::span<const unsigned> indices,
                                          Vec2 texels, const Mat4& to_clip_space, const glm::ivec4& viewport,
                                          float slack) {
  if (indices.size() % 6 != 0) return std::nullopt;
  const auto whole = [](Vec2 value) {
    return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(0.01f)));
  };
  std::vector<Copy> quads;
  for (size_t at = 0; at < indices.size(); at += 6) {
    const unsigned first = indices[at];
    const unsigned fan[] = {first, first + 1, first + 2, first, first + 2, first + 3};
    if (!std::equal(std::begin(fan), std::end(fan), indices.begin() + at)) return std::nullopt;
    Vec2 pixels[4], uvs[4];
    for (int i = 0; i < 4; ++i)
      pixels[i] = ToPixels(vertices[first + i].position, to_clip_space, viewport),
      uvs[i] = vertices[first + i].uv * texels;
    // The texels follow the pixels without turning, mirrored or not.
    const Vec2 span = glm::abs(pixels[2] - pixels[0]), texel_span = glm::abs(uvs[2] - uvs[0]);
    const Vec2 low = glm::min(pixels[0], pixels[2]), high = glm::max(pixels[0], pixels[2]);
    const Vec2 texel_low = glm::min(uvs[0], uvs[2]);
    if (!IsUpright(pixels) || !IsUpright(uvs) || !whole(low) || !whole(high) || (slack == 0 && !whole(texel_low)) ||
        glm::any(glm::greaterThan(glm::abs(texel_span - span), glm::max(span * slack, Vec2(0.01f))))) {
      return std::nullopt;
    }
    const glm::ivec2 size(glm::round(high - low)), from(glm::round(texel_low));
    if (glm::any(glm::lessThan(from, glm::ivec2(0))) || glm::any(glm::greaterThan(from + size, glm::ivec2(texels)))) {
      return std::nullopt;
    }
    const bool mirrored = glm::any(glm::notEqual(glm::sign(pixels[2] - pixels[0]), glm::sign(uvs[2] - uvs[0])));
    quads.push_back({{from, size}, glm::ivec2(glm::round(low)), mirrored, first});
  }
  return quads;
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

// A copy is memory that the calling thread moves alone while the renderer's threads wait, so what opaque polygons
// painted after it hide is left out: those are given by their first vertex and count. Only large ones are worth the
// extra copies that going round them takes.
std::vector<PixelRect> ShownOf(const Copy& copy, std::span<const DrawList::Vertex> vertices,
                               std::span<const std::pair<unsigned, unsigned>> opaque, const Mat4& to_clip_space,
                               const glm::ivec4& viewport) {
  constexpr int kLeastHidden = 64 * 64;
  constexpr size_t kMostPieces = 16;
  std::vector<PixelRect> shown = {{copy.to, copy.from.z, copy.from.w}}, pieces;
  for (const auto& [first, count] : opaque) {
    if (first <= copy.first_vertex) continue;
    const auto hidden = PixelsWithin(vertices.subspan(first, count), to_clip_space, viewport);
    if (!hidden || hidden->z * hidden->w < kLeastHidden) continue;
    pieces.clear();
    for (const PixelRect& rect : shown) Subtract(rect, *hidden, pieces);
    if (pieces.size() > kMostPieces) break;
    shown.swap(pieces);
  }
  return shown;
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

bool DrawList::Uses(const Texture& texture) const {
  const auto uses = [&texture](const Batch& batch) {
    return batch.state.texture == &texture || batch.state.mask_texture == &texture;
  };
  return uses(run_) || std::ranges::any_of(batches_, uses);
}

void DrawList::Submit(const Mat4& to_clip_space, bool depth_test) const {
  Draw(to_clip_space, depth_test, Mode::kDraw);
}

void DrawList::Warm(const Mat4& to_clip_space, bool depth_test) const {
  if (SceneWarming::Current()) Draw(to_clip_space, depth_test, Mode::kWarm);
}

bool DrawList::Novel(const Mat4& to_clip_space, bool depth_test) const {
  return Draw(to_clip_space, depth_test, Mode::kFindNovel);
}

bool DrawList::Draw(const Mat4& to_clip_space, bool depth_test, Mode mode) const {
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
  std::vector<unsigned> all_indices;
  for (const Batch& batch : batches_) all_indices.insert(all_indices.end(), batch.indices.begin(), batch.indices.end());
  // Warming mostly draws nothing, and then needs no geometry.
  gl::Geometry& geometry = SharedGeometry();
  bool uploaded = false;
  const auto upload = [&] {
    if (std::exchange(uploaded, true)) return;
    geometry.SetVertices(vertices_.data(), vertices_.size() * sizeof(Vertex), GL_STREAM_DRAW);
    geometry.SetIndices(all_indices.data(), all_indices.size(), GL_STREAM_DRAW);
  };

  if (mode != Mode::kFindNovel) {
    glDisable(GL_CULL_FACE);
    // However little warming draws, the machine code built is the one that the whole picture needs.
    OnePixelDrawing::Scissor(warming);
    Enable(GL_DEPTH_TEST, depth_test);
    glDepthMask(GL_FALSE);
  }
  // Pixels are whole only in a single-sampled target, and copies give what drawing would only there. The viewport is
  // looked up when first needed, and left empty where neither may be used.
  std::optional<glm::ivec4> viewport;
  const auto on_pixels = [&] {
    if (depth_test) return false;
    if (!viewport) {
      GLint samples = 0;
      glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
      viewport.emplace(0);
      if (samples == 0) glGetIntegerv(GL_VIEWPORT, &viewport->x);
    }
    return viewport->z > 0 && viewport->w > 0;
  };
  size_t first = 0;
  for (const Batch& batch : batches_) {
    if (novel) break;
    const std::span<const unsigned> indices(all_indices.data() + first, batch.indices.size());
    first += batch.indices.size();
    const State& state = batch.state;
    const bool textured = (state.source == Source::Texture && state.texture) || state.source == Source::Atlas;
    const Vec2 texels = state.source == Source::Atlas ? Vec2(Atlas::kSize) : textured ? state.texture->size() : Vec2(0);
    if (textured && state.source == Source::Texture && state.blend == Blend::Opaque && state.masking == Masking::None &&
        on_pixels()) {
      if (const auto copies = CopiesOf(vertices_, indices, texels, to_clip_space, *viewport)) {
        if (!draws(state, KindOf(state, true, depth_test, false, target))) continue;
        for (const Copy& copy : *copies) {
          for (const PixelRect& piece : ShownOf(copy, vertices_, opaque_polygons_, to_clip_space, *viewport)) {
            const glm::ivec2 offset = glm::ivec2(piece) - copy.to;
            state.texture->CopyInto({glm::ivec2(copy.from) + offset, piece.z, piece.w}, glm::ivec2(piece));
            if (warming) break;
          }
          if (warming) break;
        }
        continue;
      }
    }
    const bool nearest = textured && on_pixels() && OneToOne(vertices_, indices, texels, to_clip_space, *viewport, 0);
    if (!draws(state, KindOf(state, false, depth_test, nearest, target))) continue;
    upload();
    Apply(state, to_clip_space);
    if (nearest) glBindSampler(0, NearestSampler());
    geometry.Draw(indices.data() - all_indices.data(), indices.size());
    if (nearest) glBindSampler(0, 0);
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

Mat4 PixelsToClipSpace(Vec2 viewport_size) {
  Mat4 matrix(1);
  matrix[0].x = 2 / std::max(viewport_size.x, 1.0f);
  matrix[1].y = 2 / std::max(viewport_size.y, 1.0f);
  matrix[3] = Vec4(-1, -1, 0, 1);
  return matrix;
}

}  // namespace platform
