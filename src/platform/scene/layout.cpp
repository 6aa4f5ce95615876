#include "platform/scene/layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <list>
#include <map>

#include "platform/base/memory.h"
#include "platform/base/resources.h"
#include "platform/base/scope_end.h"
#include "platform/scene/layout_draft.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scenes.h"

namespace platform {
namespace {

constexpr size_t kMaxNesting = 40;
// Far beyond the largest screen. A downloaded layout could otherwise repeat, or nest defines that each use the next
// twice, into more nodes than memory holds.
constexpr int kMostNodes = 20000;
// Making a node recurses, and defines inside defines could otherwise nest nodes past the stack.
constexpr int kDeepestNode = 200;
// What the values, records, styles and repeats of one layout may take, far beyond the largest screen. Styles that each
// use the one before twice, or a parameter that each define passes on doubled, could otherwise fill the memory.
constexpr size_t kMostBytes = size_t{64} << 20;

// Styles and defines, of the theme or of one file.
struct Library {
  std::map<std::string, const Tag*, std::less<>> styles;
  std::map<std::string, const Tag*, std::less<>> defines;
  // The component that each of these attributes brings along.
  std::map<std::string, std::string, std::less<>> attribute_owners;

  void AddFrom(const Tag& root) {
    for (const Tag& tag : root.children) {
      if (tag.name == "style" && !styles.emplace(tag["name"], &tag).second) tag.Fail("this style exists already");
      if (tag.name == "define" && !defines.emplace(tag["tag"], &tag).second) tag.Fail("this tag is defined already");
      if (tag.name == "define" && tag.children.size() != 1) tag.Fail("a define holds exactly one node");
      if (tag.name != "attribute") continue;
      for (const std::string_view name : SplitList(tag["names"])) attribute_owners.emplace(name, tag["component"]);
    }
  }
};

// The files read while templates are built, for the files that several of them include. A template no longer needs its
// file once it is built, and every screen's template is built only once: they go when the build that read them ends.
std::map<std::string, Tag>& FilesRead() {
  static auto& files = *new std::map<std::string, Tag>;
  return files;
}
int builds_running = 0;

std::size_t BytesOf(const Tag& tag) {
  std::size_t bytes = sizeof(Tag) + tag.name.capacity() + tag.text.capacity() + tag.where.capacity() +
                      tag.attributes.capacity() * sizeof(Tag::Attribute);
  for (const Tag::Attribute& attribute : tag.attributes)
    bytes += attribute.name.capacity() + attribute.value.capacity();
  for (const Tag& child : tag.children) bytes += BytesOf(child);
  return bytes + (tag.children.capacity() - tag.children.size()) * sizeof(Tag);
}

[[maybe_unused]] const bool files_counted = (Memory::AddCounter([](std::vector<Memory::Holding>& holdings) {
                                               Memory::Holding files{.kind = "layout files read"};
                                               for (const auto& [file, root] : FilesRead())
                                                 files.Add(file, BytesOf(root));
                                               holdings.push_back(std::move(files));
                                             }),
                                             true);

const Tag* ReadFile(const std::string& file) {
  std::map<std::string, Tag>& files = FilesRead();
  if (const auto known = files.find(file); known != files.end()) return &known->second;
  const auto xml = Resources::Read(file);
  return xml ? &(files[file] = Tag::Parse(*xml, file)) : nullptr;
}

// Around a build of templates from files, which may build others as it goes.
class Building {
 public:
  Building() { ++builds_running; }
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;
  ~Building() {
    if (--builds_running == 0) FilesRead().clear();
  }
};

const Library& Theme() {
  // Its styles and defines are read by every build: its files stay.
  static auto& files = *new std::list<Tag>;
  static const Library theme = [] {
    Library library;
    for (const std::string& file : Resources::List("theme")) {
      if (!file.ends_with(".xml")) continue;
      if (const auto xml = Resources::Read(file)) library.AddFrom(files.emplace_back(Tag::Parse(*xml, file)));
    }
    return library;
  }();
  return theme;
}

std::map<std::string, TemplateLoader>& Loaders() {
  static std::map<std::string, TemplateLoader> loaders;
  return loaders;
}

std::map<std::string, Ref<Node>, std::less<>>& Templates() {
  static auto& templates = *new std::map<std::string, Ref<Node>, std::less<>>;
  return templates;
}

bool IsComponent(const Tag& tag) { return std::isupper(static_cast<unsigned char>(tag.name[0])); }
bool IsNode(const Tag& tag) { return !IsComponent(tag) && tag.name != "style" && tag.name != "define"; }

std::string WithIndex(std::string text, int index) {
  const std::pair<std::string_view, std::string> forms[] = {{"{i}", fmt::format("{}", index)},
                                                            {"{i+1}", fmt::format("{}", index + 1)},
                                                            {"{02i}", fmt::format("{:02}", index)},
                                                            {"{02i+1}", fmt::format("{:02}", index + 1)}};
  for (const auto& [form, value] : forms) {
    for (size_t at; (at = text.find(form)) != text.npos;) text.replace(at, form.size(), value);
  }
  return text;
}

// What the tags of one file, or of one use of a define, are read with.
struct Context {
  const Library* library;
  LayoutDraft::Scope* scope;
  Parameters parameters;
  const Tag* user = nullptr;  // The tag that used this define or include, whose child nodes fill its slots.
  const Context* user_context = nullptr;
  std::vector<std::string>* filled_slots = nullptr;
  std::optional<int> index;  // Inside a repeat.
};

// Turns tags into a draft: expands defines, includes, styles, slots and repeats.
class Expander {
 public:
  explicit Expander(LayoutDraft& draft) : draft_(draft) {}

  void Expand(const Tag& root, Node& into) {
    Library& library = libraries_.emplace_back();
    library.AddFrom(root);
    const Context context{&library, &draft_.scopes.emplace_back(), Parameters::Declare(root["params"])};
    Fill(draft_.entries.emplace_back(&into, &root), root, context);
  }

 private:
  const Tag* Lookup(decltype(Library::styles) Library::* table, std::string_view name, const Context& context) const {
    for (const Context* level = &context; level; level = level->user_context) {
      if (const auto found = (level->library->*table).find(name); found != (level->library->*table).end())
        return found->second;
    }
    const auto found = (Theme().*table).find(name);
    return found == (Theme().*table).end() ? nullptr : found->second;
  }

  // An attribute that is only a parameter without a value is dropped, and leaves the field's default.
  void AddAttributes(const Tag& tag, const Context& context, std::vector<Tag::Attribute>& into, size_t depth = 0) {
    const std::string styles = Substitute(tag["style"], context, tag);
    for (const std::string_view name : SplitList(styles)) {
      const Tag* style = Lookup(&Library::styles, name, context);
      if (!style || depth > kMaxNesting) tag.Fail(fmt::format("unknown style '{}'", name));
      Spend(sizeof(Tag), tag);
      AddAttributes(*style, context, into, depth + 1);
    }
    for (const auto& [name, written] : tag.attributes) {
      static constexpr std::string_view kDirectives[] = {"style", "if", "unless", "repeat", "slot", "params"};
      if (std::ranges::count(kDirectives, name) || (tag.name == "style" && name == "name")) continue;
      if (tag.name == "include" && name == "src") continue;
      const std::string value = Resolve(written, context, tag);
      Spend(sizeof(Tag::Attribute) + name.size(), tag);
      if (!value.empty() || written.empty()) into.push_back({name, value});
    }
  }

  // Counts what the layout makes against its limit.
  void Spend(size_t bytes, const Tag& tag) {
    if (bytes > left_) tag.Fail(fmt::format("the layout takes more than {} MB to make", kMostBytes >> 20));
    left_ -= bytes;
  }

  // The text with the parameters' values.
  std::string Substitute(std::string_view written, const Context& context, const Tag& tag) {
    std::string value = context.parameters.Substitute(written, left_);
    Spend(value.size(), tag);
    return value;
  }

  // The text with the parameters' values and the repeat's index.
  std::string Resolve(std::string_view written, const Context& context, const Tag& tag) {
    std::string value = Substitute(written, context, tag);
    return context.index ? WithIndex(std::move(value), *context.index) : value;
  }

  static bool IsKept(const Tag& tag, const Context& context) {
    return (tag["if"].empty() || context.parameters.Holds(tag["if"])) && !context.parameters.Holds(tag["unless"]);
  }

  // Calls `use(context)` once, or once for each round of the tag's repeat.
  template <class F>
  void Repeat(const Tag& tag, const Context& context, F use) {
    if (!IsKept(tag, context)) return;
    if (tag["repeat"].empty()) return use(context);
    Context round = context;
    const int count = static_cast<int>(
        std::clamp<long long>(std::strtoll(Resolve(tag["repeat"], context, tag).c_str(), nullptr, 10), 0, kMostNodes));
    for (round.index = 0; *round.index < count; ++*round.index) {
      Spend(sizeof(Context), tag);
      use(round);
    }
  }

  void MakeNodes(size_t count, const Tag& tag) {
    if ((nodes_ += count) > size_t{kMostNodes})
      tag.Fail(fmt::format("the layout makes more than {} nodes", kMostNodes));
  }

  void AddChild(const Tag& tag, Node& parent, const Context& context) {
    Repeat(tag, context, [&](const Context& round) {
      if (tag.name == "slot") return FillSlot(tag["name"], parent, round);
      MakeNodes(1, tag);
      if (depth_ >= kDeepestNode) tag.Fail(fmt::format("the nodes nest more than {} deep", kDeepestNode));
      ++depth_;
      const ScopeEnd leave([this] { --depth_; });
      Fill(draft_.entries.emplace_back(Node::Create(tag.name, &parent).get(), &tag), tag, round);
    });
  }

  void FillSlot(std::string_view slot, Node& parent, const Context& context) {
    if (!context.user) return;
    context.filled_slots->emplace_back(slot);
    for (const Tag& child : context.user->children) {
      if (IsNode(child) && child["slot"] == slot) AddChild(child, parent, *context.user_context);
    }
  }

  void Fill(LayoutDraft::Entry& entry, const Tag& tag, const Context& context) {
    std::vector<Tag::Attribute> attributes;
    AddAttributes(tag, context, attributes);
    if (tag.name == "node" || tag.name == "scene") {
      if (tag.name == "scene") entry.node->tag = "scene";
      for (const Tag& child : tag.children) {
        if (IsNode(child)) AddChild(child, *entry.node, context);
      }
    } else if (tag.name == "include") {
      Include(entry, tag, context, attributes);
    } else if (const Tag* define = Lookup(&Library::defines, tag.name, context)) {
      Use(entry, define->children[0], (*define)["params"], context.library, tag, context, attributes);
    } else {
      tag.Fail(fmt::format("unknown tag <{}>", tag.name));
    }
    for (Tag::Attribute& attribute : attributes) {
      if (attribute.name == "id") context.scope->ids.emplace_back(attribute.value, entry.node);
      if (attribute.name == "animator") {
        entry.settings.push_back(
            {{"controller", attribute.value}, &tag, context.scope, ComponentOn(*entry.node, "Animator", tag)});
      } else if (const auto owner = Theme().attribute_owners.find(attribute.name);
                 owner != Theme().attribute_owners.end()) {
        entry.settings.push_back({attribute, &tag, context.scope, ComponentOn(*entry.node, owner->second, tag)});
      } else {
        entry.settings.push_back({std::move(attribute), &tag, context.scope});
      }
    }
    for (const Tag& child : tag.children) {
      if (IsComponent(child) && IsKept(child, context)) AddComponent(entry, child, context);
    }
  }

  void Include(LayoutDraft::Entry& entry, const Tag& tag, const Context& context,
               std::vector<Tag::Attribute>& attributes) {
    const std::string source = Resolve(tag["src"], context, tag);
    if (const Tag* root = ReadFile(source + ".xml")) {
      libraries_.emplace_back().AddFrom(*root);
      entry.node->name = source.substr(source.rfind('/') + 1);
      return Use(entry, *root, (*root)["params"], &libraries_.back(), tag, context, attributes);
    }
    const Ref<Node> model = FindTemplate(source);
    if (!model) tag.Fail(fmt::format("there is no layout '{}' to include", source));
    MakeNodes(CountNodes(*model) - 1, tag);
    Adopt(*entry.node, model->Clone(entry.node));
    entry.node->name = model->name;
    for (const Tag& child : tag.children) {
      if (IsNode(child)) AddChild(child, *entry.node, context);
    }
  }

  static size_t CountNodes(const Node& root) {
    size_t count = 1;
    for (const Ref<Node>& child : root.Children()) count += CountNodes(*child);
    return count;
  }

  // `node` takes the place of a model's root, which is its child.
  static void Adopt(Node& node, const Ref<Node>& root) {
    for (const Ref<Node>& child : root->Children()) child->SetParent(&node);
    Lifecycle::MoveComponents(*root, node);
    root->DestroyNow();
  }

  // Builds the body of a define or an included file into the entry, and takes its parameters out of `attributes`.
  void Use(LayoutDraft::Entry& entry, const Tag& body, std::string_view declaration, const Library* library,
           const Tag& user, const Context& user_context, std::vector<Tag::Attribute>& attributes) {
    size_t depth = 0;
    for (const Context* level = &user_context; level; level = level->user_context) {
      if (level->user == &user)
        user.Fail(fmt::format("<{} {}> is part of a cycle: it contains itself", user.name, user["src"]));
      if (++depth > kMaxNesting) user.Fail(fmt::format("defines and includes nest more than {} deep", kMaxNesting));
    }
    std::vector<std::string> filled;
    Context context{library,
                    &draft_.scopes.emplace_back(user_context.scope),
                    Parameters::Declare(declaration),
                    &user,
                    &user_context,
                    &filled};
    std::erase_if(attributes, [&](const Tag::Attribute& attribute) {
      if (context.parameters.Has(attribute.name)) context.parameters.Set(attribute.name, attribute.value);
      return context.parameters.Has(attribute.name);
    });
    entry.inner_scopes.push_back(context.scope);
    Fill(entry, body, context);
    if (!std::ranges::count(filled, "")) FillSlot("", *entry.node, context);
    for (const Tag& child : user.children) {
      if (!std::ranges::count(filled, child["slot"]))
        child.Fail(fmt::format("<{}> has no slot '{}'", user.name, child["slot"]));
    }
  }

  // With `replaces="ScrollView"` a subclass takes the place, and the settings, of a component that the theme put there.
  // `another="true"` adds a second component of one class.
  void AddComponent(LayoutDraft::Entry& entry, const Tag& tag, const Context& context) {
    Component* component = ComponentOn(*entry.node, tag.name, tag, tag["another"] == "true");
    if (!tag["replaces"].empty()) Replace(entry, ComponentOn(*entry.node, tag["replaces"], tag), component);
    const Tag& resolved = draft_.tags.emplace_back(Resolved(tag, context));
    for (const Tag::Attribute& attribute : resolved.attributes) {
      if (attribute.name != "another" && attribute.name != "replaces")
        entry.settings.push_back({attribute, &tag, context.scope, component});
    }
    if (!resolved.children.empty()) entry.records.push_back({{}, &resolved, context.scope, component});
  }

  static void Replace(LayoutDraft::Entry& entry, Component* old, Component* replacement) {
    for (auto* list : {&entry.settings, &entry.records}) {
      for (LayoutDraft::Setting& setting : *list) {
        if (setting.component == old) setting.component = replacement;
      }
    }
    old->RemoveNow();
  }

  Tag Resolved(const Tag& tag, const Context& context) {
    Spend(sizeof(Tag) + tag.name.size(), tag);
    Tag resolved{tag.name, {}, {}, Resolve(tag.text, context, tag), tag.where};
    AddAttributes(tag, context, resolved.attributes);
    for (const Tag& child : tag.children) {
      Repeat(child, context, [&](const Context& round) { resolved.children.push_back(Resolved(child, round)); });
    }
    return resolved;
  }

  static Component* ComponentOn(Node& node, std::string_view name, const Tag& tag, bool another = false) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) tag.Fail(fmt::format("unknown component <{}>", name));
    for (const auto& component : node.raw_components()) {
      if (component->type() == type && !another) return component.get();
    }
    return node.Attach(type->create());
  }

  LayoutDraft& draft_;
  std::list<Library> libraries_;
  size_t nodes_ = 1;  // The root.
  int depth_ = 0;
  size_t left_ = kMostBytes;
};

// `remember` runs before references are bound, so that templates can refer to each other.
Ref<Node> Build(const Tag& root, std::string_view name, const std::function<void(const Ref<Node>&)>& remember) {
  const Ref<Node> node = CreateTemplate(std::string(name.substr(name.rfind('/') + 1)));
  try {
    LayoutDraft draft;
    Expander expander(draft);
    expander.Expand(root, *node);
    if (remember) remember(node);
    draft.Apply();
    return node;
  } catch (...) {
    node->DestroyNow();
    throw;
  }
}

}  // namespace

Ref<Node> CreateTemplate(std::string name) {
  const auto node = std::make_shared<Node>();
  node->name = std::move(name);
  Lifecycle::Link(node, nullptr, Scenes::kTemplates);
  return node.get();
}

Ref<Node> FindTemplate(std::string_view path) {
  if (const auto known = Templates().find(path); known != Templates().end() && known->second) return known->second;
  const Building building;
  const std::string key(path);
  if (const Tag* root = ReadFile(key + ".xml")) {
    return Build(*root, path, [&](const Ref<Node>& node) { Templates()[key] = node; });
  }
  for (const auto& [extension, load] : Loaders()) {
    const std::string file = key.ends_with(extension) ? key : key + extension;
    if (const auto bytes = Resources::Read(file)) return Templates()[key] = load(*bytes, file);
  }
  return nullptr;
}

Ref<Node> Instantiate(std::string_view path, const Ref<Node>& parent) {
  const Ref<Node> source = FindTemplate(path);
  if (!source) throw LayoutError(fmt::format("there is no layout '{}'", path));
  return source->Clone(parent);
}

Ref<Node> BuildTemplate(std::string_view xml, std::string_view file) {
  const Building building;
  return Build(Tag::Parse(xml, file), file.ends_with(".xml") ? file.substr(0, file.size() - 4) : file, nullptr);
}

bool AddTemplateLoader(std::string extension, TemplateLoader loader) {
  return Loaders().emplace(std::move(extension), loader).second;
}

}  // namespace platform
