#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/layout_source.h"

namespace platform {

// A layout whose nodes and components exist but whose attributes are not applied yet, since they may refer to nodes
// further down. For the layout loader only.
struct LayoutDraft {
  // The ids of one file, or of one use of a define. An id that is not here is looked for where that was used.
  struct Scope {
    Scope* outer = nullptr;
    std::vector<std::pair<std::string, Node*>> ids;
  };

  struct Setting {
    Tag::Attribute attribute;
    const Tag* tag;
    Scope* scope;
    Component* component = nullptr;  // Set when it was written on a component's tag.
  };

  struct Entry {
    Node* node;
    const Tag* tag;
    std::vector<Setting> settings;     // In the order of writing: a later one wins.
    std::vector<Scope*> inner_scopes;  // Of the defines and includes that this node is the root of.
    std::vector<Setting> records;      // Component tags that have child tags.
  };

  std::deque<Entry> entries;  // Parents come before their children.
  std::deque<Scope> scopes;
  std::deque<Tag> tags;  // With parameters and styles filled in.

  void Apply();
};

}  // namespace platform
