#pragma once

#include <vector>

#include "core/singleton.h"

// The stack of nodes that want the back key. Only the top one gets it.
class BackButtonManager : public KeloSingletonBehaviour<BackButtonManager> {
 public:
  static constexpr size_t OBJECT_LIST_NUM = 10;

  // False when the stack is full or holds it already. A parked node goes on top of the next one that is added.
  bool AddList(const Ref<Node>& object, bool park = false);
  void DeleteList(const Ref<Node>& object);
  void RefreshBackButton();
  int GetActiveObjectCount() const;
  bool IsRegisterObject(const Ref<Node>& object) const;

  // Cleared when a menu scene re-enters itself, so that it does not jump to the top of the stack.
  bool mIsAddBackButton = true;

 private:
  std::vector<Ref<Node>> m_objectList;
  Ref<Node> m_oldObj;
};
