#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "match/scene/match_tutorial.h"
#include "platform/base/date_time.h"
#include "platform/ui/forward.h"

class LockImage;
class NickNamePanel;
class RemainingTime;
class ResultWindowManager;
class TheGame;
struct UserData;
namespace Network {
class Message;
}

// The screen before and after every match. Before, it shows both clubs and the cost, checks that the match can be
// played, fetches helpers, creates the match and opens the formation screen. After, the match is still alive and the
// result window takes over: statistics, awards, and the way back to the mode.
class MatchScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(MenuType, Before, Result);
  MEMBER_ENUM(Type, CAREER_OFFICIAL, CAREER_RAID, CAREER_FRIEND, FRIENDLY_MATCH, FREE, CUP, CUP_WORLD, GUILD,
              ARENA_LEAGUE, ARENA_RANKING, ARENA_PROMOTION, ARENA_PRACTICE, NUM);
  MEMBER_ENUM(ReadyState, INVALID = -1, IDLE, CHECK_COST, CHECK_REMAINING_TIME, ALREADY_PAST, END_SOON, SUCCESS,
              TRY_USE_ITEM, TRY_USE_ITEM_WAIT, FAILED, GO_TO_NEXT, END_OF_SCENE, GO_BACK, WAIT_DIALOG,
              WAIT_NETWORK_MESSAGE, NUM);
  MEMBER_ENUM(ArenaResultStep, NONE, GET_POINT, PROMOTE, GET_AWARD, FINISH);
  MEMBER_ENUM(CommonObj, RANKING_TEXT_PLAYER, RANKING_TEXT_OPPONENT, GUILD_RANKING_TEXT_PLAYER,
              GUILD_RANKING_TEXT_OPPONENT, EMBLEM_PLAYER, EMBLEM_OPPONENT, GUILD_EMBLEM_PLAYER, GUILD_EMBLEM_OPPONENT,
              NAME_PLAYER, NAME_OPPONENT, SCORE_PLAYER, SCORE_OPPONENT, TIME, NUM);

  static constexpr int MATCH_OBJ_START_BTN_PENNANT = 0;
  static constexpr int MATCH_OBJ_START_BTN_COST = 1;
  static constexpr int MATCH_OBJ_START_BTN = 2;
  static constexpr int MATCH_OBJ_INFO_WINS_PLAYER = 3;
  static constexpr int MATCH_OBJ_INFO_WIN_PLAYER_CENTER = 4;
  static constexpr int MATCH_OBJ_INFO_WIN_OPPONENT = 5;
  static constexpr int MATCH_OBJ_INFO_WIN_OPPONENT_CENTER = 6;
  static constexpr int MATCH_OBJ_LV_BONUS = 7;
  static constexpr int MATCH_OBJ_CHANGE_OPPONENT = 8;
  static constexpr int MATCH_OBJ_START_BTN_ARENATICKET = 9;

  // One club in the header.
  struct PlayerObject {
    Ref<platform::Text> m_Ranking, m_GuildRanking;
    Ref<Node> m_Emblem, m_GuildEmblem, m_GuildEmblemObject, m_Flag;
    Ref<platform::Text> m_Name, m_UnionName, m_Score, m_Point, m_PlayerTitle;
    Ref<NickNamePanel> m_NickNamePanel;
    RECORD(PlayerObject, FIELDS(m_Ranking, m_Emblem, m_Flag, m_Name, m_Score, m_Point),
           OPTIONAL(m_GuildRanking, m_GuildEmblem, m_GuildEmblemObject, m_UnionName, m_PlayerTitle, m_NickNamePanel))
  };

  struct CommonObject {
    PlayerObject m_Player, m_Opponent;
    Ref<Node> m_Time;
    Ref<RemainingTime> m_TimeText;
    Ref<platform::RawImage> m_Grade;
    RECORD(CommonObject, FIELDS(m_Player, m_Opponent, m_Time, m_TimeText), OPTIONAL(m_Grade))
  };

  // One club's information block before the match.
  struct InfoObject {
    Ref<platform::Text> m_LV, m_DIV, m_HomeTown, m_Position, m_TeamPower;
    RECORD(InfoObject, FIELDS(m_LV, m_DIV, m_HomeTown, m_Position, m_TeamPower))
  };

  struct MatchObject {
    void SettingChangeOpponent(const UserData& user);

    Ref<platform::Text> m_Cost, m_PennantCost, m_ArenaLeagueCost;
    InfoObject m_Player, m_PlayerCenter, m_Opponent, m_OpponentCenter;
    Ref<platform::Text> m_LvBonus;
    Ref<LockImage> e_ChangeOpponent;
    Ref<platform::Text> m_ChangeOpponentCost;
    Ref<Node> m_ArenaLeagueCostTicket;  // The row that sets the arena's cost beside the arena ticket's icon.
    RECORD(MatchObject, FIELDS(m_Cost, m_Player, m_PlayerCenter, m_Opponent, m_OpponentCenter),
           OPTIONAL(m_PennantCost, m_ArenaLeagueCost, m_LvBonus, e_ChangeOpponent, m_ChangeOpponentCost,
                    m_ArenaLeagueCostTicket))
  };

  struct TitleBar {
    Ref<platform::Text> e_Text, e_TitleText;
    Ref<Node> e_matchTitle;
    RECORD(TitleBar, FIELDS(e_Text, e_TitleText, e_matchTitle))
  };

  // True unless the span is exactly zero: a deadline that has passed still counts as time left.
  static bool IsTimeRemaining(platform::TimeSpan span);
  static bool IsTimeRemainingEnough(platform::TimeSpan span, platform::TimeSpan needed);
  // Prepares a match object for the current mode. False when the mode names no kind of match.
  static bool InitTheGame(const Ref<TheGame>& game);
  // Fits the career's computer opponent to the strength that its league or raid gives.
  static void CorrectNpcOpponent();
  // The line under the title that names the match; none for a kind that has none.
  static std::optional<std::string> SettingTitleText(Type type, MenuType menu_type);
  static std::string GetHometownName(int hometown_id);

  // The start buttons: the checks begin on the next frame.
  void GoToFormationScene();
  void OnButtonClickBack();
  void OnButtonClickChangeOpponent();
  // Destroys the match and the opponent, so that the next entry starts afresh.
  void SceneChangeReset();
  Type GetMatchType() const { return m_type; }
  MenuType GetMenuType() const { return m_menuType; }

  // After the match.
  void GoToStatsWindow();
  void GoToResultScene();
  void GoToDropWindow();
  void ReturnAnyMode();
  static void GoToRematch();
  void GoToTopScene();
  void GoToCareerScene();
  void GoToCareerRaidScene();
  void GoToCupScene();
  void GoToFriendlyMatchScene();
  void GoToGuildCup();

  void init() override;
  void exit() override;
  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override;
  std::vector<std::shared_ptr<platform::Texture>> PicturesItWillShow() override;

  // Fills both club cards again, once the league has taken the match and its table moved on.
  void RefreshStandings();

  static inline int m_OpponentEmblemID = 0;
  static inline int m_OpponentDomainID = 0;

 private:
  friend class MatchSceneTest;

  void DeriveKind();
  void SetUpMatchData();
  // The opponent's record as the road into the match left it; null where it left none.
  static std::shared_ptr<UserData> TheOpponent();
  void StepReadyState();
  void CheckCost();
  void CheckRemainingTime();
  void AskEndSoon();
  void OnSuccess();
  void GetCupHelpers();
  void GetGuildCupHelpers();
  bool OnCupHelpers(Network::Message& message);
  bool OnGuildCupHelpers(Network::Message& message);
  void GoToNext();
  void CreateOpponentTeam(TheGame& game);
  void LeaveScene(SceneName scene);

  // The display, in match_scene_display.cpp.
  void settingMenu();
  void setupCommons(bool is_player);
  // Both clubs' union parts of the header: union, union ranking and best of the week.
  void setGuildCommons();
  void setGuildCommon(const std::shared_ptr<UserData>& user, bool is_player, std::optional<int> week_max_point);
  void SetUpRemainingTime();
  void settingMatchText();
  void settingMatchObject(const InfoObject& block, int division_id, bool is_player);
  std::string KindDescription() const;
  void ShowPanel(const Ref<Node>& panel, const std::vector<Ref<Node>>& extras, bool show);
  void SetBackground();

  // After the match, in match_scene_result.cpp.
  void ArenaResultSequence();
  void ShowPromotion(int new_class);
  // The union cup's change of opponent.
  void ChangeOpponent();
  bool OnOpponentChanged(bool changed);
  Task ShowNewOpponent();

  MenuType m_menuType = MenuType::Before;
  Type m_type = Type::CAREER_OFFICIAL;
  ReadyState m_readyState = ReadyState::IDLE;
  int m_matchPointCost = 0;
  bool m_isRemainingTimeExist = false;
  platform::TimeSpan m_remainingTime;
  ArenaResultStep m_arenaResultStep = ArenaResultStep::NONE;
  std::map<int, std::shared_ptr<platform::Texture>> m_classImages;  // The class emblems of the promotion.
  bool m_standingSaved = false;  // Next has saved this result and the table now counts it.
  bool m_dropShown = false;      // The drop and pennants of this result have been shown.
  MatchTutorial m_Tutorial;
  Ref<Node> m_buttonObj;

  Ref<Node> eCommons, eMatch, eResult, eStats;
  std::vector<Ref<Node>> eCommonsObj, eMatchObj, eResultObj, eStatsObj;
  std::string eTheGame;
  std::string ePromotionEffect;  // The template of the arena's class promotion.
  TitleBar eTitleBar;
  std::vector<Ref<Node>> eCommonObject;  // By CommonObj.
  std::vector<Ref<Node>> eMatchObject;   // By the MATCH_OBJ_ indices.
  CommonObject eCommonData;
  MatchObject eMatchData;
  Ref<ResultWindowManager> eResultWindow;
  Ref<platform::Image> eBackground;
  Ref<Node> eVersus, eVersusEffect;
  std::vector<MatchTutorial::TutorialData> m_MatchTutorialDatas, m_ResultTutorialDatas;

  COMPONENT(MatchScene,
            FIELDS(eCommons, eMatch, eResult, eStats, eTheGame, eTitleBar, eCommonObject, eMatchObject, eCommonData,
                   eMatchData, eResultWindow),
            OPTIONAL(eCommonsObj, eMatchObj, eResultObj, eStatsObj, ePromotionEffect, eBackground, eVersus,
                     eVersusEffect, m_MatchTutorialDatas, m_ResultTutorialDatas),
            HANDLERS(GoToFormationScene, OnButtonClickBack, OnButtonClickChangeOpponent))
};
