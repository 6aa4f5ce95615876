#pragma once

#include <string_view>

#include "platform/scene/node.h"

namespace platform {

// Builds a template, named after `file`, from a self-contained binary glTF: its nodes, renderers for its meshes, and a
// ClipPlayer on the root for its animations, of which the first is the default. x is mirrored into our left-handed
// world. The extras "shader", "order" and "fog" of a material and "loop" of an animation are read. Throws for a damaged
// file. FindTemplate and layouts reach ".glb" resources through this.
Ref<Node> LoadGltf(std::string_view bytes, std::string_view file);

}  // namespace platform
