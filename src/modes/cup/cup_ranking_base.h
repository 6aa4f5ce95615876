#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct CupRanking;
struct CupResult;
struct CupStats;
struct UserData;
namespace Network {
class Message;
}

// One row of a cup ranking, or the fixed panel of the user's own.
class CupRankingPanel : public platform::Component {
 public:
  // Nothing for no row. A row without its club shows an empty name.
  void Generate(const std::shared_ptr<CupRanking>& info);
  // The user's own figures; all six at 0 is a row without a place, shown in hyphens.
  void Generate(const std::shared_ptr<UserData>& user_data, int rank, int win, int draw, int lose, int score,
                int points);

 private:
  void showPlace(int rank);

  Ref<Node> e_RankingIcon;
  Ref<platform::Text> e_Text_Rank, e_Text_UserName, e_Text_Win, e_Text_Draw, e_Text_Lose, e_Text_Score, e_Text_Pts;
  Ref<Node> e_Emblem, e_Nationality;

  COMPONENT(CupRankingPanel, OPTIONAL(e_RankingIcon, e_Text_Rank, e_Text_UserName, e_Text_Win, e_Text_Draw, e_Text_Lose,
                                      e_Text_Score, e_Text_Pts, e_Emblem, e_Nationality))
};

// A page of a cup phase's ranking: the situation, the rows with the lines where places go on, up or down, the user's
// own row fixed below, paging on a final phase, the switch between the plain and the own view, and the way to the
// matches of the phase.
class CupRankingBase : public platform::Component {
 public:
  MEMBER_ENUM(STATE, IDLE, INIT, MAIN, CONNECT, NEXT_MATCH_LIST, NUM);

  static constexpr const char* USER_PANEL = "Scene/Cup/Prefab/NowRankingUserPanel";
  static constexpr const char* OTHER_PANEL = "Scene/Cup/Prefab/NowRankingPanel";
  static constexpr const char* BORDERLINE = "Scene/Cup/Prefab/RankingBorderLine";
  static constexpr int NEAR_CUP_MATCH_LIST = 2;
  static constexpr int NEAR_CHALLENGE_MATCH_LIST = 7;

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void OnQuit() override;

  void Setup(const std::shared_ptr<CupResult>& result,
             const std::optional<std::vector<std::shared_ptr<CupRanking>>>& ranking, int ranking_total_page, int page,
             int is_own_rank, int panel_id);
  void init() { generate(); }
  void Disable();
  void destroy();
  void SetState(STATE state) { m_state = state; }
  STATE GetState() const { return m_state; }
  bool IsNextMatchList() const { return m_state == STATE::NEXT_MATCH_LIST; }
  const std::vector<std::shared_ptr<CupStats>>& GetCupStats() const { return m_cupStats; }
  const std::string& CupName() const { return m_cupName; }

  void ClickMatchListButton();
  void ClickViewChangeButton();
  void ClickArrowLeftButton();
  void ClickArrowRightButton();
  bool callbackGetUserCupStats(Network::Message& message);
  bool callbackGetCupRankUsers(Network::Message& message);

 private:
  void generate();
  void addLine(const std::string& text, bool red);
  void fillOwnFromResult();
  platform::Task setupScroll();
  void sendRankUsers(int page, bool own_rank);

  Ref<platform::ScrollBar> e_scrollBarObj;
  Ref<platform::Text> eTitleText, ePageText01;
  Ref<Node> ePageArrowL, ePageArrowR;
  Ref<Node> e_TouchDisable;
  Ref<platform::Text> e_SituationText;
  Ref<Node> e_StatsButton, e_ViewChangeButton;
  Ref<platform::Text> e_ViewChangeLabel;
  Ref<CupRankingPanel> e_OwnPanel;
  Ref<platform::ScrollView> e_List;
  Ref<Node> e_Layout;
  Ref<Node> e_Empty;

  STATE m_state = STATE::IDLE;
  std::string m_cupName;
  std::vector<Ref<Node>> m_panels;
  std::shared_ptr<CupResult> m_result;
  std::optional<std::vector<std::shared_ptr<CupRanking>>> m_ranking;
  int m_rankingTotalPage = 0;
  int m_cupPanelId = 0;
  std::vector<std::shared_ptr<CupStats>> m_cupStats;
  bool m_isViewPager = true;
  bool m_isViewChangeButton = true;
  int m_page = 1;
  bool m_isOwnRank = false;
  int m_scrollIndex = 0;
  float m_defaultRectTransY = 0;

  COMPONENT(CupRankingBase,
            OPTIONAL(e_scrollBarObj, eTitleText, ePageText01, ePageArrowL, ePageArrowR, e_TouchDisable, e_SituationText,
                     e_StatsButton, e_ViewChangeButton, e_ViewChangeLabel, e_OwnPanel, e_List, e_Layout, e_Empty),
            HANDLERS(ClickMatchListButton, ClickViewChangeButton, ClickArrowLeftButton, ClickArrowRightButton))
};
