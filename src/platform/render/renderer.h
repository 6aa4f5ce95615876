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
    // The mesh's own vertices and indices, which the geometry holds, where several such drawings of one material may
    // be drawn as one: null for vertices made anew at each frame.
    const Mesh::Data* data = nullptr;
  };
  // In the world. Empty when there is nothing to draw.
  virtual std::optional<Sphere> Bounds() const = 0;
  // Called only after Bounds has given a sphere.
  virtual Drawing Prepare(const Camera& camera) = 0;
  // Called before Prepare, in the same pass over the renderers that a camera draws, for every renderer that it will
  // prepare: work that the drawing needs may begin here on other threads, and end in BeforeDrawing, which the pass
  // calls before each draw call of what Prepare gave, while the others are looked over and drawn.
  virtual void PrepareAhead(const Camera& camera);
  virtual void BeforeDrawing();

  void OnEnable() override;
  void OnDisable() override;
  void OnCopiedFrom(const Component& source) override;

  // How many times a renderer has been enabled so far: what cameras draw may have changed since.
  static std::uint64_t Enablings();
  // The pictures that the renderers in `root`'s tree draw with, disabled ones too: made on worker threads for a screen
  // about to show them (Texture::MakeReadyAside), such as footballers built behind a black, so that the first frame
  // that draws them does not make them on the game's thread; or given back while no screen will show them for a
  // while, such as a team that a ceremony hides (Texture::GiveBack).
  static void MakePicturesReadyAside(const Node& root);
  static void GiveBackPictures(const Node& root);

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
  // Poses the vertices on the shared pool, from where the bones stand now, for the Prepare that follows: the
  // footballers of a match are posed side by side, where one thread posed them one after another as it drew them.
  void PrepareAhead(const Camera& camera) override;
  void BeforeDrawing() override;
  // The posed vertices, in the world.
  std::vector<Mesh::Vertex> Skin() const;

 private:
  // From the mesh into the world for each bind pose, as the bones stand now.
  std::vector<Mat4> Palette() const;

  std::unique_ptr<gl::Geometry> posed_;
  std::shared_ptr<Mesh> posed_mesh_;
  struct Posing;
  std::shared_ptr<Posing> posing_;

  COMPONENT(SkinnedRenderer, OPTIONAL(bones, root_bone))
};

}  // namespace platform
