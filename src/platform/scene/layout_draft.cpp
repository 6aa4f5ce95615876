/*
 * Turns the attributes and child tags gathered in a layout draft into the state of nodes and
 * components that already exist. Apply makes two passes over the entries: the first moves dotted
 * settings to inner nodes and applies names, placement and other node properties, and the second
 * fills component fields and then checks required references. Settings flow by elimination, since
 * a step erases what it has consumed and the next one sees the rest. Text that names a node,
 * template or handler is resolved through a Binder, starting from one node and the id scope the
 * setting carries. Errors start as plain exceptions without a position and gain it from the tag
 * being worked on.
 */
#include "platform/scene/layout_draft.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/scene/event.h"
#include "platform/scene/layout.h"

namespace platform {
namespace {

using Entry = LayoutDraft::Entry;
using Scope = LayoutDraft::Scope;
using Setting = LayoutDraft::Setting;

// Throws without file or line, so callers run under At, which adds them.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
  throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

// Gives whatever goes wrong the file and line of the tag.
template <class F>
void At(const Tag& tag, std::string_view attribute, F work) {
  // The order of the handlers matters: LayoutError is itself a std::exception and already carries
  // its position. With nested At calls the innermost tag is therefore the one reported, and outer
  // ones do not add a second prefix.
  try {
    work();
  } catch (const LayoutError&) {
    throw;
  } catch (const std::exception& error) {
    tag.Fail(fmt::format("{}: {}", attribute, error.what()));
  }
}

// Parse works on a variable that already holds `value`, so whatever it leaves untouched keeps that
// default.
template <class T>
T Parsed(std::string_view text, T value = {}) {
  ValueOf(value).Parse(text);
  return value;
}

// The rectangle's attributes are gathered first, since their order must not matter.
class RectDraft {
 public:
  // Returns false for a name that is not a rectangle attribute, which leaves the setting in the
  // entry for the component fields.
  bool Take(std::string_view name, std::string_view value) {
    if (name == "anchor") {
      anchors_ = Anchors(value);
    } else if (name == "pivot") {
      pivot_ = Parsed<Vec2>(value);
    } else if (name == "size") {
      size_ = Parsed<Vec2>(value);
    } else if (name == "width" || name == "height") {
      // The comparison serves as the axis index: false is 0 for width, true is 1 for height.
      size_[name == "height"] = Parsed<float>(value);
    } else if (name == "margin") {
      TakeMargin(Parsed<std::vector<float>>(value));
    } else {
      return false;
    }
    return used_ = true;
  }

  // Along a stretched axis the margins decide, and a size that came with the tag or its style is ignored.
  void Apply(Node& node, std::optional<Vec3> position) const {
    // A position counts even without any rectangle attribute; in that case the node's anchors,
    // pivot and size stay as they are.
    if (position) node.SetLocalPosition(*position);
    if (!used_) return;
    const Vec2 min(anchors_.x, anchors_.y), max(anchors_.z, anchors_.w);
    // Without an explicit pivot the middle of the anchors is used, so "top-left" gives (0, 1) and
    // "fill" gives (0.5, 0.5).
    const Vec2 pivot = pivot_.value_or((min + max) / 2.f);
    Vec2 size = size_, offset = position.value_or(Vec3(0));
    for (int axis = 0; axis < 2; ++axis) {
      if (min[axis] != max[axis]) {
        // The size here is relative to the anchored span, hence negative for positive margins.
        // With a low margin of 10, a high margin of 30 and a pivot of 0.5, the size becomes -40
        // and the offset 10 - 40 * 0.5 = -10.
        size[axis] = -low_margin_[axis] - high_margin_[axis];
        offset[axis] += low_margin_[axis] + size[axis] * pivot[axis];
      } else if (min[axis] != 0.5f) {
        // At a single anchor point the margin pushes inwards from the nearer side: an anchor of 1
        // with a high margin of 8 moves the offset by -8. An anchor of exactly 0.5 has no nearer
        // side, so margins have no effect on that axis.
        offset[axis] += min[axis] < 0.5f ? low_margin_[axis] : -high_margin_[axis];
      }
    }
    node.SetAnchors(min, max);
    node.SetPivot(pivot);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition(offset);
  }

 private:
  static Vec4 Anchors(std::string_view value) {
    // Each entry is min x, min y, max x, max y, with y = 1 at the top. Equal min and max on an
    // axis pin it to a point, different ones stretch it.
    static const std::map<std::string_view, Vec4> named = {
        {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},       {"bottom", {.5, 0, .5, 0}},
        {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},     {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},       {"fill-top", {0, 1, 1, 1}},    {"fill-bottom", {0, 0, 1, 0}},
        {"fill-left", {0, 0, 0, 1}},  {"fill-right", {1, 0, 1, 1}},  {"fill-x", {0, .5, 1, .5}},
        {"fill-y", {.5, 0, .5, 1}}};
    if (const auto found = named.find(value); found != named.end()) return found->second;
    // Two numbers are one point used as both min and max, so 0 and 1 give (0, 1, 0, 1), the same
    // as "top-left".
    return SplitList(value).size() == 2 ? Vec4(Parsed<Vec2>(value), Parsed<Vec2>(value)) : Parsed<Vec4>(value);
  }

  void TakeMargin(const std::vector<float>& sides) {
    // The sides run top, right, bottom, left, and shorter lists repeat through the remainder.
    // Margins 4 and 8 give 4 at top and bottom and 8 at left and right. Three numbers would wrap
    // the left side onto the top one, so they are refused.
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) Fail("a margin has one, two or four numbers");
    const auto side = [&](size_t index) { return sides[index % sides.size()]; };
    high_margin_ = {side(1), side(0)};
    low_margin_ = {side(3), side(2)};
  }

  // Set once any rectangle attribute has been parsed; until then Apply leaves the rectangle alone.
  bool used_ = false;
  Vec4 anchors_{0.5f};
  std::optional<Vec2> pivot_;
  Vec2 size_{0};
  // Left in x and bottom in y; the high margin holds right and top.
  Vec2 low_margin_{0};
  Vec2 high_margin_{0};
};

// Applies the node's own attributes, and leaves the rest in the entry.
void ApplyNodeSettings(Entry& entry) {
  Node& node = *entry.node;
  RectDraft rect;
  std::optional<Vec3> position;
  // The tag whose `name` was applied last. Within one tag `name` beats `id` in either order, while
  // an `id` from a later tag still replaces a name from an earlier one.
  const Tag* named_by = nullptr;
  const auto take = [&](const Setting& setting) {
    const auto& [name, value] = setting.attribute;
    if (name == "name" || name == "id") {
      if (name == "name" || named_by != setting.tag) node.name = value;
      if (name == "name") named_by = setting.tag;
    } else if (name == "active") {
      node.SetActive(Parsed<bool>(value));
    } else if (name == "tag") {
      node.tag = value;
    } else if (name == "layer") {
      // A leading digit means a layer number, which the remainder wraps into range; other text is
      // looked up as a layer name.
      node.SetLayerOfTree(std::isdigit(static_cast<unsigned char>(value[0])) ? Parsed<int>(value) % kLayerCount
                                                                             : LayerOf(value));
    } else if (name == "pos") {
      // Held back until the end, because the rectangle also needs it as the starting point of its
      // offset.
      position = Parsed<Vec3>(value);
    } else if (name == "rotation") {
      // A single number is a turn about z.
      node.SetLocalEuler(SplitList(value).size() == 1 ? Vec3(0, 0, Parsed<float>(value)) : Parsed<Vec3>(value));
    } else if (name == "scale") {
      node.SetLocalScale(Parsed(value, Vec3(1)));
    } else if (name == "moves-about") {
      if (value != "middle" && value != "pivot") Fail("a node moves about its 'middle' or its 'pivot'");
      node.SetMovesAboutMiddle(value == "middle");
    } else {
      return rect.Take(name, value);
    }
    return true;
  };
  // Applies and removes in one pass, in order, so a later setting overwrites an earlier one.
  // Settings bound to a particular component are skipped even if their name matches a node
  // attribute.
  std::erase_if(entry.settings, [&](const Setting& setting) {
    bool taken = false;
    if (!setting.component) At(*setting.tag, setting.attribute.name, [&] { taken = take(setting); });
    return taken;
  });
  rect.Apply(node, position);
}

// Searches the nearest scope first, so an inner id hides the same id further out. With `outwards`
// false it stops after the given scope. A null scope finds nothing.
Node* FindId(const Scope* scope, std::string_view id, bool outwards = true) {
  for (; scope; scope = outwards ? scope->outer : nullptr) {
    for (const auto& [known, node] : scope->ids) {
      if (known == id) return node;
    }
  }
  return nullptr;
}

// Attributes may be spelled with dashes where the field has underscores: `font-size` finds
// `font_size`. A derived field is reported as missing, so it cannot be set from a layout.
const Field* FindField(const RecordType& record, std::string name) {
  std::ranges::replace(name, '-', '_');
  const Field* field = record.Find(name);
  return field && field->use != FieldUse::Derived ? field : nullptr;
}

// Writes attribute texts into fields, resolving what they refer to from one node.
class Binder {
 public:
  Binder(Node& node, const Scope* scope) : node_(node), scope_(scope) {}

  // Dispatches on the kind of the field. References, lists of references and events need the node
  // and scope to resolve their text; other kinds parse it themselves. An empty text or "none"
  // clears a single reference.
  void Set(const Value& value, std::string_view text) const {
    if (value.kind() == Kind::Reference)
      return SetReference(value, text.empty() || text == "none" ? nullptr : Locate(text));
    if (value.kind() == Kind::Event) return SetEvent(value.As<EventBase>(), text);
    if (value.kind() != Kind::List || value.type().element->kind != Kind::Reference) return value.Parse(text);
    // Resolving comes before resizing, so a name that cannot be found leaves the list as it was.
    const std::vector<Node*> nodes = LocateAll(text);
    Resize(value, nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) SetReference(value.At(i), nodes[i]);
  }

  // Each child tag is a field, or one element of it. `field_value` finds that field.
  void SetChildren(const Tag& tag, const RecordType& record,
                   const std::function<Value(const Field&)>& field_value) const {
    // Counts the elements filled so far per tag name. The first of three tags named `row` resizes
    // the list to 3, and the tags then fill elements 0, 1 and 2.
    std::map<std::string, size_t> next;
    for (const Tag& child : tag.children) {
      // Wrapping each child separately makes an error point at the child's own line rather than
      // the parent's.
      At(child, child.name, [&] {
        const Field* field = FindField(record, child.name);
        if (!field) Fail("{} has no such field", record.name);
        const Value value = field_value(*field);
        if (value.kind() != Kind::List) return SetFromTag(value, child);
        if (next[child.name] == 0) Resize(value, std::ranges::count(tag.children, child.name, &Tag::name));
        SetFromTag(value.At(next[child.name]++), child);
      });
    }
  }

 private:
  static void Resize(const Value& list, size_t count) {
    list.Reset(count);
    // The count is read back because a list may end up with fewer entries than were asked for.
    if (list.Count() < count) Fail("there is room for only {} entries", list.Count());
  }

  // Recurses through the shape of the value. An optional is first given its one element, a record
  // takes attributes as fields and then child tags as nested ones, and anything else reads the
  // tag's text, or its `value` attribute when the tag has attributes.
  void SetFromTag(const Value& value, const Tag& tag) const {
    if (value.kind() == Kind::Optional) return value.Reset(1), SetFromTag(value.At(0), tag);
    if (value.kind() != Kind::Record) return Set(value, tag.attributes.empty() ? tag.text : tag["value"]);
    for (const auto& [name, text] : tag.attributes) {
      const Field* field = FindField(value.record(), name);
      if (!field) Fail("{} has no field '{}'", value.record().name, name);
      Set(value[*field], text);
    }
    SetChildren(tag, value.record(), [&](const Field& field) { return value[field]; });
  }

  // Three forms: `#id`, optionally followed by a path below that node; a path starting with a dot,
  // relative to the binder's node; and otherwise the resource path of a template. Failing to find
  // one is an error, so the result is not null.
  Node* Locate(std::string_view text) const {
    Ref<Node> found;
    if (text.starts_with('#')) {
      const std::string_view id = text.substr(1, text.find('/') - 1);
      // For "#row/icon" the id is "row" and the path starts at 3 + 2 = 5, giving "icon". For a
      // bare "#row" the minimum keeps the start at the end of the text, since substr throws beyond
      // it.
      if (Node* start = FindId(scope_, id)) found = start->Find(text.substr(std::min(id.size() + 2, text.size())));
    } else {
      found = text.starts_with('.') ? node_.Find(text) : FindTemplate(text);
    }
    if (!found) Fail("there is no node or template '{}'", text);
    return found.get();
  }

  // A word like `#row*` expands to the nodes whose id starts with "row", in the order of the
  // scope's ids. Unlike a plain `#id`, it does not look in outer scopes. "none" keeps its place in
  // the list as a null.
  std::vector<Node*> LocateAll(std::string_view text) const {
    std::vector<Node*> nodes;
    for (const std::string_view word : SplitList(text)) {
      if (!word.starts_with('#') || !word.ends_with('*')) {
        nodes.push_back(word == "none" ? nullptr : Locate(word));
        continue;
      }
      const size_t before = nodes.size();
      for (const auto& [id, node] : scope_->ids) {
        if (id.starts_with(word.substr(1, word.size() - 2))) nodes.push_back(node);
      }
      if (nodes.size() == before) Fail("no id matches '{}'", word);
    }
    return nodes;
  }

  // A component that is not on the node itself is taken from below it, when that leaves no doubt.
  static void SetReference(const Value& value, Node* node) {
    if (!node || value.type().accepts(node)) return void(value.As<RefBase>() = RefBase(node));
    std::vector<Ref<Component>> fitting = node->GetAllInChildren<Component>(Include::Inactive);
    std::erase_if(fitting, [&](const Ref<Component>& component) { return !value.type().accepts(component.get()); });
    // Several candidates are acceptable when the first sits on the node itself, and that one is
    // taken. Two candidates that are both further down are ambiguous and fail.
    if (fitting.empty() || (fitting.size() > 1 && fitting[0]->node() != node)) {
      Fail("'{}' has no component for a {}", node->name, value.type().Name());
    }
    value.As<RefBase>() = fitting[0];
  }

  // Replaces the handlers already named, and splits the text at semicolons: "Door.Open;
  // Lamp.On(3)" gives two. A trailing semicolon is harmless, but an argument cannot contain one.
  void SetEvent(EventBase& event, std::string_view text) const {
    event.named_handlers.clear();
    while (!text.empty()) {
      const std::string_view call = text.substr(0, text.find(';'));
      text.remove_prefix(std::min(text.find_first_not_of(' ', call.size() + 1), text.size()));
      event.named_handlers.push_back(ReadHandler(call));
    }
  }

  NamedHandler ReadHandler(std::string_view call) const {
    NamedHandler handler;
    // The argument is cut off before the last dot is sought, so "Door.Open(0.5)" yields the
    // argument "0.5" and then splits into "Door" and "Open".
    if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
      handler.argument = call.substr(open + 1, call.size() - open - 2);
      call = call.substr(0, open);
    }
    const size_t dot = call.rfind('.');
    if (dot == call.npos) Fail("'{}' is not of the form Component.Handler", call);
    handler.name = call.substr(dot + 1);
    const std::string_view owner = call.substr(0, dot);
    // The first match wins, as a set target blocks later ones. An owner given by id is not checked
    // against a type name: a component found there need only declare the handler.
    const auto pick = [&](const std::vector<Ref<Component>>& components) {
      for (const Ref<Component>& component : components) {
        const ComponentType* type = component->type();
        if (handler.target || !type || !type->FindHandler(handler.name)) continue;
        if (owner.starts_with('#') || type->Is(owner)) handler.target = component;
      }
    };
    // Climbs from the node towards the root, so the nearest owner is preferred; the whole tree,
    // inactive nodes included, is searched after that fails.
    for (Node* node = owner.starts_with('#') ? Locate(owner) : &node_; node; node = node->raw_parent())
      pick(node->GetAll<Component>());
    if (!handler.target) pick(node_.Root()->GetAllInChildren<Component>(Include::Inactive));
    if (!handler.target) Fail("unknown handler '{}': no such component here declares it", call);
    return handler;
  }

  Node& node_;
  const Scope* scope_;
};

// The part before the last dot limits the search to components of that type, unless the setting
// already names its component. Components without the field are passed over, and it is an error if
// none has it.
void ApplyFieldSetting(Node& node, const Setting& setting) {
  std::string name = setting.attribute.name;
  std::string owner;
  if (const size_t dot = name.rfind('.'); dot != name.npos) {
    owner = name.substr(0, dot);
    name.erase(0, dot + 1);
  }
  const auto& components = node.raw_components();
  // Walks backwards, so when several components share a field name the last one on the node gets
  // the value.
  for (auto at = components.rbegin(); at != components.rend(); ++at) {
    Component& component = **at;
    if (setting.component ? &component != setting.component : !owner.empty() && !component.type()->Is(owner)) continue;
    // `enabled` needs a known component or a type prefix; on its own it is looked up as an
    // ordinary field.
    if (name == "enabled" && (setting.component || !owner.empty()))
      return component.SetEnabled(Parsed<bool>(setting.attribute.value));
    if (const Field* field = FindField(component.type()->record, name)) {
      return Binder(node, setting.scope).Set(component.FieldValue(*field), setting.attribute.value);
    }
  }
  Fail("unknown field: <{}> has nothing of that name", setting.tag->name);
}

// Hands `label.color` on to the inner node "label", where it is `color`.
void ForwardInnerSettings(Entry& entry, std::deque<Entry>& entries) {
  // Splits at the first dot, so `panel.label.color` arrives at "panel" as `label.color` and can be
  // forwarded again. A name that matches no inner id stays, and may still mean a component type
  // and its field.
  std::erase_if(entry.settings, [&](const Setting& setting) {
    const std::string& name = setting.attribute.name;
    const size_t dot = name.find('.');
    if (setting.component || dot == name.npos) return false;
    for (const Scope* scope : entry.inner_scopes) {
      Node* inner = FindId(scope, name.substr(0, dot), false);
      // Skipping the entry's own node also avoids appending to the very list that is being erased
      // from.
      if (!inner || inner == entry.node) continue;
      Setting forwarded = setting;
      forwarded.attribute.name.erase(0, dot + 1);
      // Requires an entry for each inner node. The setting goes to the end of the list, where it
      // overrides the inner node's own, and it keeps its scope, so ids in its value resolve as
      // they would have before forwarding.
      std::ranges::find(entries, inner, &Entry::node)->settings.push_back(std::move(forwarded));
      return true;
    }
    return false;
  });
}

// Looks at single references marked as required; lists of references are not checked. It must run
// after the node's settings and records, which may still bind them.
void CheckBound(const Entry& entry) {
  for (const auto& component : entry.node->raw_components()) {
    for (const Field& field : component->type()->record.fields) {
      if (field.type->kind != Kind::Reference || field.use != FieldUse::Required) continue;
      if (component->FieldValue(field).As<RefBase>()) continue;
      entry.tag->Fail(fmt::format("{}.{} is not bound and not OPTIONAL", component->type()->record.name, field.name));
    }
  }
}

}  // namespace

void LayoutDraft::Apply() {
  // An outer entry must come before the entries of its inner nodes: a forwarded `label.pos` that
  // arrived after the inner node's turn would miss ApplyNodeSettings.
  for (Entry& entry : entries) {
    ForwardInnerSettings(entry, entries);
    ApplyNodeSettings(entry);
  }
  // A separate pass, because fields may refer by path to nodes later in the list, whose names are
  // set in the first pass.
  for (const Entry& entry : entries) {
    for (const Setting& setting : entry.settings) {
      At(*setting.tag, setting.attribute.name, [&] { ApplyFieldSetting(*entry.node, setting); });
    }
    // Child tags follow the attributes, so they win where both set the same field.
    for (const Setting& setting : entry.records) {
      Binder(*entry.node, setting.scope)
          .SetChildren(*setting.tag, setting.component->type()->record,
                       [&](const Field& field) { return setting.component->FieldValue(field); });
    }
    CheckBound(entry);
  }
}

}  // namespace platform
