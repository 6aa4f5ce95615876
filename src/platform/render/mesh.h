#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace platform {

namespace gl {
class Geometry;
}

struct Sphere {
  Vec3 centre{0};
  float radius = 0;
};

// Triangles in parts, one for each material. Their fronts run counter-clockwise on the screen. It never changes.
class Mesh : public Counted<Mesh> {
 public:
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
  };
  struct Influence {
    std::array<uint16_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
  };
  struct Part {
    size_t first_index = 0;
    size_t index_count = 0;
  };
  struct Data {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;
    std::vector<Part> parts;
    // A skinned mesh has an influence for each vertex and, for each bone, the matrix from the mesh into that bone.
    std::vector<Influence> influences;
    std::vector<Mat4> bind_poses;
  };
  struct PartOf {
    std::shared_ptr<Mesh> mesh;
    size_t part = 0;
  };

  // Throws when an index, a part or a bone number is out of range.
  explicit Mesh(Data data);
  ~Mesh();

  // "quad" (facing -z), "ground" (facing up), "cube" or "sphere", each 1 across; or the first mesh of the template at
  // that resource path. Null when there is none.
  static std::shared_ptr<Mesh> Load(std::string_view name);
  // One part for each entry. Every entry brings its own copy of its mesh's bones.
  static std::shared_ptr<Mesh> Combine(std::string name, std::span<const PartOf> entries);

  const Data& data() const { return data_; }
  const Sphere& bounds() const { return bounds_; }
  size_t TriangleCount() const { return data_.indices.size() / 3; }

  // Uploaded on first use.
  const gl::Geometry& geometry() const;
  bool uploaded() const { return geometry_ != nullptr; }
  // Empty buffers in the layout of Vertex.
  static std::unique_ptr<gl::Geometry> CreateGeometry();

 private:
  Data data_;
  Sphere bounds_;
  mutable std::unique_ptr<gl::Geometry> geometry_;
};

template <>
struct TextValue<std::shared_ptr<Mesh>> {
  static std::shared_ptr<Mesh> Parse(std::string_view name);
};

}  // namespace platform
