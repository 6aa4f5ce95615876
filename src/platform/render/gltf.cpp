/*
 * Turns a binary glTF into a tree of nodes in three passes: materials, then nodes, then renderers
 * and animations, each of which refers to what came before by index. Accessors of every kind are
 * read through Rows, which checks their bounds and gives rows of four floats. Positions, normals,
 * rotations, bind poses and keys are mirrored in x on the way, and all must agree or skinned and
 * animated parts would come apart. Any failure is thrown as an exception, and LoadGltf then
 * destroys the partly built tree.
 */
#include "platform/render/gltf.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <stdexcept>

#include "platform/render/renderer.h"
#include "platform/scene/clip_player.h"
#include "platform/scene/layout.h"

namespace platform {
namespace {

// Bounds the recursion of AddNode: the scene's own nodes are at depth 0, so 99 is the deepest
// allowed.
constexpr int kDeepestTree = 100;
constexpr Vec4 kMirrorPoint{-1, 1, 1, 1};
// Mirroring x keeps a turn about the x axis and reverses turns about y and z, so a quaternion's y
// and z change sign.
constexpr Vec4 kMirrorRotation{1, -1, -1, 1};

void Require(bool holds, const char* reason) {
  if (!holds) throw std::runtime_error(reason);
}

// Numbers that are absent keep their value from `otherwise`: {2, 3, 4} with a default of Vec4(0)
// gives (2, 3, 4, 0).
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 otherwise) {
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) otherwise[i] = static_cast<float>(numbers[i]);
  return otherwise;
}

template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
  T value;
  // Copied because the bytes need not be aligned for T. A normalized byte of 255 becomes 1, and 51
  // becomes 0.2.
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<float>(value) / (normalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>(bytes, false);
    default:
      throw std::runtime_error("an accessor has an unsupported component type");
  }
}

// Indices pass through floats, which hold every whole number only up to 2^24, so larger ones are
// refused here. NaN fails the comparison too.
unsigned ToIndex(float number) {
  Require(number >= 0 && number < 1 << 24, "an index is out of range");
  return static_cast<unsigned>(number);
}

tinygltf::Model ParseFile(std::string_view bytes) {
  tinygltf::TinyGLTF parser;
  // The file may have been downloaded, so it must not reach anything on the disk.
  parser.SetFsCallbacks({});
  // Leaves pictures encoded in their buffer views. ReadMaterial decodes those that a material
  // uses.
  parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                           void*) { return true; },
                        nullptr);
  tinygltf::Model model;
  std::string error, warning;
  if (!parser.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    throw std::runtime_error(error);
  }
  return model;
}

class Importer {
 public:
  // nodes_ runs parallel to the file's nodes. An entry stays null until AddNode reaches it, and
  // for good if the scene does not contain it.
  explicit Importer(std::string_view bytes) : model_(ParseFile(bytes)), nodes_(model_.nodes.size()) {}

  void BuildUnder(const Ref<Node>& root) {
    for (const tinygltf::Material& material : model_.materials) materials_.push_back(ReadMaterial(material));
    // A file that names no default scene has -1 here, which becomes scene 0. With no scenes at
    // all, at() throws.
    for (int index : model_.scenes.at(std::max(model_.defaultScene, 0)).nodes) AddNode(index, root, 0);
    // Waits until the whole tree exists, because a skin may name joints anywhere in it.
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i] && model_.nodes[i].mesh >= 0) AddRenderer(model_.nodes[i], nodes_[i]);
    }
    for (const tinygltf::Animation& animation : model_.animations) {
      const Ref<ClipPlayer> player = root->GetOrAdd<ClipPlayer>();
      player->AddClip(ReadClip(animation), animation.name);
      // The first clip whose name is not empty becomes the default.
      if (player->default_clip.empty()) player->default_clip = animation.name;
    }
  }

 private:
  // The result points into model_ and lives no longer than the importer. Subtracting the offset,
  // in place of adding it to the length, keeps huge values from wrapping: in a buffer of 100
  // bytes, offset 90 allows a length of 10 but not 11.
  std::string_view BytesOf(int view_index) const {
    const tinygltf::BufferView& view = model_.bufferViews.at(view_index);
    const std::vector<unsigned char>& data = model_.buffers.at(view.buffer).data;
    Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
            "a view lies outside its buffer");
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
  }

  // Elements of up to four numbers give one row each, with 1 for a missing fourth; a matrix gives its four columns.
  std::vector<Vec4> Rows(int index) const {
    const tinygltf::Accessor& accessor = model_.accessors.at(index);
    const std::string_view bytes = BytesOf(accessor.bufferView);
    const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
    const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(model_.bufferViews[accessor.bufferView]);
    // The last element needs only its own bytes, not a full stride: three elements of three floats
    // at a stride of 32 need 2 * 32 + 12 = 76 bytes. A count of zero is refused, so count - 1
    // cannot wrap and callers get at least one row.
    Require(numbers > 0 && width > 0 && stride > 0 && accessor.count > 0 && accessor.count <= bytes.size() &&
                accessor.byteOffset <= bytes.size() &&
                accessor.byteOffset + (accessor.count - 1) * stride + numbers * width <= bytes.size(),
            "an accessor lies outside its view");
    std::vector<Vec4> rows;
    for (size_t element = 0; element < accessor.count; ++element) {
      const auto* start = reinterpret_cast<const unsigned char*>(bytes.data()) + accessor.byteOffset + element * stride;
      for (int i = 0; i < numbers; ++i) {
        // Starts a new row at every fourth number, so a 4x4 matrix fills four rows and a single
        // number gives (x, 0, 0, 1).
        if (i % 4 == 0) rows.emplace_back(0, 0, 0, 1);
        rows.back()[i % 4] = ReadNumber(start + i * width, accessor);
      }
    }
    return rows;
  }

  std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
    const tinygltf::Value& extras = source.extras;
    auto material =
        std::make_shared<Material>(extras.Has("shader") ? extras.Get("shader").Get<std::string>() : "Standard");
    material->name = source.name;
    material->two_sided = source.doubleSided;
    // Both of the other glTF modes, MASK and BLEND, end up as alpha blending.
    if (source.alphaMode != "OPAQUE") material->blend = Material::Blend::Alpha;
    if (extras.Has("order")) material->order = extras.Get("order").GetNumberAsInt();
    if (extras.Has("fog")) material->fog = extras.Get("fog").Get<bool>();
    const Vec4 color = ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1));
    material->SetColor({color.r, color.g, color.b, color.a});
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
      const tinygltf::Texture& picture = model_.textures.at(index);
      const auto texture = Texture::Decode(BytesOf(model_.images.at(picture.source).bufferView));
      Require(texture != nullptr, "a picture cannot be decoded");
      // A texture without a sampler repeats, as glTF has it. Only the horizontal wrap mode is
      // looked at, and it decides for the whole texture.
      texture->repeat =
          picture.sampler < 0 || model_.samplers.at(picture.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
      material->SetMainTexture(texture);
    }
    return material;
  }

  void AddNode(int index, const Ref<Node>& parent, int depth) {
    const tinygltf::Node& source = model_.nodes.at(index);
    // An entry that is already filled means a node with two parents or a loop. The node is
    // recorded before its children are visited, so a loop is caught on its first return.
    Require(!nodes_[index] && depth < kDeepestTree, "the nodes do not form a tree");
    Require(source.matrix.empty(), "a node has a matrix in place of a translation, rotation and scale");
    const Ref<Node> node = nodes_[index] = Node::Create(source.name, parent);
    const Vec4 rotation = ToVec4(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    node->SetLocalPosition(ToVec4(source.translation, Vec4(0)) * kMirrorPoint);
    node->SetLocalRotation(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
    // Scale is not mirrored, because flipping x before and after a scale along the axes cancels
    // out.
    node->SetLocalScale(ToVec4(source.scale, Vec4(1)));
    for (int child : source.children) AddNode(child, node, depth + 1);
  }

  // Adds one primitive to the mesh as a part of its own. AddRenderer adds a material after each
  // call, so parts and materials share their order.
  void AppendPrimitive(Mesh::Data& data, const tinygltf::Primitive& primitive, bool skinned) const {
    Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
    const std::vector<Vec4> positions = Rows(primitive.attributes.at("POSITION"));
    // Gives one row for each vertex, repeating the default when the attribute is absent. An absent
    // weight puts the vertex wholly on its first joint.
    const auto attribute = [&](const char* name, Vec4 otherwise) {
      const auto found = primitive.attributes.find(name);
      const auto rows =
          found == primitive.attributes.end() ? std::vector(positions.size(), otherwise) : Rows(found->second);
      Require(rows.size() == positions.size(), "the attributes of a mesh differ in length");
      return rows;
    };
    const auto normals = attribute("NORMAL", {0, 1, 0, 0}), uvs = attribute("TEXCOORD_0", Vec4(0));
    const auto colors = attribute("COLOR_0", Vec4(1));
    const auto joints = attribute("JOINTS_0", Vec4(0)), weights = attribute("WEIGHTS_0", {1, 0, 0, 0});
    const auto first_vertex = static_cast<unsigned>(data.vertices.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      data.vertices.push_back({positions[i] * kMirrorPoint,
                               normals[i] * kMirrorPoint,
                               {uvs[i].x, 1 - uvs[i].y},
                               Pixel::From({colors[i].r, colors[i].g, colors[i].b, colors[i].a})});
      if (!skinned) continue;
      // Either all vertices of a mesh get an influence or none do, since `skinned` comes from the
      // node. That keeps influences in step with vertices.
      Mesh::Influence& influence = data.influences.emplace_back();
      for (int k = 0; k < 4; ++k) influence.bones[k] = ToIndex(joints[i][k]);
      influence.weights = weights[i];
    }
    const size_t first_index = data.indices.size();
    if (primitive.indices < 0) {
      // Without indices, each three vertices in a row make a triangle. Indices count from the
      // primitive's own first vertex, so after 24 earlier vertices, index 0 becomes 24.
      for (unsigned i = 0; i < positions.size(); ++i) data.indices.push_back(first_vertex + i);
    } else {
      for (const Vec4& row : Rows(primitive.indices)) data.indices.push_back(first_vertex + ToIndex(row.x));
    }
    data.parts.push_back({first_index, data.indices.size() - first_index});
  }

  std::vector<Mat4> ReadBindPoses(const tinygltf::Skin& skin) const {
    std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
    // Without matrices each pose is the identity, which mirroring would leave as it is.
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<Vec4> columns = Rows(skin.inverseBindMatrices);
    // Mirrors on both sides: the first factor flips the x row, the second the x column, so their
    // shared corner keeps its sign. With i = 7 this is joint 1, column 3, its translation, of
    // which only x flips. Too few matrices make at() throw.
    for (size_t i = 0; i < poses.size() * 4; ++i)
      poses[i / 4][i % 4] = columns.at(i) * kMirrorPoint * kMirrorPoint[i % 4];
    return poses;
  }

  void AddRenderer(const tinygltf::Node& source, const Ref<Node>& node) const {
    Mesh::Data data{.name = source.name};
    Ref<MeshRenderer> renderer;
    if (source.skin < 0) {
      renderer = node->Add<MeshRenderer>();
    } else {
      const tinygltf::Skin& skin = model_.skins.at(source.skin);
      const Ref<SkinnedRenderer> skinned = node->Add<SkinnedRenderer>();
      // The order of the joints must stay as it is: bind poses and the joint numbers of the
      // vertices both refer to it.
      for (int joint : skin.joints) skinned->bones.push_back(nodes_.at(joint));
      skinned->root_bone = skin.skeleton < 0 ? skinned->bones.at(0) : nodes_.at(skin.skeleton);
      data.bind_poses = ReadBindPoses(skin);
      renderer = skinned;
    }
    for (const tinygltf::Primitive& primitive : model_.meshes.at(source.mesh).primitives) {
      AppendPrimitive(data, primitive, source.skin >= 0);
      renderer->materials.push_back(primitive.material < 0 ? std::make_shared<Material>()
                                                           : materials_.at(primitive.material));
    }
    // Each node gets a mesh of its own, even where several nodes name the same one in the file.
    renderer->mesh = std::make_shared<Mesh>(std::move(data));
  }

  // Tracks name their node alone, so that an animator anywhere above the model finds it.
  ClipTrack ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const {
    ClipTrack track{.node = model_.nodes.at(channel.target_node).name, .target = TrackTarget::Scale};
    Vec4 mirror(1);
    if (channel.target_path == "rotation") {
      track.target = TrackTarget::Rotation;
      mirror = kMirrorRotation;
    } else if (channel.target_path == "translation") {
      track.target = TrackTarget::Position;
      mirror = kMirrorPoint;
    }
    for (const Vec4& row : Rows(sampler.input)) track.times.push_back(row.x);
    for (const Vec4& row : Rows(sampler.output)) track.values.push_back(row * mirror);
    // Cubic spline samplers store three values for each key, so the lengths differ and they are
    // refused.
    Require(track.times.size() == track.values.size() && std::ranges::is_sorted(track.times),
            "an animation is not made of linear keys in order");
    return track;
  }

  std::shared_ptr<AnimationClip> ReadClip(const tinygltf::Animation& animation) const {
    const auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name;
    clip->loop = animation.extras.Has("loop") && animation.extras.Get("loop").Get<bool>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      // Weights drive morph targets, which are not imported, so such a channel is passed over.
      if (channel.target_path == "weights") continue;
      clip->tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
      // The clip lasts until its latest key: tracks that end at 0.5 and 1.25 give 1.25. There is a
      // last key because Rows refuses empty accessors.
      clip->length = std::max(clip->length, clip->tracks.back().times.back());
    }
    return clip;
  }

  tinygltf::Model model_;
  std::vector<Ref<Node>> nodes_;
  std::vector<std::shared_ptr<Material>> materials_;
};

// Runs during static initialisation, for its effect of tying the extension to LoadGltf.
const bool registered = AddTemplateLoader(".glb", LoadGltf);

}  // namespace

Ref<Node> LoadGltf(std::string_view bytes, std::string_view file) {
  const Ref<Node> root = CreateTemplate(std::filesystem::path(file).stem());
  try {
    Importer(bytes).BuildUnder(root);
  } catch (const std::exception& error) {
    // Removes what was built so far, so that no partial template remains. The new exception puts
    // the file's name before the reason.
    root->DestroyNow();
    throw std::runtime_error(std::string(file) + ": " + error.what());
  }
  return root;
}

}  // namespace platform
