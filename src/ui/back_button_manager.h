#pragma once

#include <functional>
#include <vector>

#include "core/singleton.h"

// The stack of nodes that want the back key. Only the top one gets it.
class BackButtonManager : public KeloSingletonBehaviour<BackButtonManager> {
 public:
  using Callback = std::function<void()>;
  static constexpr size_t OBJECT_LIST_NUM = 10;

  // False when the stack is full or holds it already. A parked node goes on top of the next one that is added.
  bool AddList(const Ref<Node>& object, bool park = false);
  void DeleteList(const Ref<Node>& object);
  void RefreshBackButton();
  int GetActiveObjectCount() const;
  bool IsRegisterObject(const Ref<Node>& object) const;

  // True once for each press, and once for a press kept while a request held the screen.
  bool IsBackKey(const Ref<Node>& object);
  // During a fade, a request and the loading overlay the key is refused, but for a dialog over that overlay.
  static bool RefusesKey();
  // To be called every frame. The key is refused during a fade, a request and the loading overlay. A press refused by
  // a request or the overlay is kept for what had the key then, and answered once they are gone if it still has it:
  // a second back key, pressed while the first one's screen still waited for the server, is not lost. One pressed
  // during a fade, as the screen changes, is lost.
  void BackButtonProc(const Ref<Node>& object, const Callback& callback);
  // For menu screens: the key acts as the header's return button.
  void BackButtonProc(const Ref<Node>& object);

  // Cleared while a menu scene enters itself again, so that it keeps its place on the stack.
  bool mIsAddBackButton = true;

 private:
  // Keeps a press that a request or the overlay refused, for the object that had the key then.
  void KeepRefusedPress();
  // Whether the object that has the key is a dialog, which the loading overlay does not hold back.
  static bool DialogOverLoading();

  std::vector<Ref<Node>> m_objectList;
  Ref<Node> m_oldObj;
  int64_t m_deliveredFrame = -1;
  Ref<Node> m_keptFor;
  int64_t m_keptFrame = -1;
};
