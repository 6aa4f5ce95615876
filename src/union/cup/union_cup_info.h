#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "union/cup/union_cup_data_manager.h"

class LabelToggle;
namespace platform {
class PageView;
class Toggle;
}  // namespace platform

// The information pages of one union cup: its schedule and rules, the union prizes and the individual awards, each a
// web page under its own tab, loaded once. Its owner makes it from a template, calls Init and gets the callback back
// when the user leaves; the panel is kept and opened again with the pages of its first opening.
class UnionCupInfo : public platform::Component {
 public:
  enum class ButtonType { INVALID = -1, CUP_INFO = 0, UNION_REWARD = 1, INDIVISUAL_REWARD = 2, NUM = 3 };
  using CallBack = UnionCupDataManager::CallBackSceneChange;

  void OnWake() override;
  void OnStep() override;

  void Init(int scedule_id, CallBack call_back);
  // Closes the pages; only the first call acts.
  void Exit();
  void OnClickBackButton();
  void OnValueChangeCupInfo(bool value);
  void OnValueChangeUnionReward(bool value);
  void OnValueChangeIndivisualReward(bool value);
  void OnClick();

  // The address a tab's page is loaded from for this schedule, empty without a page.
  static std::string PageUrl(ButtonType tab, int scedule_id);
  ButtonType CurrentTab() const { return static_cast<ButtonType>(m_currentButton); }

 private:
  void changeTab(ButtonType tab, const Ref<platform::Text>& caption, bool value);
  void startWebView(ButtonType tab, const std::string& url);
  Ref<platform::PageView> view(int tab) const;
  // Something is laid over the panel that its page would cover.
  static bool isCovered();

  Ref<platform::Text> eTitleText, eCupInfoButtonText, eUnionRewardText, eIndivisualRewardText, eSubTitleText;
  // One page for each tab, laid on its frame: no margins to fit.
  std::vector<Ref<Node>> eWebViewPanels;
  std::vector<Ref<LabelToggle>> eLabelToggles;
  Ref<platform::Toggle> eToggle;
  int m_sceduleID = 0;
  CallBack m_callback;
  bool m_isExit = false;
  int m_currentButton = -1;
  int m_oldButton = -1;
  bool m_isWebviewClosed = false;
  bool m_opening = false;  // Init turns the first tab on: no tap.
  std::array<bool, 3> m_isLoadWebView{};

  COMPONENT(UnionCupInfo,
            OPTIONAL(eTitleText, eCupInfoButtonText, eUnionRewardText, eIndivisualRewardText, eSubTitleText,
                     eWebViewPanels, eLabelToggles, eToggle),
            HANDLERS(OnClickBackButton, OnValueChangeCupInfo, OnValueChangeUnionReward, OnValueChangeIndivisualReward,
                     OnClick))
};
