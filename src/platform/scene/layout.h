#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/node.h"

namespace platform {

// Its text is "file:line: reason".
struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A template is a tree that never wakes and serves only to be cloned. It is a Ref<Node> like any other, so a field that
// holds one is a Ref<Node>, and a layout binds it with its resource path: `e_Row="Squad/Row"`.

// The template of the layout at that resource path (without ".xml"), built once. Empty when there is no such file.
Ref<Node> FindTemplate(std::string_view path);
// A copy of it. Throws when there is no such file.
Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent = nullptr);
// Builds a template from layout text. `file` names it in errors.
Ref<Node> BuildTemplate(std::string_view xml, std::string_view file);
// An empty template, for loaders of other formats to build under. Destroy it when it is no longer needed.
Ref<Node> CreateTemplate(std::string name);

// Lets FindTemplate and `<include src>` read files of another kind (".glb").
using TemplateLoader = Ref<Node> (*)(std::string_view bytes, std::string_view file);
bool AddTemplateLoader(std::string extension, TemplateLoader loader);

}  // namespace platform
