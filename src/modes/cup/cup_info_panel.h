#pragma once

#include <array>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class LabelToggle;
struct WebViewUrlData;
namespace platform {
class Camera;
class PageView;
class Toggle;
}  // namespace platform

// The detail page of one cup: its main award drawn here, and its schedule, award list and campaign as web pages, one
// kept view for each tab.
class CupInfoPanel : public platform::Component {
 public:
  MEMBER_ENUM(TEXT, AWARD_TITLE, AWARD_NAME, AWARD_ITEM, AWARD_AWARD, WEBVIEW_TITLE);
  MEMBER_ENUM(AWARD_CHILD, PLAYER_IMAGE, ITEM_IMAGE, NATIONALITY, POSITION_IMAGE, RARE_STAR, SPECIALITY, NAME_TEXT,
              ITEM_TEXT, AWARD_TEXT);
  MEMBER_ENUM(INFO_BTN, MAIN_AWARD, SCHEDULE, AWARD_LIST, CAMPAIGN, MAX);

  // One tab's web view and the address last loaded into it.
  struct InfoWebObj {
    Ref<Node> web_obj;
    std::string url;

    RECORD(InfoWebObj, OPTIONAL(web_obj))
  };

  void OnWake() override { initText(); }
  // A page lies over the game: it is hidden while the footer's menu, the chat, the shop list or the age check covers
  // the panel, and comes back after.
  void OnStep() override;
  static bool IsCovered();

  void SetInfo(CUP_TYPE cup_type, int cup_id, const Ref<platform::Camera>& camera);
  bool CompareCupTypeAndScheduleId(CUP_TYPE cup_type, int schedule_id) const {
    return m_cupType == cup_type && m_cupScheduleId == schedule_id;
  }
  // `is_force_proc` switches back to the award tab, as when a kept panel is shown again.
  void ClickInfoToggleButtonAward(bool is_force_proc);
  void ClickInfoToggleButtonCupSchedule() { clickWebTab(INFO_BTN::SCHEDULE); }
  void ClickInfoToggleButtonAwardList() { clickWebTab(INFO_BTN::AWARD_LIST); }
  void ClickInfoToggleButtonCampaign() { clickWebTab(INFO_BTN::CAMPAIGN); }
  // The tabs' toggles, which raise both their turning on and their turning off.
  void OnTabAward(bool) { ClickInfoToggleButtonAward(false); }
  void OnTabSchedule(bool) { ClickInfoToggleButtonCupSchedule(); }
  void OnTabAwardList(bool) { ClickInfoToggleButtonAwardList(); }
  void OnTabCampaign(bool) { ClickInfoToggleButtonCampaign(); }
  // Hides every page, as when something covers the panel; ReopenWebView brings the open tab's page back.
  void CloseInfoWebviewAll();
  void ReopenWebView();
  bool IsOpenWebView() const { return m_isOpenWebView; }
  INFO_BTN CurrentTab() const { return m_currentBtnType; }
  // The address of a web tab's page for this cup, empty without a page; as setInfoWebView loads it.
  std::string PageUrl(INFO_BTN tab) const;

  std::vector<Ref<platform::Text>> e_TextObjAll;
  std::vector<Ref<Node>> e_AwardChild;
  Ref<Node> e_MenuWindow, e_AwardWindow, e_TitleBase, e_WebviewWindow;
  std::vector<Ref<LabelToggle>> e_ToggleLabels;
  std::vector<InfoWebObj> e_InfoWebViewObjects = std::vector<InfoWebObj>(4);
  Ref<platform::Toggle> e_ButtonMainAward, e_ButtonCupSchedule, e_ButtonAwardList, e_ButtonCampaign;

 private:
  void initText();
  void clickWebTab(INFO_BTN tab);
  void setInfoWebView(const std::shared_ptr<WebViewUrlData>& url_row);
  void updateLabels();
  void setAward(const std::string& cup_award_items);
  Ref<platform::PageView> webView(INFO_BTN tab) const;
  Ref<platform::Toggle> toggleOf(INFO_BTN tab) const;
  // The grade group and phase that a normal cup's pages are asked for.
  std::pair<int, int> pageGradeAndPhase() const;
  std::string urlFor(const WebViewUrlData& row) const;

  CUP_TYPE m_cupType = CUP_TYPE::INVALID;
  int m_cupScheduleId = -1;
  INFO_BTN m_currentBtnType = INFO_BTN::MAIN_AWARD;
  std::array<bool, 4> m_isInfoWebObjInit{};
  bool m_isOpenWebView = false;

  COMPONENT(CupInfoPanel,
            OPTIONAL(e_TextObjAll, e_AwardChild, e_MenuWindow, e_AwardWindow, e_TitleBase, e_WebviewWindow,
                     e_ToggleLabels, e_InfoWebViewObjects, e_ButtonMainAward, e_ButtonCupSchedule, e_ButtonAwardList,
                     e_ButtonCampaign),
            HANDLERS(OnTabAward, OnTabSchedule, OnTabAwardList, OnTabCampaign))
};
