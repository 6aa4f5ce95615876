/*
 * Keeps the list of enabled renderers and gives the scene pass what each one draws. In one pass
 * the calls run Bounds, PrepareAhead, Prepare, then BeforeDrawing ahead of the draw call. A plain
 * mesh hands out its own geometry with a matrix into the world; a skinned one fills geometry of
 * its own with vertices already in the world. posing_ carries those vertices from PrepareAhead to
 * BeforeDrawing.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "platform/base/thread_pool.h"
#include "platform/render/gl.h"
#include "platform/render/texture.h"
#include "platform/scene/live_list.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

// Limbs reach further than the rest pose's bounds.
constexpr float kPoseAllowance = 1.5f;

// The first three columns are the transformed axes, so a scale of (1, -3, 2) gives 3.
float LargestScale(const Mat4& matrix) {
  return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

// An odd number of flipped axes reverses the triangles' winding: scale (-1, 1, 1) mirrors, (-1,
// -1, 1) does not.
bool Mirrors(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

std::uint64_t enablings = 0;

}  // namespace

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedRenderer);

void Renderer::OnEnable() {
  LiveList<Renderer>().push_back(this);
  ++enablings;
}

std::uint64_t Renderer::Enablings() { return enablings; }

void Renderer::OnDisable() { std::erase(LiveList<Renderer>(), this); }

namespace {

template <class Visit>
void ForEachPicture(const Node& root, Visit&& visit) {
  // A material that two of these renderers share is visited once for each.
  for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>(Include::Inactive)) {
    for (const std::shared_ptr<Material>& material : renderer->materials) {
      if (material) material->ForEachTexture(visit);
    }
  }
}

}  // namespace

void Renderer::MakePicturesReadyAside(const Node& root) {
  ForEachPicture(root, [](const Texture& picture) { picture.MakeReadyAside(); });
}

void Renderer::GiveBackPictures(const Node& root) {
  ForEachPicture(root, [](const Texture& picture) { picture.GiveBack(); });
}

// Compares pointers, not contents, so an equal material made elsewhere does not count.
bool Renderer::Owns(const std::shared_ptr<Material>& material) const { return std::ranges::count(own_, material) > 0; }

std::shared_ptr<Material> Renderer::OwnMaterial(int slot) {
  std::shared_ptr<Material>& material = materials.at(slot);
  if (!Owns(material)) {
    // Copies that no slot uses any longer are let go here, or own_ would grow with each replaced
    // material.
    std::erase_if(own_, [this](const auto& old) { return std::ranges::count(materials, old) == 0; });
    // Only this slot changes: if slots 0 and 1 share a material, owning slot 0 leaves slot 1 on
    // the shared one. An empty slot gets a new default material.
    material = own_.emplace_back(material ? material->Copy() : std::make_shared<Material>());
  }
  return material;
}

const MaterialList& Renderer::OwnMaterials() {
  for (int slot = 0; slot < std::ssize(materials); ++slot) OwnMaterial(slot);
  return materials;
}

// What the source goes on to do with its own materials must not show on the copy.
void Renderer::OnCopiedFrom(const Component& source) {
  for (int slot = 0; slot < std::ssize(materials); ++slot) {
    // Materials that the source merely shares stay shared with the copy.
    if (static_cast<const Renderer&>(source).Owns(materials[slot])) OwnMaterial(slot);
  }
}

std::optional<Sphere> MeshRenderer::Bounds() const {
  if (!mesh) return std::nullopt;
  const Mat4& to_world = raw_node()->LocalToWorld();
  // A radius of 2 under scale (1, 3, 1) becomes 6.
  return Sphere{to_world * Vec4(mesh->bounds().centre, 1), mesh->bounds().radius * LargestScale(to_world)};
}

Renderer::Drawing MeshRenderer::Prepare(const Camera&) {
  const Mat4& to_world = raw_node()->LocalToWorld();
  return {&mesh->geometry(), mesh->data().parts, to_world, Mirrors(to_world), &mesh->data()};
}

void Renderer::PrepareAhead(const Camera&) {}
void Renderer::BeforeDrawing() {}

// Vertices posed on another thread from a palette taken on the drawing thread: a bone's place in the world is worked
// out as it is first asked for, which is not for two threads at once.
struct SkinnedRenderer::Posing {
  std::shared_ptr<Mesh> mesh;
  std::vector<Mat4> palette;
  Mat4 at_rest{1};
  std::vector<Mesh::Vertex> vertices;
  std::optional<WorkAhead> work;
};

SkinnedRenderer::SkinnedRenderer() = default;

SkinnedRenderer::~SkinnedRenderer() = default;

std::optional<Sphere> SkinnedRenderer::Bounds() const {
  std::optional<Sphere> bounds = MeshRenderer::Bounds();
  // The posed body may be far from its node, so the sphere follows the root bone; a radius of 2
  // grows to 3.
  if (bounds && root_bone) bounds = Sphere{root_bone->Position(), bounds->radius * kPoseAllowance};
  return bounds;
}

std::vector<Mat4> SkinnedRenderer::Palette() const {
  const Mesh::Data& data = mesh->data();
  // Every entry starts as the node's own matrix, which is what a missing bone keeps.
  std::vector<Mat4> palette(data.bind_poses.size(), node()->LocalToWorld());
  for (size_t i = 0; i < std::min(palette.size(), bones.size()); ++i) {
    // Right to left: the bind pose takes a vertex into the bone's space, the bone's matrix then
    // into the world.
    if (const Node* bone = bones[i].get()) palette[i] = bone->LocalToWorld() * data.bind_poses[i];
  }
  return palette;
}

namespace {

std::vector<Mesh::Vertex> Posed(const Mesh::Data& data, std::span<const Mat4> palette, const Mat4& at_rest) {
  std::vector<Mesh::Vertex> vertices = data.vertices;
  for (size_t i = 0; i < vertices.size(); ++i) {
    Mat4 pose = at_rest;
    if (!data.influences.empty()) {
      const Mesh::Influence& influence = data.influences[i];
      pose = palette[influence.bones[0]] * influence.weights[0];
      for (int k = 1; k < 4; ++k) {
        // Skipping zero weights also keeps the bone index of an unused influence from being looked
        // up.
        if (influence.weights[k] > 0) pose += palette[influence.bones[k]] * influence.weights[k];
      }
    }
    vertices[i].position = pose * Vec4(vertices[i].position, 1);
    // The w of 0 leaves out the translation. Lengths may change; the shader normalizes.
    vertices[i].normal = pose * Vec4(vertices[i].normal, 0);
  }
  return vertices;
}

}  // namespace

std::vector<Mesh::Vertex> SkinnedRenderer::Skin() const {
  if (!mesh) return {};
  return Posed(mesh->data(), Palette(), node()->LocalToWorld());
}

void SkinnedRenderer::PrepareAhead(const Camera&) {
  if (!mesh) return;
  auto posing = std::make_shared<Posing>();
  posing->mesh = mesh;
  posing->palette = Palette();
  posing->at_rest = node()->LocalToWorld();
  // The work captures a bare pointer, since a shared one would make posing own itself and never be
  // freed.
  posing->work.emplace(
      [posing = posing.get()] { posing->vertices = Posed(posing->mesh->data(), posing->palette, posing->at_rest); });
  posing_ = std::move(posing);
}

Renderer::Drawing SkinnedRenderer::Prepare(const Camera&) {
  if (!posed_) posed_ = Mesh::CreateGeometry();
  // Indices do not change with the pose, so they are uploaded only for a new mesh. Holding
  // posed_mesh_ also keeps a new mesh from reusing the old address and passing for it.
  if (posed_mesh_ != mesh) posed_->SetIndices(mesh->data().indices.data(), mesh->data().indices.size());
  posed_mesh_ = mesh;
  // Posed ahead from the bones as they stand in this pass, the vertices are handed over as they are first drawn.
  if (!posing_ || posing_->mesh != mesh) {
    posing_ = nullptr;
    const std::vector<Mesh::Vertex> vertices = Skin();
    posed_->SetVertices(vertices.data(), std::span(vertices).size_bytes(), GL_STREAM_DRAW);
  }
  // The vertices are in the world already, hence the identity matrix; mirroring still comes from
  // the bones' side.
  return {posed_.get(), mesh->data().parts, Mat4(1), Mirrors((root_bone ? root_bone : node())->LocalToWorld())};
}

void SkinnedRenderer::BeforeDrawing() {
  // Taken out once: with three parts, the first draw call waits and uploads, and the other two
  // return at once.
  const std::shared_ptr<Posing> posing = std::exchange(posing_, nullptr);
  if (!posing) return;
  posing->work->Await();
  posed_->SetVertices(posing->vertices.data(), std::span(posing->vertices).size_bytes(), GL_STREAM_DRAW);
}

}  // namespace platform
