#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/fields.h"
#include "platform/scene/node.h"
#include "platform/scene/task.h"

// A component that layouts name, or whose fields a copy must keep, ends its class with
//
//   COMPONENT(GaugePopup, FIELDS(e_Points), OPTIONAL(e_Icon), HANDLERS(OnClickClose))
//
// and has `REGISTER_COMPONENT(GaugePopup);` in its .cpp file, where the types of those fields must be complete.
// Layouts can set FIELDS and OPTIONAL, and must bind every Ref in FIELDS; DERIVED is only copied. HANDLERS are what
// controls, animation events and messages can call by name: not overloaded, with no parameter or one.
// The lists of base classes are inherited. A base that only hands its lists down needs no REGISTER_COMPONENT.
#define COMPONENT(Type, ...) PLATFORM_DESCRIBE(Type, __VA_ARGS__)
#define HANDLERS(...) describer.Handle(#__VA_ARGS__, {PLATFORM_EXPAND(PLATFORM_EACH_HANDLER(__VA_ARGS__))})

// Layouts use the name as it is written here, with "." for "::".
#define REGISTER_COMPONENT(...)                                      \
  static const bool PLATFORM_JOIN(component_registered_, __LINE__) = \
      ::platform::RegisterComponent<__VA_ARGS__>(#__VA_ARGS__)

#define PLATFORM_JOIN(a, b) PLATFORM_JOIN_NOW(a, b)
#define PLATFORM_JOIN_NOW(a, b) a##b
#define PLATFORM_PARENS ()
#define PLATFORM_EACH_HANDLER(name, ...) \
  &::platform::CallHandler<&Self::name> __VA_OPT__(, PLATFORM_EACH_AGAIN PLATFORM_PARENS(__VA_ARGS__))
#define PLATFORM_EACH_AGAIN() PLATFORM_EACH_HANDLER
#define PLATFORM_EXPAND(...) PLATFORM_EXPAND_9(PLATFORM_EXPAND_9(PLATFORM_EXPAND_9(PLATFORM_EXPAND_9(__VA_ARGS__))))
#define PLATFORM_EXPAND_9(...) PLATFORM_EXPAND_3(PLATFORM_EXPAND_3(PLATFORM_EXPAND_3(__VA_ARGS__)))
#define PLATFORM_EXPAND_3(...) PLATFORM_EXPAND_1(PLATFORM_EXPAND_1(PLATFORM_EXPAND_1(__VA_ARGS__)))
#define PLATFORM_EXPAND_1(...) __VA_ARGS__

namespace platform {

struct ComponentType;

// Behaviour attached to a node. The constructor must do nothing but set fields.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  // Empty once this component is destroyed.
  Ref<Node> node() const { return node_; }
  Node* raw_node() const { return node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active node: between OnEnable and OnDisable.
  bool IsLive() const { return live_; }
  bool HasWoken() const { return woken_; }
  // Removes this component only: at the end of the frame, or now. `node()->Destroy()` removes the node.
  void Remove();
  void RemoveNow();

  // Runs at once up to its first wait. It ends when the node is deactivated or this component is destroyed; disabling
  // the component does not end it. On an inactive node nothing is started and a warning is logged.
  TaskHandle StartTask(Task task);
  void StopAllTasks();

  template <class T>
  Ref<T> Get() const {
    return node()->Get<T>();
  }

  // Null for a class without REGISTER_COMPONENT; such a component is left out of copies.
  const ComponentType* type() const;
  Value FieldValue(const Field& field);
  // Calls a declared handler. Text, numbers and booleans convert to its parameter. False when there is no such handler.
  bool Call(std::string_view handler, const std::any& argument = {});

  // Wake: once, when the node is first active, also for a disabled component. Start: once, before the first step.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnStep() {}
  virtual void OnAnimate() {}  // For the engine's animators and tweens: after steps and tasks, before late steps.
  virtual void OnLateStep() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only after OnWake. The node can still be reached.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  // These reach woken components only, and must not add or remove nodes or components.
  virtual void OnRectChanged() {}      // The size or the pivot.
  virtual void OnParentChanged() {}    // Of the node or of an ancestor.
  virtual void OnChildrenChanged() {}  // One was added, removed, moved, or switched on or off.
  // An animation wrote to a declared field.
  virtual void OnFieldsChanged() {}
  // On a fresh copy, before it wakes: for state that is no declared field.
  virtual void OnCopiedFrom(const Component& /*source*/) {}

 protected:
  // For a callback that leaves the current call: it keeps this component's memory alive, so it is safe to run after the
  // component has been destroyed. `Bind(&TopScene::OnBadge)` or `Bind([this] { ... })`.
  template <class F>
  auto Bind(F callback) {
    return Bound<F>{shared_from_this(), std::move(callback)};
  }
  template <class C, class R, class... Args>
  auto Bind(R (C::*method)(Args...)) {
    return BoundMethod<C, R, Args...>{shared_from_this(), static_cast<C*>(this), method};
  }

 private:
  friend class Lifecycle;
  friend class Node;

  template <class F>
  struct Bound : F {
    Bound(std::shared_ptr<Object> owner, F callback) : F(std::move(callback)), owner(std::move(owner)) {}
    std::shared_ptr<Object> owner;
  };
  template <class C, class R, class... Args>
  struct BoundMethod {
    R operator()(Args... args) const { return (self->*method)(std::forward<Args>(args)...); }
    std::shared_ptr<Object> owner;
    C* self;
    R (C::*method)(Args...);
  };

  Node* node_ = nullptr;
  mutable const ComponentType* type_ = nullptr;
  std::vector<TaskHandle> tasks_;
  int live_slot_ = -1;
  bool enabled_ = true;
  bool woken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool dying_ = false;
};

using Handler = void (*)(Component&, const std::any& argument);

struct ComponentType {
  RecordType record;  // Offsets count from the Component base.
  std::vector<std::pair<std::string, Handler>> handlers;
  std::shared_ptr<Component> (*create)() = nullptr;

  // Whether that is the name of this class or of a base.
  bool Is(std::string_view name) const;
  Handler FindHandler(std::string_view name) const;
  static const ComponentType* Find(std::string_view name);
};

class ComponentDescriber : public FieldDescriber {
 public:
  ComponentDescriber(ComponentType& type, const Component& instance)
      : FieldDescriber(type.record, &instance), type_(type) {}
  void Handle(std::string_view names, std::initializer_list<Handler> handlers);

 private:
  ComponentType& type_;
};

// Throws when the argument cannot be made into that type.
void ConvertArgument(const std::any& argument, Value into);

template <class C, class R>
void CallMethod(R (C::*method)(), Component& component, const std::any&) {
  (static_cast<C&>(component).*method)();
}

template <class C, class R, class A>
void CallMethod(R (C::*method)(A), Component& component, const std::any& argument) {
  using Parameter = std::remove_cvref_t<A>;
  Parameter value{};
  if (const auto* exact = std::any_cast<Parameter>(&argument)) {
    value = *exact;
  } else if constexpr (std::is_scalar_v<Parameter> || std::is_same_v<Parameter, std::string> ||
                       std::is_base_of_v<RefBase, Parameter>) {
    ConvertArgument(argument, ValueOf(value));
  }
  (static_cast<C&>(component).*method)(value);
}

template <auto Method>
void CallHandler(Component& component, const std::any& argument) {
  CallMethod(Method, component, argument);
}

bool RegisterComponent(const char* name, const std::type_info& id, std::shared_ptr<Component> (*create)(),
                       void (*describe)(Component&, ComponentDescriber&));

template <class T>
bool RegisterComponent(const char* name) {
  if constexpr (std::is_abstract_v<T>) {
    return false;
  } else {
    return RegisterComponent(
        name, typeid(T), [] { return std::shared_ptr<Component>(static_cast<Component*>(new T)); },
        []([[maybe_unused]] Component& instance, [[maybe_unused]] ComponentDescriber& describer) {
          if constexpr (Described<T>) static_cast<T&>(instance).DescribeFields(describer);
        });
  }
}

}  // namespace platform
