#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

class MatchScene;
struct CupStats;
class PageScrollRect;
class Team;
struct Rating;

// The two clubs' names, crests and flags: the statistics window and the career's matching window show them alike.
class TeamInfoWindowBase : public platform::Component {
 public:
  void Init(int opponentEmblemID, int opponentDomainID);

 protected:
  Ref<Node> ePlayerEmblem, eOpponentEmblem, ePlayerFlag, eOpponentFlag;
  Ref<platform::Text> ePlayerTeamName, eOpponentTeamName;

  COMPONENT(TeamInfoWindowBase,
            FIELDS(ePlayerEmblem, eOpponentEmblem, ePlayerFlag, eOpponentFlag, ePlayerTeamName, eOpponentTeamName))
};

// The statistics after a match, on three pages: the user's ratings, the figures of the match, the opponent's ratings.
class StatsWindowManager : public TeamInfoWindowBase {
 public:
  MEMBER_ENUM(TitleNameObj, Stats, ReviewUser, ReviewOpponent, Num);

  static constexpr int MAX_MEMBER = 16;
  static constexpr int FIRST_RESERVE_ROW = 11;  // The rows from here on list the substitutes who came on.
  // The cells of the figures page: each figure has a heading and the two sides' values after it.
  static constexpr int MAIN_PANEL_SCORE_PLAYER = 0;
  static constexpr int MAIN_PANEL_SCORE_OPPONENT = 1;
  static constexpr int MAIN_PANEL_FORMATION = 2;
  static constexpr int MAIN_PANEL_POSSESSION = 5;
  static constexpr int MAIN_PANEL_SKILL_ACTIVATE = 8;
  static constexpr int MAIN_PANEL_SHOOT_NUM = 11;
  static constexpr int MAIN_PANEL_SET_PLAY = 14;

  StatsWindowManager();

  // The cup screen shows a past cup match; until it forgets it, the window shows that match when enabled.
  void SetCupStats(std::shared_ptr<CupStats> _cup_stats);
  void ClearCupStats() { m_cupStats.reset(); }
  void PushBackButton();
  void OnClickSecretaryButton();
  void SetCoachEvaluation(float ratingPoint);
  void headLineSetting(TitleNameObj label);
  // The secretary's advice for the last match.
  static std::string AdviceKey();
  // "MSG_MATCH_T_STATS_12" below 1, else one decimal.
  static std::string RatingText(float rate);

  void OnEnable() override;
  void OnStep() override;

 private:
  void createStatsWindow();
  void createStatsWindowCup();
  void CreateEvaluationList();
  void CreateEvaluationListCup();
  void SetPositionIconCup(int position, const Ref<Node>& panel);
  void SetRarityIconCup(int id, const Ref<Node>& panel);
  void FillCells(const std::array<int, 2>& formations, const std::array<int, 2>& possessions,
                 const std::array<int, 2>& skills, const std::array<int, 2>& shots,
                 const std::array<int, 2>& set_plays);
  void FillPageHeader(const Ref<Node>& page, bool is_player, int nationality);
  void FillPage(const Ref<Node>& page, bool is_player);
  void SetRow(const Ref<Node>& page, int row, const Ref<class Player>& player, const std::string& name, float rate);
  void HideRow(const Ref<Node>& page, int row);
  // "None listed" when a page lists no substitute.
  void ShowReserveNotice(const Ref<Node>& page);

  Ref<MatchScene> eMatch;
  Ref<Node> eStatsWindow, eStats;
  std::vector<Ref<platform::Text>> eMainPanelDataText;
  Ref<Node> ePlayerEvaluation, eOpponentEvaluation;
  Ref<Node> eScrollArrowL, eScrollArrowR;
  Ref<platform::Text> eTitleText, eTitleOver, eSecretaryBtnText;
  Ref<PageScrollRect> ePageScrollRect;
  Ref<platform::Text> ePlayerPoint, eOpponentPoint, ePointHyphen;
  Ref<platform::Text> e_PlayerGreatText, e_PlayerSupervisorEvaluationText;
  Ref<Node> e_SecretaryAdviceButton, e_TutorialTapIcon;
  std::vector<std::pair<std::string, std::string>> coachEvaluationGradingThresholdDictionary;
  bool m_pageResizeFlag = false;
  std::shared_ptr<CupStats> m_cupStats;

  COMPONENT(StatsWindowManager,
            FIELDS(eMainPanelDataText, ePlayerEvaluation, eOpponentEvaluation, eScrollArrowL, eScrollArrowR, eTitleText,
                   eTitleOver, eSecretaryBtnText, ePageScrollRect, ePlayerPoint, eOpponentPoint, ePointHyphen,
                   e_PlayerSupervisorEvaluationText),
            OPTIONAL(eMatch, eStatsWindow, eStats, e_PlayerGreatText, e_SecretaryAdviceButton, e_TutorialTapIcon),
            HANDLERS(PushBackButton, OnClickSecretaryButton))
};
