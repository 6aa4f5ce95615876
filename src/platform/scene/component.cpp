/*
 * Holds the table of component classes and the parts of Component that depend on it: type lookup,
 * field access and calling handlers by name. Classes enter the table from static initialisers, and
 * their fields and handlers are described only when a type is first looked up. A named call finds
 * its handler through that description and converts the argument to the handler's parameter.
 * Enabling, removal and tasks are passed on to Lifecycle.
 */
#include "platform/scene/component.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/scene/lifecycle.h"

namespace platform {
namespace {

// The table is made on first use: at registration the statics that a constructor reads may not exist yet.
struct Registration {
  ComponentType type;
  // Null once the description has run.
  void (*describe)(Component&, ComponentDescriber&);

  const ComponentType* Described() {
    if (describe) {
      // Describing needs a real object, since field offsets are measured on it. The function
      // pointer is cleared before the call, so a lookup of the same type during its description
      // does not start another.
      const std::shared_ptr<Component> instance = type.create();
      ComponentDescriber describer(type, *instance);
      std::exchange(describe, nullptr)(*instance, describer);
    }
    return &type;
  }
};

// `by_id` points into `by_name`, which works because a std::map does not move its entries when
// others are added.
struct Registry {
  std::map<std::string, Registration, std::less<>> by_name;
  std::unordered_map<std::type_index, Registration*> by_id;
};

Registry& TheRegistry() {
  static auto* registry = new Registry;
  return *registry;
}

// An any_cast matches the exact type only, so a double or a long, for example, has no text here.
std::optional<std::string> AsText(const std::any& argument) {
  if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
  if (const auto* text = std::any_cast<const char*>(&argument)) return *text;
  if (const auto* number = std::any_cast<int>(&argument)) return std::to_string(*number);
  if (const auto* number = std::any_cast<float>(&argument)) return fmt::to_string(*number);
  if (const auto* flag = std::any_cast<bool>(&argument)) return *flag ? "1" : "0";
  return std::nullopt;
}

}  // namespace

bool RegisterComponent(const char* name, const std::type_info& id, std::shared_ptr<Component> (*create)(),
                       void (*describe)(Component&, ComponentDescriber&)) {
  std::string dotted = name;
  // "::platform::ui::Button" loses its leading colons, becomes "platform.ui.Button" and is stored
  // as "ui.Button".
  for (size_t at; (at = dotted.find("::")) != dotted.npos;) dotted.replace(at, 2, at == 0 ? "" : ".");
  if (dotted.starts_with("platform.")) dotted.erase(0, dotted.find('.') + 1);
  // Two namespaces may each register a class by its short name; the later one then goes by its full name.
  if (TheRegistry().by_name.contains(dotted) && name != TypeName(id)) {
    // The second call passes the full name, so the test above fails there and the recursion ends.
    return RegisterComponent(TypeName(id).c_str(), id, create, describe);
  }
  const auto [entry, added] = TheRegistry().by_name.emplace(dotted, Registration{{{dotted}, {}, create}, describe});
  if (!added) LogError("two components are registered as " + dotted);
  TheRegistry().by_id[id] = &entry->second;
  return added;
}

// The first lookup of a type also describes it. Entries are never removed, so the pointer stays
// valid.
const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = TheRegistry().by_name.find(name);
  return found == TheRegistry().by_name.end() ? nullptr : found->second.Described();
}

bool ComponentType::Is(std::string_view name) const {
  return record.name == name || std::ranges::count(record.lineage, name);
}

// From the back, so that a class's own handler hides that of its base.
Handler ComponentType::FindHandler(std::string_view name) const {
  const auto found =
      std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& entry) { return entry.first == name; });
  return found == handlers.rend() ? nullptr : found->second;
}

void ComponentDescriber::Handle(std::string_view names, std::initializer_list<Handler> handlers) {
  const Handler* handler = handlers.begin();
  // Names and handlers pair up by position, so both lists must have the same length and order, as
  // the HANDLERS macro makes them.
  for (const std::string_view name : SplitNames(names)) type_.handlers.emplace_back(name, *handler++);
}

void ConvertArgument(const std::any& argument, Value into) {
  if (const auto* node = std::any_cast<Ref<Node>>(&argument); node && *node && into.kind() == Kind::Reference) {
    // A node given where a component is wanted stands for its first component of a fitting type.
    // Without one, the argument ends at the throw below.
    for (const auto& component : (*node)->raw_components()) {
      if (into.type().accepts(component.get())) return void(into.As<RefBase>() = RefBase(component.get()));
    }
  }
  // Text is the common form between types: an int 2 becomes "2", which a float or string parameter
  // can parse. An empty argument passes both tests and leaves `into` as it was.
  if (const auto text = AsText(argument)) return into.Parse(*text);
  if (argument.has_value()) {
    throw std::runtime_error("a handler that takes " + into.type().Name() + " was given " + TypeName(argument.type()));
  }
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  // The flag is set before Lifecycle looks at it. Before waking, or when nothing changes, only the
  // flag is stored.
  if (std::exchange(enabled_, enabled) != enabled && woken_) Lifecycle::Refresh(*this);
}

void Component::Remove() { Lifecycle::DestroyLater(RefBase(this), 0); }
void Component::RemoveNow() { Lifecycle::DestroyNow(*this); }

TaskHandle Component::StartTask(Task task) {
  // `enabled_` is not tested, so a disabled component can start tasks. One that is being destroyed
  // cannot, and gets an empty handle.
  if (node_ && node_->IsActiveInTree() && !dying_) return Lifecycle::StartTask(*this, std::move(task));
  LogWarning("a task of " + TypeName(typeid(*this)) + " was not started: its node is not active");
  return {};
}

void Component::StopAllTasks() {
  // The list is emptied first, so that the loop does not depend on `tasks_` while tasks are
  // stopped.
  for (const TaskHandle& task : std::exchange(tasks_, {})) task.Stop();
}

const ComponentType* Component::type() const {
  if (type_) return type_;
  // typeid sees the most derived class only after construction. A call from a base constructor
  // would look up, and could cache, the base's type.
  const auto found = TheRegistry().by_id.find(typeid(*this));
  return type_ = found == TheRegistry().by_id.end() ? nullptr : found->second->Described();
}

// The offset counts from the Component base, so the field must come from this component's own
// type.
Value Component::FieldValue(const Field& field) { return {*field.type, reinterpret_cast<char*>(this) + field.offset}; }

bool Component::Call(std::string_view handler, const std::any& argument) {
  const Handler call = type() ? type()->FindHandler(handler) : nullptr;
  if (call) Guard(type()->record.name + "." + std::string(handler), [&] { call(*this, argument); });
  // Tells only that a handler was found, not how its call went. Only the local is read, as the
  // handler may have removed this component.
  return call != nullptr;
}

}  // namespace platform
