#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/forward.h"

class ButtonItem;
class ListShadowController;

// The horizontal list of the skill items that a footballer can use, one use button each with the count held. It only
// lists and reports: a press hands the item back through OnSelectEvent, and closing hands the window back.
class SelectSkillBallWindow : public platform::Component {
 public:
  static constexpr std::string_view TemplatePath = "Common/SkillBall/Prefab/SelectSkillBallWindow";

  using OnCloseHandler = platform::Event<Ref<SelectSkillBallWindow>>;
  using OnSelectHandler = platform::Event<Ref<SelectSkillBallWindow>, int>;

  // Null when the template is missing.
  static Ref<SelectSkillBallWindow> Create();

  int ItemCount() const { return static_cast<int>(m_ButtonItemList.size()); }
  void Open();
  // Raises the close event with the window, which then goes.
  void Close();
  void AppendItem(int item_id);
  void AppendItem(const std::vector<int>& item_ids);
  // Says that nothing can be used.
  void EmptyItems();
  const std::vector<Ref<ButtonItem>>& Buttons() const { return m_ButtonItemList; }

  OnCloseHandler OnCloseEvent;
  OnSelectHandler OnSelectEvent;

  // The back key closes the window as its close button does.
  void OnStep() override;
  void OnDestroy() override;

  Ref<Node> eButtonItemTemplate;
  Ref<Node> eItemRoot;
  Ref<platform::Text> eInfomationText;
  Ref<platform::ScrollView> eScrollArea;
  std::vector<Ref<Node>> eScrollArrows;
  Ref<ListShadowController> eShadowController;

 private:
  void createButtonItem(int item_id);
  void onButtonItemClick(const Ref<ButtonItem>& button);
  void onScrollUpdate();

  std::vector<Ref<ButtonItem>> m_ButtonItemList;
  Ref<Node> m_ScrollLayoutRect;

  COMPONENT(SelectSkillBallWindow, FIELDS(eButtonItemTemplate, eItemRoot),
            OPTIONAL(eInfomationText, eScrollArea, eScrollArrows, eShadowController), HANDLERS(Close))
};
