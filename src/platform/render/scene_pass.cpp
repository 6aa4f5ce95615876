#include "platform/render/scene_pass.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <glm/gtc/matrix_access.hpp>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/gl.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/live_list.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Light wraps a little past the edge of the shade, and a rim lifts dark figures off dark grounds.
constexpr std::string_view kShading = R"(
uniform vec3 ambient, light_color, to_light, eye;
vec4 Shade(vec3 normal, vec3 to_eye) {
  normal = normalize(normal);
  vec3 light = ambient + 0.62 * light_color * clamp((dot(normal, to_light) + 0.2) / 1.2, 0.0, 1.0);
#ifdef SELF_LIT
  light = 0.12 + 0.88 * light;
#endif
  float rim = 1.0 - abs(dot(normal, normalize(to_eye)));
  return vec4(min(light, 1.08), rim * rim * rim * 0.16);
}
)";

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 to_world, to_clip;
uniform vec4 tint, fog_terms;
uniform vec2 uv_offset;
out vec2 v_uv;
out vec4 v_color, v_shade;
out vec3 v_normal, v_to_eye;
out float v_clarity;
void main() {
  vec4 world = to_world * vec4(position, 1.0);
  gl_Position = to_clip * world;
  v_uv = uv + uv_offset;
  v_color = color * tint;
  v_normal = mat3(to_world) * normal;
  v_to_eye = eye - world.xyz;
#ifdef VERTEX_LIGHT
  v_shade = Shade(v_normal, v_to_eye);
#endif
  float far = length(v_to_eye);
  v_clarity = (fog_terms.x + fog_terms.y * far) * exp(-far * (fog_terms.z + fog_terms.w * far));
}
)";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D main_map, first_map, second_map;
uniform vec4 extra_color, tint, map_offsets;
uniform vec3 fog_color;
uniform vec2 ratios;
in vec2 v_uv;
in vec4 v_color, v_shade;
in vec3 v_normal, v_to_eye;
in float v_clarity;
out vec4 result;
void main() {
  vec2 uv = v_uv;
#ifdef DISTORTION
  uv += 0.5 * (ratios.x * (texture(first_map, v_uv + map_offsets.xy).rg - 0.502) +
               ratios.y * (texture(second_map, v_uv + map_offsets.zw).rg - 0.502));
#endif
  vec4 color = v_color;
#ifdef MAIN_MAP
  color *= texture(main_map, uv);
#endif
#ifdef MASK
  vec4 mask = texture(first_map, uv);
  color.rgb = mix(color.rgb, extra_color.rgb, mask.r * mask.a * extra_color.a);
#endif
#if defined(VERTEX_LIGHT)
  color.rgb = color.rgb * v_shade.rgb + v_shade.a * tint.rgb;
#elif defined(PIXEL_LIGHT)
  vec4 shade = Shade(v_normal, v_to_eye);
  color.rgb = color.rgb * shade.rgb + shade.a * tint.rgb;
#endif
#ifdef EMISSION
  color.rgb += texture(first_map, uv).rgb * extra_color.rgb;
#endif
#ifdef FOG
  color.rgb = mix(fog_color, color.rgb, clamp(v_clarity, 0.0, 1.0));
#endif
#ifdef OPAQUE
  color.a = 1.0;
#endif
  result = color;
}
)";

// Each combination is a program of its own: a software renderer pays for every instruction of every pixel.
struct Variant {
  const Shader* shader;
  bool main_map, per_vertex, fog, opaque;

  auto operator<=>(const Variant&) const = default;
};

gl::Program& ProgramFor(const Variant& variant) {
  static auto* programs = new std::map<Variant, gl::Program>;
  if (const auto found = programs->find(variant); found != programs->end()) return found->second;
  std::string prelude(variant.shader->defines);
  if (variant.shader->lit) prelude += variant.per_vertex ? "#define VERTEX_LIGHT\n" : "#define PIXEL_LIGHT\n";
  if (variant.main_map) prelude += "#define MAIN_MAP\n";
  if (variant.fog) prelude += "#define FOG\n";
  if (variant.opaque) prelude += "#define OPAQUE\n";
  prelude += kShading;
  return programs->try_emplace(variant, kVertexShader, kFragmentShader, prelude).first->second;
}

// What a software renderer builds machine code of its own for, at the first drawing of each: the program, the target's
// framebuffer and samples, the blending and depth writes, and how each picture that the program reads is sampled.
struct DrawingKind {
  Variant variant;
  Material::Blend blend;
  int target;
  std::array<int, 3> maps;

  auto operator<=>(const DrawingKind&) const = default;
};

// The kinds drawn at least once, and the same in the order first drawn.
std::set<DrawingKind>& Built() {
  static auto* built = new std::set<DrawingKind>;
  return *built;
}
std::vector<std::pair<std::int64_t, DrawingKind>>& BuiltInOrder() {
  static auto* built = new std::vector<std::pair<std::int64_t, DrawingKind>>;
  return *built;
}
void Add(const DrawingKind& kind) {
  if (Built().insert(kind).second) BuiltInOrder().emplace_back(NextKindDrawn(), kind);
}

// The budget is of the processor's work, which goes on in real time even where the game's clock is virtual.
double WorkSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What the warmings of one frame may spend between them.
struct WarmingBudget {
  std::int64_t frame = -1;
  double until = 0;
  bool drew = false;
  // The last frame that left its first drawing to the next.
  std::int64_t deferred = -1;
  // When the drawing let through last began, while it is not timed yet.
  std::optional<double> drawing_since;
};
WarmingBudget& budget() {
  static WarmingBudget state;
  return state;
}

// What the next drawing of a new kind is likely to cost: the dearest of late, halved by each cheaper one. Where the
// renderer builds machine code afresh, one costs about as much as a frame may, and a second one must not follow a
// cheap first in the same frame; where it finds what it built on an earlier run, many fit in a frame.
double& expected_cost() {
  static double cost = SceneWarming::kFrameSeconds;
  return cost;
}

void TimeTheLastDrawing(WarmingBudget& spent) {
  if (!spent.drawing_since) return;
  const double cost = WorkSeconds() - *std::exchange(spent.drawing_since, std::nullopt);
  expected_cost() = std::max(cost, expected_cost() / 2);
}

SceneWarming*& current_warming() {
  static SceneWarming* current = nullptr;
  return current;
}

// The pictures that a material's program reads, by texture unit: the main one, then those of its shader. Null for a
// unit that it does not read; a picture that the material lacks is plain white.
// The properties of those pictures, by unit; empty for a unit that the shader does not read.
std::array<std::string_view, 3> MapPropertiesOf(std::string_view shader) {
  if (shader == "Standard") return {"_MainTex", "_EmissionMap"};
  if (shader == "Masked") return {"_MainTex", "_MaskTex"};
  if (shader == "FaceLook") return {"_MainTex", "_DistTexE", "_DistTexM"};
  return {"_MainTex"};
}

std::array<std::shared_ptr<Texture>, 3> MapsOf(const Material& material) {
  std::array<std::shared_ptr<Texture>, 3> maps;
  const auto properties = MapPropertiesOf(material.shader().name);
  for (size_t unit = 0; unit < maps.size(); ++unit) {
    if (properties[unit].empty()) continue;
    const std::shared_ptr<Texture> texture = material.GetTexture(properties[unit]);
    maps[unit] = texture ? texture : Texture::White();
  }
  return maps;
}

// How much of a colour is left at distance d: (x + y d) exp(-z d - w d d).
Vec4 FogTerms(const Environment& air) {
  if (air.fog_mode == FogMode::Exponential) return {1, 0, air.fog_density, 0};
  if (air.fog_mode == FogMode::ExponentialSquared) return {1, 0, 0, air.fog_density * air.fog_density};
  const float range = std::max(air.fog_end - air.fog_start, 0.001f);
  return {air.fog_end / range, -1 / range, 0, 0};
}

void BindMaps(gl::Program& program, const std::array<std::shared_ptr<Texture>, 3>& maps) {
  static constexpr const char* kUniforms[] = {"main_map", "first_map", "second_map"};
  for (int unit = 0; unit < 3; ++unit) {
    if (!maps[unit]) continue;
    maps[unit]->Bind(unit);
    program.Set(kUniforms[unit], unit);
  }
}

// What the light and the air leave of a baked colour: one light at full facing, as the lit shading adds it up.
Vec3 BakedLight(const Environment& air, const Light* light) {
  const Vec3 direct = light ? Vec3(light->color.ToVec4()) * light->intensity : Vec3(1);
  return glm::min(Vec3(air.ambient.ToVec4()) + 0.62f * direct, Vec3(1));
}

void SetProperties(gl::Program& program, const Material& material, const Environment& air, const Light* light) {
  const std::string_view shader = material.shader().name;
  Vec4 tint = material.color().ToVec4();
  if (shader == "Baked") tint *= Vec4(BakedLight(air, light), 1);
  if (shader == "SelfLit" || shader == "FaceLook") tint *= Vec4(2, 2, 2, 1);
  if (shader == "Tinted") tint *= material.GetColor("_TintColor").ToVec4();
  if (shader == "Standard") {
    program.Set("extra_color", material.GetColor("_EmissionColor").ToVec4());
  } else if (shader == "Masked") {
    program.Set("extra_color", material.GetTexture("_MaskTex") ? material.GetColor("_TargetColor").ToVec4() : Vec4(0));
  } else if (shader == "FaceLook") {
    const auto eyes = material.GetTexture("_DistTexE"), mouth = material.GetTexture("_DistTexM");
    program.Set("map_offsets", Vec4(material.GetTextureOffset("_DistTexE"), material.GetTextureOffset("_DistTexM")));
    program.Set("ratios",
                Vec2(eyes ? material.GetFloat("_DistRatioE") : 0, mouth ? material.GetFloat("_DistRatioM") : 0));
  }
  BindMaps(program, MapsOf(material));
  program.Set("uv_offset", material.GetTextureOffset("_MainTex"));
  program.Set("tint", tint);
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

void SetState(const Material& material, bool mirrored) {
  const bool opaque = material.blend == Material::Blend::Opaque;
  SetEnabled(GL_CULL_FACE, !material.two_sided);
  glFrontFace(mirrored ? GL_CW : GL_CCW);
  glDepthMask(opaque);
  SetEnabled(GL_BLEND, !opaque);
  glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA,
                      GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// How many steps up the tree from `from` it takes to reach a node that holds `other`.
int TreeDistance(const Node& from, const Node& other) {
  int steps = 0;
  for (Ref<Node> above = from.parent(); above; above = above->parent(), ++steps) {
    if (other.IsInside(above)) return steps;
  }
  return INT32_MAX;
}

// What warming draws for a renderer that has nothing to draw yet, such as an emitter before its first particles: one
// triangle with each of its materials, which builds the kinds that they will draw.
const Renderer::Drawing& StandIn() {
  static const Renderer::Drawing* drawing = [] {
    static const Mesh::Part part{0, 3};
    gl::Geometry* geometry = Mesh::CreateGeometry().release();
    const Mesh::Vertex corners[] = {{.position = {0, 0, 0}}, {.position = {1, 0, 0}}, {.position = {0, 1, 0}}};
    const unsigned indices[] = {0, 1, 2};
    geometry->SetVertices(corners, sizeof corners);
    geometry->SetIndices(indices, 3);
    return new Renderer::Drawing{geometry, {&part, 1}};
  }();
  return *drawing;
}

// The most vertices of a mesh that the scene pass places in the world itself to draw it with others of its material.
constexpr size_t kMostBatchedVertices = 64;

class ScenePass {
 public:
  explicit ScenePass(const Camera& camera)
      : camera_(camera),
        eye_(camera.node()->Position()),
        to_clip_(camera.Projection() * camera.View()),
        lights_(LiveList<Light>()),
        target_(BoundTargetKind()) {
    std::stable_sort(lights_.begin(), lights_.end(), [&](const Light* a, const Light* b) {
      return TreeDistance(*camera.node(), *a->node()) < TreeDistance(*camera.node(), *b->node());
    });
  }

  void Run() {
    std::vector<std::pair<Renderer*, std::optional<Sphere>>> taken;
    for (Renderer* renderer : LiveList<Renderer>()) {
      std::optional<Sphere> bounds = renderer->Bounds();
      if (Takes(*renderer, bounds)) taken.emplace_back(renderer, bounds);
    }
    for (const auto& [renderer, bounds] : taken) {
      if (bounds) renderer->PrepareAhead(camera_);
    }
    for (const auto& [renderer, bounds] : taken) Collect(*renderer, bounds);
    if (items_.empty()) return;
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      return std::tie(a.order, a.sort_distance) < std::tie(b.order, b.sort_distance);
    });
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // However little warming draws, the machine code built is the one that the whole picture needs.
    OnePixelDrawing::Scissor(warming_);
    for (size_t at = 0; at < items_.size();) {
      const Item& item = items_[at];
      if (warming_) {
        ++at;
        if (Built().contains(KindOf(*item.material, item.layer))) continue;
        if (!warming_->Fits()) break;
        Draw(item);
        continue;
      }
      size_t end = at + 1;
      while (end < items_.size() && Batches(item, items_[end])) ++end;
      if (end - at > 1) {
        DrawTogether(std::span(items_).subspan(at, end - at));
      } else {
        Draw(item);
      }
      at = end;
    }
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    OnePixelDrawing::Scissor();
    glDepthMask(GL_TRUE);
  }

 private:
  struct Item {
    int order;
    float sort_distance;
    Renderer::Drawing drawing;
    Mesh::Part part;
    const Material* material;
    int layer;
    Renderer* renderer;
  };

  bool Sees(const Sphere& sphere) const {
    for (int axis = 0; axis < 3; ++axis) {
      for (float side : {-1.f, 1.f}) {
        const Vec4 plane = glm::row(to_clip_, 3) + side * glm::row(to_clip_, axis);
        if (glm::dot(plane, Vec4(sphere.centre, 1)) < -sphere.radius * glm::length(Vec3(plane))) return false;
      }
    }
    return true;
  }

  // Whether the pass draws the renderer, whose bounds are given.
  bool Takes(const Renderer& renderer, const std::optional<Sphere>& bounds) const {
    const int layer = renderer.raw_node()->layer;
    if (!camera_.layers.Has(layer)) return false;
    // Warming builds what the camera may turn to as well, and what will be drawn later, and passes over what is built.
    if (!warming_) return bounds && Sees(*bounds);
    return !std::ranges::all_of(renderer.materials, [&](const std::shared_ptr<Material>& material) {
      return !material || Built().contains(KindOf(*material, layer));
    });
  }

  void Collect(Renderer& renderer, const std::optional<Sphere>& bounds) {
    const int layer = renderer.raw_node()->layer;
    const Renderer::Drawing drawing = bounds ? renderer.Prepare(camera_) : StandIn();
    const float distance = bounds ? glm::distance(eye_, bounds->centre) : 0;
    const size_t slots = bounds ? std::min(drawing.parts.size(), renderer.materials.size()) : renderer.materials.size();
    for (size_t slot = 0; slot < slots; ++slot) {
      const Material* material = renderer.materials[slot].get();
      if (!material) continue;
      // Near to far spares the hidden pixels; what is blended needs the opposite.
      const float sort_distance = material->blend == Material::Blend::Opaque ? distance : -distance;
      const Mesh::Part& part = drawing.parts[bounds ? slot : 0];
      items_.push_back({material->DrawOrder(), sort_distance, drawing, part, material, layer, &renderer});
    }
  }

  void SetLight(gl::Program& program, const Light* light) const {
    const Vec3 over_the_shoulder = camera_.node()->Rotation() * glm::normalize(Vec3(-0.5f, 0.6f, -0.7f));
    program.Set("ambient", Vec3(air_.ambient.ToVec4()));
    program.Set("light_color", light ? Vec3(light->color.ToVec4()) * light->intensity : Vec3(1));
    program.Set("to_light", light ? -light->node()->Forward() : over_the_shoulder);
  }

  const Light* LightFor(int layer) const {
    const auto found = std::ranges::find_if(lights_, [&](const Light* light) { return light->layers.Has(layer); });
    return found != lights_.end() ? *found : nullptr;
  }

  Variant VariantFor(const Material& material, int layer) const {
    const Light* light = LightFor(layer);
    const bool fog = air_.fog && material.fog && material.blend != Material::Blend::Additive;
    return {&material.shader(), material.MainTexture() != nullptr, material.shader().lit && light && light->per_vertex,
            fog, material.blend == Material::Blend::Opaque};
  }

  DrawingKind KindOf(const Material& material, int layer) const {
    const auto maps = MapsOf(material);
    return {VariantFor(material, layer),
            material.blend,
            target_,
            {SamplingKind(maps[0].get()), SamplingKind(maps[1].get()), SamplingKind(maps[2].get())}};
  }

  // Whether an item drawn next to another may go into the same draw call: a small mesh of the same material under the
  // same light, such as the soft shadows under the footballers, whose corners cost the drawing thread little to place
  // in the world, where each draw call of its own costs the renderer's set-up far more than its two triangles.
  static bool Batches(const Item& first, const Item& next) {
    const auto small = [](const Item& item) {
      return item.drawing.data && item.drawing.data->vertices.size() <= kMostBatchedVertices;
    };
    return small(first) && small(next) && first.material == next.material && first.layer == next.layer &&
           first.drawing.mirrored == next.drawing.mirrored;
  }

  // Draws the items, in their order, as one draw call of their triangles placed in the world.
  void DrawTogether(std::span<const Item> items) const {
    static auto* geometry = Mesh::CreateGeometry().release();
    thread_local std::vector<Mesh::Vertex> vertices;
    thread_local std::vector<unsigned> indices;
    vertices.clear();
    indices.clear();
    for (const Item& item : items) {
      const Mesh::Data& data = *item.drawing.data;
      const Mat4& to_world = item.drawing.to_world;
      const glm::mat3 turn(to_world);
      const unsigned base = static_cast<unsigned>(vertices.size());
      for (Mesh::Vertex vertex : data.vertices) {
        vertex.position = Vec3(to_world * Vec4(vertex.position, 1));
        vertex.normal = turn * vertex.normal;
        vertices.push_back(vertex);
      }
      const auto part = std::span(data.indices).subspan(item.part.first_index, item.part.index_count);
      for (unsigned index : part) indices.push_back(base + index);
    }
    geometry->SetVertices(vertices.data(), std::span(vertices).size_bytes(), GL_STREAM_DRAW);
    geometry->SetIndices(indices.data(), indices.size(), GL_STREAM_DRAW);
    Item together = items.front();
    together.drawing = {geometry, {}, Mat4(1), together.drawing.mirrored};
    together.renderer = nullptr;
    together.part = {0, indices.size()};
    Draw(together);
  }

  void Draw(const Item& item) const {
    if (item.renderer) item.renderer->BeforeDrawing();
    const Material& material = *item.material;
    const Light* light = LightFor(item.layer);
    const bool lit = material.shader().lit;
    Add(KindOf(material, item.layer));
    gl::Program& program = ProgramFor(VariantFor(material, item.layer));
    program.Use();
    program.Set("to_world", item.drawing.to_world);
    program.Set("to_clip", to_clip_);
    program.Set("eye", eye_);
    program.Set("fog_terms", FogTerms(air_));
    program.Set("fog_color", Vec3(air_.fog_color.ToVec4()));
    if (lit) SetLight(program, light);
    SetProperties(program, material, air_, light);
    SetState(material, item.drawing.mirrored);
    item.drawing.geometry->Draw(item.part.first_index, item.part.index_count);
  }

  const Camera& camera_;
  const Environment& air_ = Environment::Current();
  Vec3 eye_;
  Mat4 to_clip_;
  std::vector<Light*> lights_;
  int target_;
  SceneWarming* warming_ = SceneWarming::Current();
  std::vector<Item> items_;
};

}  // namespace

void DrawScene(const Camera& camera) { ScenePass(camera).Run(); }

int BoundTargetKind() {
  GLint framebuffer = 0, samples = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_SAMPLES, &samples);
  return framebuffer == 0 ? -1 - samples : samples;
}

std::shared_ptr<Texture> PictureSampledAs(int kind) {
  static auto* pictures = new std::map<int, std::shared_ptr<Texture>>;
  std::shared_ptr<Texture>& picture = (*pictures)[kind];
  if (!picture) {
    picture = std::make_shared<Texture>(kind & 1 << 3 ? 2 : 3, kind & 1 << 4 ? 2 : 3, Pixel{255, 255, 255, 255});
    picture->repeat = kind & 1;
    picture->smooth = kind & 1 << 1;
    picture->mipmaps = kind & 1 << 2;
  }
  return picture;
}

std::int64_t NextKindDrawn() {
  static std::int64_t count = 0;
  return count++;
}

std::vector<DrawnKind> DrawnSceneKinds() {
  std::vector<DrawnKind> lines;
  for (const auto& [order, kind] : BuiltInOrder()) {
    const Variant& variant = kind.variant;
    std::ostringstream line;
    line << kind.target << " scene " << variant.shader->name << ' ' << variant.main_map << ' ' << variant.per_vertex
         << ' ' << variant.fog << ' ' << variant.opaque << ' ' << static_cast<int>(kind.blend);
    for (int map : kind.maps) line << ' ' << map;
    lines.push_back({order, line.str()});
  }
  return lines;
}

void ForgetDrawnSceneKinds() {
  Built().clear();
  BuiltInOrder().clear();
  budget() = {};
  expected_cost() = SceneWarming::kFrameSeconds;
}

bool BuildSceneKind(std::string_view words, SceneWarming* warming) {
  std::istringstream in{std::string(words)};
  std::string what, shader_name;
  int main_map = 0, per_vertex = 0, fog = 0, opaque = 0, blend = 0;
  std::array<int, 3> maps{};
  if (!(in >> what >> shader_name >> main_map >> per_vertex >> fog >> opaque >> blend >> maps[0] >> maps[1] >>
        maps[2]) ||
      what != "scene" || blend < 0 || blend > static_cast<int>(Material::Blend::Additive)) {
    return false;
  }
  const Shader* shader = Shader::Find(shader_name);
  if (!shader) return false;
  Material material(shader_name);
  material.blend = static_cast<Material::Blend>(blend);
  const auto properties = MapPropertiesOf(shader_name);
  for (size_t unit = 0; unit < maps.size(); ++unit) {
    if (properties[unit].empty() != (maps[unit] < 0)) return false;
    // A main picture that the material lacks is white; the others always read one.
    if (!properties[unit].empty() && (unit > 0 || main_map)) {
      material.SetTexture(properties[unit], PictureSampledAs(maps[unit]));
    }
  }
  const Variant variant{shader, main_map != 0, per_vertex != 0, fog != 0, opaque != 0};
  const DrawingKind kind{variant, material.blend, BoundTargetKind(), maps};
  if (Built().contains(kind)) return true;
  if (warming && !warming->Fits()) return false;
  Add(kind);
  gl::Program& program = ProgramFor(variant);
  program.Use();
  // In the upper right of the target, away from the one pixel that the scissor leaves: nothing is drawn.
  Mat4 to_clip(1);
  to_clip[3] = Vec4(0.5f, 0.5f, 0, 1);
  program.Set("to_world", Mat4(1));
  program.Set("to_clip", to_clip);
  SetProperties(program, material, Environment::Current(), nullptr);
  SetState(material, false);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  OnePixelDrawing::Scissor(true);
  StandIn().geometry->Draw(0, 3);
  for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
  OnePixelDrawing::Scissor();
  glDepthMask(GL_TRUE);
  return true;
}

int SamplingKind(const Texture* texture) {
  if (!texture) return -1;
  const auto power_of_two = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
  return texture->repeat | texture->smooth << 1 | texture->mipmaps << 2 | power_of_two(texture->width()) << 3 |
         power_of_two(texture->height()) << 4;
}

SceneWarming::SceneWarming(double budget_seconds) : outer_(std::exchange(current_warming(), this)) {
  if (budget().frame == Time::Frame()) return;
  budget() = {Time::Frame(), WorkSeconds() + budget_seconds, false, budget().deferred};
}

SceneWarming::~SceneWarming() {
  TimeTheLastDrawing(budget());
  current_warming() = outer_;
}

SceneWarming* SceneWarming::Current() { return current_warming(); }

namespace {
bool& one_pixel() {
  static bool on = false;
  return on;
}
}  // namespace

OnePixelDrawing::OnePixelDrawing() : outer_(std::exchange(one_pixel(), true)) { Scissor(); }

OnePixelDrawing::~OnePixelDrawing() {
  one_pixel() = outer_;
  Scissor();
}

bool OnePixelDrawing::On() { return one_pixel(); }

void OnePixelDrawing::Scissor(bool warming) {
  if (!warming && !On()) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
}

bool SceneWarming::Fits() {
  WarmingBudget& spent = budget();
  TimeTheLastDrawing(spent);
  const double now = WorkSeconds();
  // A frame that has worked as much as a warming may already leaves even its first drawing to the next one, unless
  // the frame before it did so too.
  const bool busy = !spent.drew && Time::SinceFrameStart() > kFrameSeconds && spent.deferred != spent.frame - 1;
  if (busy) spent.deferred = spent.frame;
  if (busy || (spent.drew && now + expected_cost() > spent.until)) {
    left_ = true;
    return false;
  }
  spent.drew = drew_ = true;
  spent.drawing_since = now;
  return true;
}

}  // namespace platform
