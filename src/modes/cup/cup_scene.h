#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "core/award_item.h"
#include "core/scene_base.h"
#include "modes/cup/cup_top_panel.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"
#include "ui/dialogs/award_image.h"

class AnimationControler;
class ChampionshipController;
class CupInfoPanel;
class CupMatchList;
class CupMenuPanel;
class CupMenuPanelGradeInfo;
class CupOldRankSelectChallenge;
class CupRankingBase;
class PossibilityCupInfo;
class SNSPostTrigger;
class StatsWindowManager;
struct CupResult;
struct CurrentCup;
struct CupScheduleData;
struct FinishedCupResult;
struct RegulationCupScheduleData;
struct BeginnerCupScheduleData;
namespace Network {
class Message;
}
namespace platform {
class Animator;
class Camera;
class Sprite;
}  // namespace platform

// The cup hub: a strip of cups to choose from, their phases, the menu of the phase being played, the rankings of the
// present and of past cups, and the announcement of decided phases with their awards.
class CupScene : public SceneBaseInMenuCommon {
 public:
  MEMBER_ENUM(STATE, INVALID = -1, INIT, LAST_RANK_RESULT, CHAMPIONSHIP, CUP_SELECT, CUP_INFO, CUP_HELP, OLD_RANK_TOP,
              OLD_RANK_SELECT_CUP, OLD_RANK_SELECT_CHALLENGE, OLD_RANK_PHASE, OLD_RANK_RANKING, OLD_RANK_MATCH,
              PRE_REGIST, PHASE_SELECT, CUP_MENU, RENTAL_FROM_FRIEND, RENTAL_TO_FRIEND, NOW_RANKING, NOW_RANK_MATCH,
              STAMEN_SETTING, MATCH_STATS, WAIT_SLIDE_OUT, WAIT_FADE_OUT, WAIT_RESPONSE, STATE_MAX);
  MEMBER_ENUM(OBJ, OBJ_TOP, OBJ_INFO, OBJ_HELP, OBJ_OLD_RANK_TOP, OBJ_OLD_RANK_SELECT_CUP,
              OBJ_OLD_RANK_SELECT_CHALLENGE, OBJ_OLD_RANK_PHASE, OBJ_OLD_RANK_RANKING, OBJ_OLD_RANK_MATCH, OBJ_PHASE,
              OBJ_MENU, OBJ_RENTAL_FROM_FRIEND, OBJ_RENTAL_TO_FRIEND, OBJ_NOW_RANK, OBJ_LAST_RANK, OBJ_KAMIFUBUKI,
              OBJ_STATS, OBJ_CAMPAIGN_TELOP, OBJ_GCC_POINT_RANKING, OBJ_MAX);
  MEMBER_ENUM(CHAMPIONSHIP_STATE, START, WAIT, END1, END2, MAX);
  MEMBER_ENUM(RENTAL_STATE, START, WAIT, END, MAX);
  MEMBER_ENUM(MENU_BTN, NEXT, RENTAL_FROM_FRIEND, RENTAL_TO_FRIEND, RANKING, STAMEN, AWARD);
  MEMBER_ENUM(INFO_INDEX, BTN_1, BTN_2, BTN_3, BTN_4, MAX);
  MEMBER_ENUM(NOTICE_STATE, RECEIVE, REGIST, REGIST_AFTER, OPEN, END, PHASE_BEFORE, PHASE_OPEN, PHASE_END,
              NOT_RECEIVE_GCC, REGIST_GCC);
  MEMBER_ENUM(LAST_RANK_STATE, START, SLIDE_IN, WAIT, COMMENT, GET, NEXT, CAMPAIGN_GET, FADE, RESTART,
              BEGINNER_END_INFO, GRADE, GRADE_COMMNET, MAX);

  // One screen object of the hub, with its strip of panels when it has one.
  struct CupObj {
    Ref<Node> baseObj;
    Ref<platform::Animator> anim;
    Ref<AnimationControler> animCtrl;
    Ref<Node> scrollObjParent;
    Ref<Node> scrollObjChild;
    int mainPanelId = 0;
    float scrollPosX = 0;

    RECORD(CupObj, OPTIONAL(baseObj, anim, animCtrl, scrollObjParent, scrollObjChild))
  };
  // The board of the last-rank result.
  struct LastResultAnimObj {
    Ref<Node> obj;
    Ref<platform::Animator> anim;
    Ref<AnimationControler> animCtrl;

    RECORD(LastResultAnimObj, OPTIONAL(obj, anim, animCtrl))
  };
  // The window of a phase, in the tables' time zone and date format.
  struct CupClosingTime {
    int m_time_zone = 0;
    std::optional<std::string> m_startTime;
    std::optional<std::string> m_endTime;
  };

  static constexpr int PHASE_MAX = 4;
  static constexpr int PANEL_WIDTH = 522;
  static constexpr float MOVABLE_FRAME = 6.0f;
  static constexpr int OLD_CUP_PANEL_ID = -1;
  static constexpr const char* BIG_ANIM_NAME = "ScaleBig";
  static constexpr const char* SMALL_ANIM_NAME = "ScaleSmall";
  static constexpr const char* SLIDE_IN_ANIM_NAME = "In";
  static constexpr const char* LAST_RANK_OUT_ANIM_NAME = "LastRankOut1";
  static constexpr const char* LAST_RANK_IN_ANIM_NAME_2 = "Wait";
  // The parts of the board that tell a decided phase: its title, the place, the telop and the grade band.
  static constexpr std::array<const char*, 4> LAST_RANK_RESULT_PARTS = {"SafeArea", "RankAnchor", "NextStageBase",
                                                                        "InGrade"};
  static constexpr const char* LAST_RANK_OUT_ANIM_NAME_2 = "WaitOut";
  static constexpr const char* PANEL_PREFAB = "Scene/Cup/Prefab/CupTopPanel";
  static constexpr const char* CUP_ASSET_TOP_PANEL_NAME = "panel_cup{0}";
  static constexpr const char* CUP_ASSET_PHASE_NATIONAL_PANEL_NAME = "panel_cup_phase_national";
  static constexpr const char* CUP_ASSET_PHASE_CONTINENT_PANEL_NAME = "panel_cup_phase_continent";
  static constexpr const char* CUP_ASSET_PHASE_WORLD_PANEL_NAME = "panel_cup_phase_world";
  static constexpr const char* CUP_ASSET_PHASE_REGULATION_PANEL_NAME = "panel_cup_phase_regulation";
  static constexpr const char* CUP_ASSET_PHASE_TWO_ROUNDS_PANEL_NAME = "panel_cup_phase_two_rounds";
  static constexpr const char* CUP_ASSET_RESULT_NAME = "language_cup";
  static constexpr const char* CUP_ASSET_GRADE_ICON_NAME = "cup_grade_icon";
  static constexpr const char* CUP_ASSET_GRADE_BAND_NAME = "cup_grade_band";
  static constexpr const char* CUP_ASSET_GO_TO_NEXT_NAME = "TelopNextStage";
  static constexpr const char* CUP_ASSET_CONGRATULATION_NAME = "TelopCongratulations";
  static constexpr const char* CUP_IMAGE_PHASE_NATIONAL_BASE_NAME = "PanelCupNationalPhase0";
  static constexpr const char* CUP_IMAGE_PHASE_CONTINENT_BASE_NAME = "PanelCupContinentPhase0";
  static constexpr const char* CUP_IMAGE_PHASE_WORLD_BASE_NAME = "PanelCupWorldPhase0";
  static constexpr const char* CUP_IMAGE_PHASE_REGULATION_BASE_NAME = "PanelCupRegulationPhase0";
  static constexpr const char* CUP_IMAGE_PHASE_TWO_ROUNDS_BASE_NAME = "PanelCupTwoRoundsPhase0";
  static constexpr std::array<const char*, 9> GRADE_WORD = {"", "S", "A", "B", "C", "D", "E", "F", "G"};
  static constexpr int FINAL_PHASE_IN_COUNTRY = CupFinalPhase::IN_COUNTRY;
  static constexpr int FINAL_PHASE_CONTINENT = CupFinalPhase::CONTINENT;
  static constexpr int FINAL_PHASE_WORLD = CupFinalPhase::WORLD;
  static constexpr int FINAL_PHASE_REGULATION = CupFinalPhase::REGULATION;
  static constexpr int FINAL_PHASE_BEGINNER = CupFinalPhase::BEGINNER;
  static constexpr std::array<const char*, 10> BADGE_STR = {
      "MSG_CUPMENU_T_01",   "MSG_CUPMENU_T_02",   "MSG_CUPMENU_T_03",   "MSG_CUPMENU_T_04", "MSG_CUPMENU_T_06",
      "MSG_PHASEMENU_T_01", "MSG_PHASEMENU_T_02", "MSG_PHASEMENU_T_04", "MSG_CUPMENU_T_09", "MSG_CUPMENU_T_10"};
  static constexpr int RANK_OUT_BOARDER = 99999;

  // The letter of a grade; empty for a grade that the server sends outside S to G.
  static std::string GradeWord(int grade);

  // The scene's life: it wakes parked, starts in INIT, and every return from another scene enables it again.
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnStep() override;
  void OnQuit() override;
  // A cup's window or a phase has opened or closed, or a day begun, while the hub is shown: the strip is made again
  // from the server's answer once it rests on the strip (FollowClock), and the phases of a cup, while they are shown,
  // are filled again where they stand (FollowClockOnPhases). What the tables alone decide follows at once, behind a
  // question or a request too: the ticker tells what runs now.
  void OnClockTurn() override;
  void SetActive(bool active) override;
  static void LoadCupMaster();
  static void DestroyCupMaster();
  // Rebuilds the cup-select strip from the entry state and chooses the first state.
  void CupInit();
  void WatchCupMoments();
  // The strip at rest, with no window over it nor a request out: the cups' state is asked again and the strip made
  // anew.
  void FollowClock();
  bool OnPossibilityAgain(Network::Message& message);
  // The phases at rest: the cup's standing is asked again as a tap on its card asks it, and the phases are filled
  // anew, on the club's phase, without leaving them.
  void FollowClockOnPhases();
  void AskCupInfoForPhases();
  bool OnCupInfoAgain(Network::Message& message);
  // The out-of-cup notice, and what follows it.
  void TellOutOfCup(std::function<void()> then);
  // No window, request, scroll or fade under way.
  bool IsAtRest() const;
  // The one place where the state changes: shows the state's screen objects and sets it up.
  void SetStateAndObj(STATE new_state);
  void SetMenuPanel();
  void CloseInfoWebviewAll();
  void StartFadeOut(STATE next_state);
  void StartFadeIn();
  void StartSlideOut(OBJ obj_id, STATE next_state);
  void StartSlideIn();
  STATE GetNowState() const { return m_nowState; }
  // The index of the centred panel of a strip.
  int CenterPanel(OBJ obj_id) const;

  // Taps: panels, the menu's buttons and the way back.
  void ClickCupSelectButton(int id);
  void ClickInfoButton(int id);
  void ClickPhaseButton(int id);
  void ClickOldRankTopButton(int id);
  void ClickOldRankCupButton(int id);
  void ClickOldRankPhaseButton(int id);
  void ClickMenuButton(int id);
  void ClickBackButton();
  void ClickGCCPointRankingButton();
  void ClickHelpButton();
  void CupTopToPhase(int id);
  void ChallengeTopToMenu(int id);
  void UpdateCupInfo();
  void UpdateRankSelectChallenge();
  void UpdateRankRanking();
  void UpdateNowRanking();
  void UpdateRankMatch();
  void UpdateRental();
  void UpdateChampionship();
  void ChampionshipEndCallback();

  // The replies of every request that the hub sends.
  bool CallbackMessage(Network::Message& message);
  void NextAfterGetCupInfo();

  // The strips, the title bars, the confetti and small lookups.
  void InitScroll();
  void UpdateCupSelect();
  void UpdatePhaseSelect();
  void UpdateRankTop();
  void UpdateRankCupSelect();
  void UpdateRankPhaseSelect();
  bool UpdateAutoScroll(const Ref<Node>& content);
  bool IsActAutoScroll() const { return m_auto_scroll_panel_id_new != -1 && m_auto_scroll_panel_id_old != -1; }
  void StartAnimTopPanel(int current_id, int old_id, bool is_big, bool is_anim_end);
  void StartAnimPhasePanel(int current_id, int old_id, bool is_big, bool is_anim_end);
  void StartAnimRankTopPanel(int current_id, int old_id, bool is_big, bool is_anim_end);
  void StartAnimRankCupPanel(int current_id, int old_id, bool is_big, bool is_anim_end);
  void StartAnimRankPhasePanel(int current_id, int old_id, bool is_big, bool is_anim_end);
  void SetScreenTitle(STATE state);
  void SetCampaignTelop(const Ref<Node>& bar);
  // What the ticker tells now: the first running campaign of each of the cups' two kinds, every running ticker
  // campaign, or the hub's own line when none runs.
  static std::vector<std::string> TickerTexts();
  static void SetCampaignObj(const Ref<Node>& bar, bool is_title_only);
  platform::Task PlayKamifubuki(int ranking);
  void StopKamifubuki();
  static int GetStadiumId(int type, std::optional<int> schedule_value, std::optional<int> phase_id);
  static bool IsOpenEntryCup(CUP_TYPE cup_type, int target_schedule_value);
  // Whether two entry states hold the same entries; true when either is missing.
  static bool IsSameRegist(const std::shared_ptr<PossibilityCupInfo>& cup1,
                           const std::shared_ptr<PossibilityCupInfo>& cup2);

  // Utilities shared by the hub's panels.
  static std::string GetRankStr(int rank);
  // Counts down on the label to the end; `panel`, the countdown's frame, is put away once the end has come.
  static void SetRemainTime(const Ref<Node>& obj, int time_zone_type, const std::string& time_str,
                            const Ref<Node>& panel = nullptr);
  static platform::DateTime getTimeUserTimeZone(int time_zone_type, platform::DateTime targetTime);
  // Empty for an unknown type.
  static std::string GetCampaignName(CUP_CAMPAIGN_TYPE type, int hurdle);

  // The panels of the cup-select strip.
  void DestroyCupSelectPanel(const Ref<Node>& parent);
  bool MakeCupSelectPanelCup(const Ref<Node>& parent, const std::shared_ptr<CupScheduleData>& schedule_data, int offset,
                             bool is_end);
  bool MakeCupSelectPanelBeginnerCup(const Ref<Node>& parent,
                                     const std::shared_ptr<BeginnerCupScheduleData>& schedule_data, int offset);
  bool MakeCupSelectPanelRegulationCup(const Ref<Node>& parent,
                                       const std::shared_ptr<RegulationCupScheduleData>& schedule_data, int offset);
  bool MakeCupSelectPanelChallenge(const Ref<Node>& parent, int offset);
  void MakeCupSelectPanelOldRank(const Ref<Node>& parent, int offset);
  void SetPanelAwardInfo(const Ref<Node>& panel, const std::string& cup_award_items);
  void SetPanelAwardInfo(const Ref<Node>& panel, std::optional<AwardImage::ITEM_PARAM> param);
  static void SetAwardImage(const Ref<Node>& obj, const AwardImage::ITEM_PARAM& param,
                            RenderPlayer::CameraType camera_type, const std::string& motion,
                            RenderPlayer::ResolutionSize size);
  static void SetBadgeStr(const Ref<Node>& text_obj, NOTICE_STATE state);
  void SetBadgeSelectAll();
  void SetBadgeSelectCup(int schedule_id, int panel_offset, bool is_end);
  void SetBadgeSelectRegulationCup(int schedule_id, int panel_offset);
  void SetBadgeSelectBeginnerCup(int schedule_id, int panel_offset);
  void SetBadgeSelectChallengeCup(int schedule_id, int panel_offset);
  static bool isEntryGCCCup();
  void SetScaleAnimPanel(int current_id, int old_id, OBJ obj_id, const std::string& panel_name, int panel_max,
                         bool is_big, bool is_anim_end);
  static void StartAnimPanel(const Ref<Node>& obj, bool is_big, bool is_anim_end);
  static std::shared_ptr<platform::Sprite> LoadGradeSprite(int cup_grade);
  void SetCupInfo();

  // The phase strips of the chosen cup and of a past cup.
  void SetPhasePanel();
  void SetPhasePanelCup(int& phase_num);
  void setPhasePanelRanking(const Ref<Node>& panel, bool is_visible, int rank, bool is_end);
  void DestroyRankCupPanel(const Ref<Node>& parent);
  bool MakePanelRankCupSelectCup(const Ref<Node>& parent, int offset,
                                 const std::shared_ptr<CupScheduleData>& schedule_data);
  bool MakePanelRankCupSelectRegulationCup(const Ref<Node>& parent, int offset,
                                           const std::shared_ptr<RegulationCupScheduleData>& reg_sche_data);
  void SetRankPhasePanel();
  void setPanelRankPhaseCup(const Ref<Node>& panel, int phase_num,
                            const std::shared_ptr<CupScheduleData>& schedule_data, const CupResult& cup_result);
  void setPanelRankPhaseRegulationCup(const Ref<Node>& panel, int phase_num,
                                      const std::shared_ptr<RegulationCupScheduleData>& schedule_data,
                                      const CupResult& cup_result);
  static int getCurrentCupRankGroupByScheduleId(int schedule_id, const PossibilityCupInfo* possibility_cup_info,
                                                CUP_TYPE cup_type);
  static int getCurrentCupRankGroupByPhaseId(int phase_id, const PossibilityCupInfo* possibility_cup_info,
                                             CUP_TYPE cup_type);

  // The last-rank result: its sequence and its board.
  void UpdateLastRankResult();
  void ClickLastResultButton();
  void LastResultSetComment();
  void LastResultSetAwardGet();
  void LastResultSetCampaignAwardGet();
  void LastResultSetNextComment(LAST_RANK_STATE next_state, const std::string& next_comment);
  void LastResultSetFadeOut();
  void setNextLastRankState(bool is_normal_award);
  std::string GetResultComment() const;
  std::optional<std::string> GetResultCommentNext() const;
  void SetLastRank();
  void SetLastRankRanking123(int rank);
  void SetLastRankRankingUnder4(int rank, const Ref<Node>& parent_obj);
  void SetLastRankAward(const Ref<Node>& base_obj, AwardImage::ITEM_PARAM param, int campaign_type,
                        int campaign_hurdle);

 protected:
  // The result being announced; null when there is none.
  std::shared_ptr<FinishedCupResult> shownLastResult() const;
  Ref<Node> findSelectPanel(int panel_offset) const;
  Ref<CupTopPanel> findSelectTopPanel(int panel_offset) const;
  // Remembers the panel of the cup that the user has entered.
  void noteRegistration(CUP_TYPE kind, int schedule_id, int offset);
  // A copy of the panel template in a strip, placed at its 1-based position, with its taps bound.
  Ref<Node> makeSelectPanel(const Ref<Node>& parent, int offset, CupTopPanel::PATTERN pattern);
  Ref<CupTopPanel> makeRankCupPanel(const Ref<Node>& parent, int offset, const std::string& name, int bundle_number,
                                    const std::string& picture);
  // The board's secretary window, its animation, and the end of the whole announcement.
  Ref<Node> lastRankWindow() const;
  // The flash over the whole hub that a top-three place sets off.
  Ref<Node> whiteFlash() const;
  void playLastRankAnim(const char* state);
  bool lastRankAnimEnded() const;
  void finishLastRankResult();
  // The next award of the shown result, or what follows the awards.
  void showAwardOrGoOn();
  // The rewards of a campaign, and the first campaign from `from` on that has any; -1 for none.
  int campaignAwardCount(int index) const;
  int nextCampaignWithAwards(int from) const;

  Ref<CupOldRankSelectChallenge> e_oldRankSelectChallenge;
  Ref<CupRankingBase> e_oldRanking;
  Ref<CupRankingBase> e_nowRanking;
  Ref<CupMatchList> e_matchList;
  Ref<StatsWindowManager> e_statsWindowManager;
  Ref<CupMenuPanel> e_CupMenuPanel;
  Ref<CupMenuPanelGradeInfo> e_CupMenuPanelGradeInfo;
  Ref<Node> e_CupInfoPanelPrefab;
  Ref<platform::Camera> e_CupInfoCamera;
  std::vector<CupObj> e_cupObjAll = std::vector<CupObj>(static_cast<size_t>(OBJ::OBJ_MAX));
  LastResultAnimObj e_lastResultAnimObj;

  STATE m_nowState = STATE::INIT;
  STATE m_prevState = STATE::INIT;
  STATE m_nextState = STATE::INVALID;
  // The title last written into a bar, and the one that a ranking keeps while its club's matches are shown.
  std::string m_titleKey;
  std::string m_rankingTitleKey;
  Ref<AnimationControler> m_slideOutCtrl;
  std::shared_ptr<PossibilityCupInfo> m_posCupInfo;
  std::shared_ptr<PossibilityCupInfo> m_chgRegistCupInfo;
  std::shared_ptr<CurrentCup> m_selectCurrentCup;
  int m_registPanelId = -1;
  int m_selectPanelNum = 0;
  int m_phasePanelNum = 0;
  int m_rankCupPanelNum = 0;
  int m_rankCupPanelId = 0;
  int m_cupSelectPanelId = 0;
  int m_infoPanelId = 0;
  std::optional<CupClosingTime> m_menuClosingTime;
  std::vector<int> m_cupSelectPanelIdList;
  std::vector<CUP_TYPE> m_cupSelectPanelTypeList;
  bool m_isRankCup = false;
  bool m_isSelectEndPhasePanel = false;
  std::vector<std::shared_ptr<CupResult>> m_oldCupResultNormal;
  std::vector<std::shared_ptr<CupResult>> m_oldCupResultChallenge;
  std::optional<int> m_oldRankTargetPhaseId;
  std::shared_ptr<CupResult> m_nowCupResult;
  std::vector<std::shared_ptr<FinishedCupResult>> m_lastCupResult;
  int m_lastCupListId = 0;
  LAST_RANK_STATE m_lastRankState = LAST_RANK_STATE::MAX;
  int m_lastRankAwardCount = 0;
  int m_lastCampaignListCount = -1;
  int m_lastCampaignAwardCount = -1;
  bool m_isLastCampaignOnly = false;
  bool m_isLastRankInGrade = false;
  bool m_isPlayLastRankInGrade = false;
  int m_msgCharaNum = 2;
  Ref<ChampionshipController> m_championship_ctrl;
  CHAMPIONSHIP_STATE m_championshipState = CHAMPIONSHIP_STATE::MAX;
  RENTAL_STATE m_rentalState = RENTAL_STATE::MAX;
  bool m_isSetupMasterCup = false;
  bool m_clockTurned = false;
  std::vector<std::string> m_tickerTexts;  // What the tickers were given last.
  bool m_phasesAskedAgain = false;         // The phases' follow has received a waiting prize once already.
  int m_auto_scroll_panel_id_new = -1;
  int m_auto_scroll_panel_id_old = -1;
  bool m_isOpenWebview = false;
  int m_suspendCupInfoIndex = -1;
  std::vector<Ref<CupInfoPanel>> m_cupInfoPanelList;
  int m_send_get_cup_rank_users_type = 0;
  int m_send_get_cup_rank_users_schedule_id = 0;
  std::optional<int> m_send_get_cup_rank_users_phase_id;
  Ref<SNSPostTrigger> mPostTrigger;

  COMPONENT(CupScene,
            OPTIONAL(e_oldRankSelectChallenge, e_oldRanking, e_nowRanking, e_matchList, e_statsWindowManager,
                     e_CupMenuPanel, e_CupMenuPanelGradeInfo, e_CupInfoPanelPrefab, e_CupInfoCamera, e_cupObjAll,
                     e_lastResultAnimObj),
            HANDLERS(ClickCupSelectButton, ClickInfoButton, ClickPhaseButton, ClickOldRankTopButton,
                     ClickOldRankCupButton, ClickOldRankPhaseButton, ClickMenuButton, ClickBackButton,
                     ClickGCCPointRankingButton, ClickHelpButton))
};
