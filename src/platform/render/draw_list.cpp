#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/render/atlas.h"
#include "platform/render/gl.h"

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

// A quad of an opaque picture that meets the target's pixels one to one, as a copy: the texels from, with their size,
// and the pixel they go to.
struct Copy {
  glm::ivec4 from;
  glm::ivec2 to;
};

// Of a batch of such quads alone, each whole within the viewport. Sizes may differ by a few hundredths of a per cent,
// as a drawing rasterised to whole pixels may.
std::optional<std::vector<Copy>> CopiesOf(std::span<const DrawList::Vertex> vertices, std::span<const unsigned> indices,
                                          Vec2 texels, const Mat4& to_clip_space, const glm::ivec4& viewport) {
  if (indices.size() % 6 != 0) return std::nullopt;
  const auto to_pixels = [&](Vec2 position) {
    const Vec4 clip = to_clip_space * Vec4(position, 0, 1);
    return Vec2(viewport.x, viewport.y) + (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(viewport.z, viewport.w);
  };
  const auto whole = [](Vec2 value) {
    return glm::all(glm::lessThan(glm::abs(value - glm::round(value)), Vec2(0.01f)));
  };
  std::vector<Copy> copies;
  for (size_t at = 0; at < indices.size(); at += 6) {
    const unsigned first = indices[at];
    const unsigned fan[] = {first, first + 1, first + 2, first, first + 2, first + 3};
    if (!std::equal(std::begin(fan), std::end(fan), indices.begin() + at)) return std::nullopt;
    const DrawList::Vertex* corner = &vertices[first];
    if (std::any_of(corner, corner + 4, [](const auto& vertex) { return vertex.color != Pixel{255, 255, 255, 255}; })) {
      return std::nullopt;
    }
    Vec2 pixels[4], uvs[4];
    for (int i = 0; i < 4; ++i) pixels[i] = to_pixels(corner[i].position), uvs[i] = corner[i].uv * texels;
    // The corners go round the rectangle, in either direction, and the texels follow the pixels without turning.
    const auto upright = [](const Vec2* points) {
      return (points[1].x == points[2].x && points[1].y == points[0].y && points[3].x == points[0].x &&
              points[3].y == points[2].y) ||
             (points[1].x == points[0].x && points[1].y == points[2].y && points[3].x == points[2].x &&
              points[3].y == points[0].y);
    };
    const Vec2 span = pixels[2] - pixels[0], texel_span = uvs[2] - uvs[0];
    const Vec2 low = glm::min(pixels[0], pixels[2]), high = glm::max(pixels[0], pixels[2]);
    if (!upright(pixels) || !upright(uvs) || !whole(low) || !whole(high) ||
        glm::any(glm::greaterThan(glm::abs(texel_span - span), glm::max(glm::abs(span) * 2e-3f, Vec2(0.01f)))) ||
        glm::any(glm::lessThan(low, Vec2(viewport.x, viewport.y))) ||
        glm::any(glm::greaterThan(high, Vec2(viewport.x + viewport.z, viewport.y + viewport.w)))) {
      return std::nullopt;
    }
    const glm::ivec2 size(glm::round(high - low));
    const glm::ivec2 from(glm::round(glm::min(uvs[0], uvs[2])));
    if (glm::any(glm::lessThan(from, glm::ivec2(0))) || glm::any(glm::greaterThan(from + size, glm::ivec2(texels)))) {
      return std::nullopt;
    }
    copies.push_back({{from, size}, glm::ivec2(glm::round(low))});
  }
  return copies;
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

}  // namespace

void DrawList::AddPolygon(const State& state, std::span<const Vertex> convex) {
  if (convex.size() < 3) return;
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

void DrawList::Submit(const Mat4& to_clip_space, bool depth_test) const {
  if (empty()) return;
  std::vector<unsigned> all_indices;
  for (const Batch& batch : batches_) all_indices.insert(all_indices.end(), batch.indices.begin(), batch.indices.end());
  gl::Geometry& geometry = SharedGeometry();
  geometry.SetVertices(vertices_.data(), vertices_.size() * sizeof(Vertex), GL_STREAM_DRAW);
  geometry.SetIndices(all_indices.data(), all_indices.size(), GL_STREAM_DRAW);

  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  Enable(GL_DEPTH_TEST, depth_test);
  glDepthMask(GL_FALSE);
  // A copy gives what drawing would only in a single-sampled target. The viewport is looked up when first needed, and
  // left empty where nothing may be copied.
  std::optional<glm::ivec4> viewport;
  const auto copyable = [&](const State& state) {
    if (depth_test || state.source != Source::Texture || state.blend != Blend::Opaque ||
        state.masking != Masking::None || !state.texture) {
      return false;
    }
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
    const std::span<const unsigned> indices(all_indices.data() + first, batch.indices.size());
    first += batch.indices.size();
    if (copyable(batch.state)) {
      if (const auto copies = CopiesOf(vertices_, indices, batch.state.texture->size(), to_clip_space, *viewport)) {
        for (const Copy& copy : *copies) batch.state.texture->CopyInto(copy.from, copy.to);
        continue;
      }
    }
    Apply(batch.state, to_clip_space);
    geometry.Draw(indices.data() - all_indices.data(), indices.size());
  }
  glDepthMask(GL_TRUE);
}

Mat4 PixelsToClipSpace(Vec2 viewport_size) {
  Mat4 matrix(1);
  matrix[0].x = 2 / std::max(viewport_size.x, 1.0f);
  matrix[1].y = 2 / std::max(viewport_size.y, 1.0f);
  matrix[3] = Vec4(-1, -1, 0, 1);
  return matrix;
}

}  // namespace platform
