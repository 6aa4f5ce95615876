#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct UserCareerRaidResult;
class RaidBattleLogWindow;
namespace Network {
class Message;
}

// One raid boss of the log: his club, and the wins, draws and defeats against him. A tap opens his prizes' page.
class RaidInfoPanel : public platform::Component {
 public:
  void SetInfo(const std::shared_ptr<UserCareerRaidResult>& raid_result);
  void OnButtonClick();

 private:
  Ref<RaidBattleLogWindow> m_raidBattleLogWindow;
  int m_careerRaidId = 0;
  Ref<platform::Text> e_TextName, e_TextWinValue, e_TextDrawValue, e_TextLoseValue;

  COMPONENT(RaidInfoPanel, OPTIONAL(e_TextName, e_TextWinValue, e_TextDrawValue, e_TextLoseValue),
            HANDLERS(OnButtonClick))
};

// The raid bosses that the user has met, of an area, a league or all, a page of rows at a time. It is shown and
// hidden in place by the screen that holds it.
class RaidBattleLogWindow : public platform::Component {
 public:
  MEMBER_ENUM(State, NONE, GET_USER_CAREER_RAID_RESULTS_START, GET_USER_CAREER_RAID_RESULTS_WAIT);
  static constexpr const char* PANEL_CLONE_NAME = "RaidInfoPanel(Clone)";

  void SetTextTitle(const std::string& text);
  void SetTextSubTitle(const std::string& text);
  // Opens on the first page; a filter without a value is not asked for.
  void OpenWindow(std::optional<int> careerAreaId, std::optional<int> careerLeagueId);
  void CloseWindow();
  void setEnableScroll(bool enable);

  void OnClickPageNextBtn();
  void OnClickPagePrevBtn();
  void OnClickCloseBtn();

  // The number of pages: at least one.
  int getNumPage() const;
  int getOnePagePanelMax() const;
  int CurrentPage() const { return m_currentPage; }
  State state() const { return m_state; }
  const std::vector<Ref<RaidInfoPanel>>& Panels() const { return m_raidInfoPanelList; }

  void OnEnable() override;
  void OnStep() override;

 private:
  void sendPageRequest();
  bool callbackMessageGetUserCareerRaidResults(Network::Message& message);
  void updateRaidInfoPanelList();
  void updatePage();

  Ref<Node> e_ObjRaidInfoPanel, e_ObjScrollArea;
  Ref<platform::GridLayout> e_LayoutScrollArea;
  Ref<Node> e_RectTransScrollArea, e_RectTransScrollMask;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<Node> e_ObjPrevPageBtn, e_ObjNextPageBtn, e_ObjScrollBar;
  Ref<platform::Text> e_TextTitle, e_TextSubTitleName, e_TextSubTitleWin, e_TextSubTitleDraw, e_TextSubTitleLose;
  Ref<platform::Text> e_TextPageNow, e_TextPageSlash, e_TextPageMax, e_TextEmptyMsg;
  Ref<Node> e_Camera;

  std::vector<Ref<RaidInfoPanel>> m_raidInfoPanelList;
  std::vector<std::shared_ptr<UserCareerRaidResult>> m_dispRaidInfoList;
  int m_currentPage = 1;
  int m_raidInfoTotalNum = 0;
  State m_state = State::NONE;
  std::optional<int> m_careerAreaId, m_careerLeagueId;

  COMPONENT(RaidBattleLogWindow,
            FIELDS(e_ObjRaidInfoPanel, e_ObjScrollArea, e_LayoutScrollArea, e_RectTransScrollArea,
                   e_RectTransScrollMask, e_ScrollRect),
            OPTIONAL(e_ObjPrevPageBtn, e_ObjNextPageBtn, e_ObjScrollBar, e_TextTitle, e_TextSubTitleName,
                     e_TextSubTitleWin, e_TextSubTitleDraw, e_TextSubTitleLose, e_TextPageNow, e_TextPageSlash,
                     e_TextPageMax, e_TextEmptyMsg, e_Camera),
            HANDLERS(OnClickPageNextBtn, OnClickPagePrevBtn, OnClickCloseBtn))
};
