#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

// The training screens' list of the skill balls and spoits that a footballer can use, one button for each.
class SelectSkillBallWindow : public platform::Component {
 public:
  static constexpr std::string_view RESOURCE = "Common/SkillBall/Prefab/SelectSkillBallWindow";

  // Null while the window cannot be made.
  static Ref<SelectSkillBallWindow> Create();

  void Open();
  void AppendItem(int item_id);
  int ItemCount() const { return static_cast<int>(m_items.size()); }
  const std::vector<int>& Items() const { return m_items; }
  // The list says that no item can be used.
  void EmptyItems() { m_isEmpty = true; }
  bool IsEmpty() const { return m_isEmpty; }
  // Raises the close event with the window, which then goes.
  void Close();

  std::function<void(const Ref<SelectSkillBallWindow>& window)> OnCloseEvent;
  std::function<void(int item_id)> OnSelectEvent;

 private:
  std::vector<int> m_items;
  bool m_isEmpty = false;

  COMPONENT(SelectSkillBallWindow)
};
