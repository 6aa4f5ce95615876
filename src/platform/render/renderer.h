#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace platform {

class Camera;

// Something that cameras draw, while it is enabled and on one of their layers.
class Renderer : public Component {
 public:
  // One for each part. They may be shared with other renderers: change them through OwnMaterial.
  MaterialList materials;
  // These matter only where Environment has real-time shadows.
  bool casts_shadows = true;
  bool receives_shadows = true;

  // The material of that slot, copied first unless it is this renderer's alone. Throws when there is no such slot.
  std::shared_ptr<Material> OwnMaterial(int slot = 0);
  const MaterialList& OwnMaterials();

  struct Drawing {
    const gl::Geometry* geometry;
    std::span<const Mesh::Part> parts;
    Mat4 to_world{1};
    bool mirrored = false;
  };
  // In the world. Empty when there is nothing to draw.
  virtual std::optional<Sphere> Bounds() const = 0;
  // Called only after Bounds has given a sphere.
  virtual Drawing Prepare(const Camera& camera) = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnCopiedFrom(const Component& source) override;

  // How many times a renderer has been enabled so far: what cameras draw may have changed since.
  static std::uint64_t Enablings();

 private:
  bool Owns(const std::shared_ptr<Material>& material) const;

  MaterialList own_;

  COMPONENT(Renderer, FIELDS(materials, casts_shadows, receives_shadows))
};

// `<MeshRenderer mesh="sphere" materials="Standard _MainTex=Common/Globe"/>`
class MeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> mesh;

  std::optional<Sphere> Bounds() const override;
  Drawing Prepare(const Camera& camera) override;

  COMPONENT(MeshRenderer, FIELDS(mesh))
};

// A mesh that follows its bones. It is skinned on the processor, which a software renderer's shaders are far slower at.
class SkinnedRenderer final : public MeshRenderer {
 public:
  SkinnedRenderer();
  ~SkinnedRenderer() override;

  // One for each of the mesh's bind poses. A missing bone leaves its vertices at rest.
  std::vector<Ref<Node>> bones;
  Ref<Node> root_bone;

  std::optional<Sphere> Bounds() const override;
  Drawing Prepare(const Camera& camera) override;
  // The posed vertices, in the world.
  std::vector<Mesh::Vertex> Skin() const;

 private:
  std::unique_ptr<gl::Geometry> posed_;
  std::shared_ptr<Mesh> posed_mesh_;

  COMPONENT(SkinnedRenderer, OPTIONAL(bones, root_bone))
};

}  // namespace platform
