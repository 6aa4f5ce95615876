#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/base/fields.h"

namespace platform {

struct RefAnchor;

// What nodes and components have in common. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // True once destruction has taken effect. Its memory lives on while a callback or a task needs it.
  bool IsDestroyed() const;

 protected:
  void MarkDestroyed();

 private:
  friend class RefBase;
  RefAnchor* anchor_;
};

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* object);
  RefBase(const RefBase& other);
  RefBase& operator=(const RefBase& other);
  ~RefBase();

  // Null when nothing was referred to, or it has been destroyed.
  Object* object() const;
  explicit operator bool() const { return object() != nullptr; }
  // All references to nothing, or to destroyed objects, are equal.
  bool operator==(const RefBase& other) const { return object() == other.object(); }
  bool operator==(const Object* other) const { return object() == other; }

 protected:
  Object& Follow(const char* what) const;

 private:
  RefAnchor* anchor_ = nullptr;
};

// The only way to keep a node or a component. It is weak: it tests false once its target is destroyed, and throws when
// followed then. T may be only declared until the reference is followed.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : RefBase(object) {}
  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : RefBase(other) {}

  T* operator->() const { return &static_cast<T&>(Follow(typeid(Ref).name())); }
  T& operator*() const { return *operator->(); }
  // For the length of one call. Null when there is no target.
  T* get() const { return static_cast<T*>(object()); }
  // Empty when the target is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(object());
  }
};

template <class T>
struct ValueTypeMaker<Ref<T>> {
  static constexpr ValueType Make() {
    ValueType type = BasicValueType<Ref<T>>(Kind::Reference);
    type.accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
    return type;
  }
};

}  // namespace platform

using platform::Ref;
