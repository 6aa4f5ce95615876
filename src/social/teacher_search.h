// A disciple without a teacher looks for one: by nationality, home town, club name, among its friends or in its
// union. While it waits to study again it may not search, and sees how long it still waits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace Network {
class Message;
}
class CampaignTelopScroll;
class Dialog;
class InviteScene;
struct SearchTopClass;
struct TeacherCandidates;

class TeacherSearch : public platform::Component {
 public:
  static constexpr float WAIT_TIME = 1.0f;

  void OnStart() override;
  void OnStep() override;

  void Init();
  bool IsInit() const { return m_isInit; }
  // Has the scene fade over to the window of the new teacher.
  void ChangeWindow();

  Ref<InviteScene> e_InviteScene;
  Ref<CampaignTelopScroll> e_CampaignTelopScroll;
  Ref<platform::Text> e_TitleText, e_PlayerSearchText, e_SearchText, e_SearchNum, e_NonListText;
  Ref<platform::ScrollView> e_ScrollRect;
  Ref<Node> e_ContentRectTransform, e_ScrollBar;
  // The candidate's row.
  Ref<Node> e_PanelTemplate;

 private:
  void OnButtonClickSearch();
  bool callbackMessage(Network::Message& message);
  void procSearchDialog();
  void procLimitDialog();
  SearchTopClass getSearchData() const;
  void OnSearchAnswer(Ref<Dialog> dialog, int result);
  void updateLimitTimeText();
  bool isWaiting();
  void setParam();
  void setPlayerSearchResult(const std::string& label, int count);
  void Reset();

  std::vector<Ref<Node>> m_objectList;
  bool m_isInit = false;
  int m_searchType = -1;
  std::string m_playerSearch;
  int m_searchNum = 0;
  bool m_isLimitTime = false;
  float m_waitTime = 0;
  std::shared_ptr<std::vector<std::shared_ptr<TeacherCandidates>>> m_TeacherCandidates;

  COMPONENT(TeacherSearch,
            FIELDS(e_InviteScene, e_TitleText, e_PlayerSearchText, e_SearchText, e_SearchNum, e_NonListText,
                   e_ScrollRect, e_ContentRectTransform, e_PanelTemplate),
            OPTIONAL(e_CampaignTelopScroll, e_ScrollBar), HANDLERS(OnButtonClickSearch))
};
