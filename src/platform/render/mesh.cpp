/*
 * Makes, checks and joins meshes, and uploads them when they are first drawn. Whether built as a
 * primitive or by Combine, a mesh passes through the constructor, which computes its bounds and
 * calls Validate, so later code can index without checks. Load tries the primitives by name before
 * it looks for a template. AddGrid and AppendPart both append to a Data, numbering new vertices
 * from its current size. The arrays stay in memory after geometry() has uploaded them.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "platform/render/gl.h"
#include "platform/render/renderer.h"
#include "platform/scene/layout.h"

namespace platform {
namespace {

void Validate(const Mesh::Data& data) {
  bool valid = data.influences.empty() || data.influences.size() == data.vertices.size();
  for (unsigned index : data.indices) valid &= index < data.vertices.size();
  for (const Mesh::Part& part : data.parts) valid &= part.first_index + part.index_count <= data.indices.size();
  for (const Mesh::Influence& influence : data.influences) {
    // All four bone numbers must be in range, even those with no weight, so a skinned mesh needs
    // at least one bind pose.
    valid &= std::ranges::max(influence.bones) < data.bind_poses.size();
  }
  if (!valid) throw std::runtime_error("The mesh \"" + data.name + "\" refers to vertices or bones that it lacks");
}

Sphere BoundsOf(const std::vector<Mesh::Vertex>& vertices) {
  if (vertices.empty()) return {};
  Vec3 min = vertices[0].position, max = min;
  for (const Mesh::Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  // The sphere around the bounding box, not the tightest one: the "sphere" primitive has a radius
  // of 0.5 but gets bounds of about 0.87.
  return {(min + max) / 2.f, glm::distance(min, max) / 2};
}

// `vertex_at` takes the uv, which runs right and up as the front is seen.
void AddGrid(Mesh::Data& data, unsigned columns, unsigned rows, auto vertex_at) {
  for (unsigned row = 0; row <= rows; ++row) {
    for (unsigned column = 0; column <= columns; ++column) {
      // Vertices are laid row by row, so the one above is a full row of columns + 1 further on. It
      // may not exist yet; the next row adds it.
      const auto here = static_cast<unsigned>(data.vertices.size()), above = here + columns + 1;
      data.vertices.push_back(vertex_at(Vec2(column, row) / Vec2(columns, rows)));
      if (row == rows || column == columns) continue;
      // For a single square these are 0, 1, 3 and 0, 3, 2, counter-clockwise with u to the right
      // and v up.
      data.indices.insert(data.indices.end(), {here, here + 1, above + 1, here, above + 1, above});
    }
  }
  // Replaced on each call to cover everything so far, so the cube's six squares end as one part of
  // 36 indices.
  data.parts = {{0, data.indices.size()}};
}

void AddSquare(Mesh::Data& data, Vec3 degrees, float distance) {
  const Quat turn = FromEuler(degrees);
  AddGrid(data, 1, 1,
          [&](Vec2 uv) { return Mesh::Vertex{turn * Vec3(uv - 0.5f, -distance), turn * Vec3(0, 0, -1), uv}; });
}

std::shared_ptr<Mesh> MakePrimitive(std::string_view name) {
  Mesh::Data data{.name = std::string(name)};
  if (name == "quad" || name == "ground") {
    AddSquare(data, {name == "ground" ? 90 : 0, 0, 0}, 0);
  } else if (name == "cube") {
    // Each face brings its own four vertices, 24 in all, because a corner needs a different normal
    // on each face.
    for (Vec3 degrees : {Vec3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
      AddSquare(data, degrees, 0.5f);
    }
  } else if (name == "sphere") {
    AddGrid(data, 48, 24, [](Vec2 uv) {
      // Longitude runs from -pi to pi and latitude from -pi/2 to pi/2, so the middle of the uv,
      // (0.5, 0.5), faces -z. The first and last columns meet at the back but stay separate
      // vertices, as their u is 0 and 1.
      const Vec2 angle = (uv - 0.5f) * Vec2(2, 1) * std::numbers::pi_v<float>;
      const Vec3 normal(std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y),
                        -std::cos(angle.x) * std::cos(angle.y));
      return Mesh::Vertex{normal / 2.f, normal, uv};
    });
  } else {
    return nullptr;
  }
  return std::make_shared<Mesh>(std::move(data));
}

void AppendPart(Mesh::Data& to, const Mesh::Data& from, const Mesh::Part& part) {
  // Maps a vertex of `from` to its new number, or -1 until it is copied. Vertices that the part
  // shares between triangles are copied once, and those it does not use are left behind.
  std::vector<int> moved(from.vertices.size(), -1);
  to.parts.push_back({to.indices.size(), part.index_count});
  for (unsigned index : std::span(from.indices).subspan(part.first_index, part.index_count)) {
    if (moved[index] < 0) {
      moved[index] = static_cast<int>(to.vertices.size());
      to.vertices.push_back(from.vertices[index]);
      if (!from.influences.empty()) {
        to.influences.push_back(from.influences[index]);
        // Shifts the bones past those already there: with 10 bind poses in `to`, bone 3 becomes
        // 13. The poses must therefore be appended after this loop, not before it.
        for (uint16_t& bone : to.influences.back().bones) bone += to.bind_poses.size();
      }
    }
    to.indices.push_back(moved[index]);
  }
  to.bind_poses.insert(to.bind_poses.end(), from.bind_poses.begin(), from.bind_poses.end());
}

}  // namespace

// data_ is declared before bounds_ and so is initialised first; the bounds must read data_, since
// `data` has been moved from.
Mesh::Mesh(Data data) : data_(std::move(data)), bounds_(BoundsOf(data_.vertices)) { Validate(data_); }

Mesh::~Mesh() = default;

namespace {

// The comma operator makes registering the counter part of initialising a constant, so it happens
// once without a call from elsewhere.
[[maybe_unused]] const bool meshes_counted =
    (Memory::AddCounter([](std::vector<Memory::Holding>& holdings) {
       Memory::Holding meshes{.kind = "meshes"}, on_card{.kind = "meshes on the card"};
       Mesh::ForEachLive([&](const Mesh& mesh) {
         const Mesh::Data& data = mesh.data();
         // Only vertices and indices are uploaded, so the bones count towards memory but not
         // towards the card.
         const std::size_t drawn = std::span(data.vertices).size_bytes() + std::span(data.indices).size_bytes();
         meshes.Add(data.name,
                    drawn + std::span(data.influences).size_bytes() + std::span(data.bind_poses).size_bytes());
         if (mesh.uploaded()) on_card.Add(data.name, drawn);
       });
       holdings.push_back(std::move(meshes));
       holdings.push_back(std::move(on_card));
     }),
     true);

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> primitives;
  if (const auto found = primitives.find(name); found != primitives.end()) return found->second;
  // A primitive is built on first request and kept for good, so its name hides a template of the
  // same name. Templates are looked up each time.
  if (auto primitive = MakePrimitive(name)) return primitives[std::string(name)] = primitive;
  const Ref<Node> model = FindTemplate(name);
  const Ref<MeshRenderer> renderer = model ? model->GetInChildren<MeshRenderer>(Include::Inactive) : nullptr;
  return renderer ? renderer->mesh : nullptr;
}

std::shared_ptr<Mesh> Mesh::Combine(std::string name, std::span<const PartOf> entries) {
  Data data{.name = std::move(name)};
  // A part number out of range throws from at(). Mixing skinned and unskinned meshes leaves fewer
  // influences than vertices, which the constructor rejects.
  for (const PartOf& entry : entries) AppendPart(data, entry.mesh->data_, entry.mesh->data_.parts.at(entry.part));
  return std::make_shared<Mesh>(std::move(data));
}

std::unique_ptr<gl::Geometry> Mesh::CreateGeometry() {
  // These offsets mirror Vertex, so a change to its members needs one here too. Lines fill the
  // same layout.
  const std::initializer_list<gl::Attribute> attributes = {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                                                           {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
                                                           {2, 2, GL_FLOAT, offsetof(Vertex, uv)},
                                                           {3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color), true}};
  return std::make_unique<gl::Geometry>(sizeof(Vertex), attributes);
}

const gl::Geometry& Mesh::geometry() const {
  // Mesh data never changes, so one upload is enough; geometry_ is mutable to allow it from a
  // const method.
  if (!geometry_) {
    geometry_ = CreateGeometry();
    geometry_->SetVertices(data_.vertices.data(), std::span(data_.vertices).size_bytes());
    geometry_->SetIndices(data_.indices.data(), data_.indices.size());
  }
  return *geometry_;
}

std::shared_ptr<Mesh> TextValue<std::shared_ptr<Mesh>>::Parse(std::string_view name) {
  if (name.empty()) return nullptr;
  // A template whose first renderer has no mesh also ends in the error below.
  if (auto mesh = Mesh::Load(name)) return mesh;
  throw std::runtime_error("there is no mesh \"" + std::string(name) + "\"");
}

}  // namespace platform
