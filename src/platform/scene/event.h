#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/scene/ref.h"

namespace platform {

class Component;

// A handler that a layout names: `on-click="Shop.OnTab(2)"`. A copy of a tree points these at the copied components.
struct NamedHandler {
  Ref<Component> target;
  std::string name;
  std::optional<std::string> argument;  // Passed in place of the event's own first argument.
};

class EventBase {
 public:
  std::vector<NamedHandler> named_handlers;

 protected:
  void InvokeNamed(const std::any& argument) const;
};

// Calls its named handlers, then its listeners in the order they were added. An exception ends only the one that threw.
// A copy of a tree keeps the named handlers and not the listeners. Destroying the component drops both.
template <class... Args>
class Event : public EventBase {
 public:
  // Returns an id for Remove.
  int Add(std::function<void(Args...)> listener) {
    listeners_.emplace_back(++last_id_, std::move(listener));
    return last_id_;
  }
  void Remove(int id) {
    std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
  }
  void RemoveListeners() { listeners_.clear(); }
  bool empty() const { return listeners_.empty() && named_handlers.empty(); }

  void Invoke(Args... args) const {
    const auto listeners = listeners_;
    if (!named_handlers.empty()) InvokeNamed(First(args...));
    for (const auto& listener : listeners) Guard("an event listener", [&] { listener.second(args...); });
  }

 private:
  static std::any First() { return {}; }
  static std::any First(const auto& first, const auto&...) { return first; }

  std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
  int last_id_ = 0;
};

template <class... Args>
struct ValueTypeMaker<Event<Args...>> {
  static constexpr ValueType Make() {
    ValueType type{Kind::Event, &typeid(Event<Args...>), sizeof(Event<Args...>)};
    type.copy = [](void* to, const void* from) {
      static_cast<EventBase*>(to)->named_handlers = static_cast<const EventBase*>(from)->named_handlers;
    };
    type.reset = [](void* data, size_t) { *static_cast<Event<Args...>*>(data) = {}; };
    return type;
  }
};

}  // namespace platform
