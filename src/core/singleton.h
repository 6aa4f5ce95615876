#pragma once

#include <string>
#include <typeinfo>

#include "platform/scene/component.h"
#include "platform/scene/world.h"

// A plain object made on first use. Safe on any thread.
template <class T>
class Singleton {
 public:
  static T* Instance() {
    static T s_instance;
    return &s_instance;
  }
};

// A component on a node of its own that survives scene changes. A subclass that overrides OnWake calls this one first.
template <class T>
class SingletonBehaviour : public platform::Component {
 public:
  static Ref<T> Instance() {
    CreateInstance();
    return s_instance;
  }

  // Tells without creating one.
  static bool IsInstance() { return static_cast<bool>(s_instance); }

  static void CreateInstance() {
    if (s_instance) return;
    s_instanceObject = Node::Create(platform::TypeName(typeid(T)));
    s_instance = s_instanceObject->Add<T>();
  }

  void OnWake() override {
    if (s_instance) {
      node()->Destroy();
    } else {
      node()->KeepAcrossScenes();
    }
  }

 protected:
  static inline Ref<T> s_instance;
  static inline Ref<Node> s_instanceObject;
};

// The root of everything that outlives scene changes.
class CommonObject : public SingletonBehaviour<CommonObject> {
 public:
  static void Attach(const Ref<Node>& object) { object->SetParent(Instance()->node()); }
};

// A SingletonBehaviour that hangs under the common root.
template <class T>
class KeloSingletonBehaviour : public SingletonBehaviour<T> {
 public:
  static Ref<T> Instance() {
    CreateInstance();
    return SingletonBehaviour<T>::s_instance;
  }

  static void CreateInstance() {
    if (SingletonBehaviour<T>::s_instance) return;
    SingletonBehaviour<T>::CreateInstance();
    CommonObject::Attach(SingletonBehaviour<T>::s_instanceObject);
  }
};

namespace Sys {

// A component that a layout places. It registers when it wakes; a latecomer loses its node.
template <class T>
class Singleton : public platform::Component {
 public:
  // Empty until one has woken.
  static Ref<T> Instance() { return s_instance; }

  void OnWake() override {
    if (s_instance) {
      const auto keep_alive = shared_from_this();
      node()->DestroyNow();
      return;
    }
    s_instance = static_cast<T*>(this);
    if (IsDontDestroy) {
      node()->SetParent(nullptr);
      node()->KeepAcrossScenes();
    }
    Constructor();
  }

  bool IsDontDestroy = false;

 protected:
  virtual void Constructor() {}

 private:
  static inline Ref<T> s_instance;

  COMPONENT(Singleton, FIELDS(IsDontDestroy))
};

}  // namespace Sys
