#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_base.h"
#include "platform/ui/forward.h"
#include "union/cup/union_cup_ranking_view.h"
#include "union/cup/union_cup_situation.h"

class AwardIcon;
class RemainingTime;
class LockBase;
struct GuildCupSchedulesData;
struct GuildWeekTotalPointItemData;
struct ItemStack;

namespace UnionCup {

// The play day that a union cup screen was filled for, and whether that day's matches were still open. When the day in
// force moves on while the screen rests (the day's window closes, or the next day begins, as when the clock has jumped
// since the screen was filled), the screen says so once and is filled again from the server, so that its title and
// countdown never stay on a day that is over.
class UnionCupDayWatch {
 public:
  void Fill(int schedule_id);
  // Run while the screen rests: true when it has just told the player that the day moved on, or found it told.
  bool Check();
  // A refusal of a request for a day that is no longer in force has told the player which day it is: a watch that
  // then finds the day moved fills its screen again without telling it a second time.
  static void NoteDayTold() { ++s_told; }

 private:
  static inline int s_told = 0;
  int m_told = 0;
  int m_scheduleId = 0;
  int m_day = 0;
  bool m_open = false;
  bool m_done = true;
};

// The hub of a running union cup: the cup and its day, the time left in the day, the union's standing, and the ways
// to the ranking, the user's page and the union's lobby.
class GuildCupTopMenuScene : public SceneBaseInMenuCommon {
 public:
  enum class NetworkState { NONE = 0, GET_GUILD_CUP_RANKING = 1, GET_GUILD_CUP_RESULTS = 2 };

  void OnWake() override;
  void OnStep() override;
  void init() override;
  std::vector<GameCommonManager::TexturePtr> PicturesItWillShow() override;

  void ClickRanking();
  // The cup's information pages, over the main panel.
  void ClickCupInfo();
  void ClickGetReady();
  void ClickLobby();
  void BackToScene();
  void exit() override;

  static Ref<GuildCupTopMenuScene> Shown();

 private:
  void updateMessage();
  void backFromRanking();
  void destroyRanking();
  void backFromUnionCupInfo();
  void destroyUnionCupInfo();

  NetworkState m_state = NetworkState::NONE;
  UnionCupDayWatch m_dayWatch;
  Ref<platform::Text> eGuildCupTitleText;
  Ref<RemainingTime> eRemainingTime;
  Ref<Node> eUnionMainObj, eTimePanelImage;
  Ref<UnionCupSituation> eSituation;
  // The ranking of unions, made on the first reply and kept until the user goes back.
  Ref<UnionCupRanking> mUnionCupRanking;
  // The information pages, made from their template on the first tap and kept until the scene is left.
  Ref<Node> eBtnLobby, eBtnGetReady;
  std::string m_unionCupInfoTemplate = "Scene/UnionCup/UnionCupInfo";
  Ref<Node> m_unionCupInfoObj;

  COMPONENT(GuildCupTopMenuScene,
            OPTIONAL(eGuildCupTitleText, eRemainingTime, eUnionMainObj, eTimePanelImage, eSituation, eBtnLobby,
                     eBtnGetReady),
            HANDLERS(ClickRanking, ClickCupInfo, ClickGetReady, ClickLobby, BackToScene))
};

// The user's own page in the running cup: the day, the rank in the union, the bests, today's points and matches, the
// week total and the next award, the union points and the time left; the next game, the helpers, the award list and
// the whistle that resets a day.
class UnionCupUserMenu : public SceneBaseInMenuCommon {
 public:
  enum class STATE { IDLE = 0, HELPER, DISPATCHER, RESET, RESET_SUCCESS, RESET_FAILURE, MATCHING, NUM };
  enum class INTERNAL_STATE { INIT = 0, MAIN, TERM, NUM };

  // The game constant whose value is the whistle's item category.
  static constexpr const char* REMATCH_WHISTLE = "HEAL_ITEM_CATEGORY_UNION_REMATCH_WHISTLE";
  // The result of the last dialog of the state machine; -1 while it is open.
  static inline int m_dialog_result = 0;

  void OnWake() override;
  void OnStep() override;
  void init() override;
  std::vector<GameCommonManager::TexturePtr> PicturesItWillShow() override;
  void exit() override;

  void ClickNextGame();
  void ClickReset();
  void ClickStartingMember();
  void ClickLobby();
  void ClickHelper();
  void ClickDispatcher();
  void ClickAward();
  void ClickHelp();
  void onClickBackButton();
  void CallbackMessageItemStack(bool is_success);
  static void CallBackDialogCommon(int _result) { m_dialog_result = _result; }

  // The first week-total award above the week total, or the first of all without a total; none past the last.
  static const GuildWeekTotalPointItemData* get_next_award(const GuildCupSchedulesData* schedule,
                                                           std::optional<int> week_total_point);
  STATE NowState() const { return m_now_state; }

 private:
  void step();
  void request(STATE state) { m_next_state = state; }
  void openShopDialog();
  void setAward(const GuildWeekTotalPointItemData& award, std::optional<int> week_total_point);
  void enableHelp(bool enable);

  STATE m_now_state = STATE::IDLE, m_next_state = STATE::IDLE;
  INTERNAL_STATE m_internal_state = INTERNAL_STATE::INIT;
  int m_matchCountMax = 10;
  UnionCupDayWatch m_dayWatch;
  std::shared_ptr<ItemStack> m_useWhistle;
  Ref<platform::Text> eTitleText, eScorePanelTitleText, eBestScoreTitleText, eCurrentScoreTitleText,
      eMatchCountTitleText, eAwardPanelTitleText, eTotalScoreTitleText, eNextAwardTitleText, eAwardDetailTitleText,
      ePennantTitleText, eBtnAwardText, eBtnLobbyText, eBtnGetReadyText, eBtnFormationText, eBtnDispatchText,
      eBtnResetText, eTimePanelText;
  Ref<platform::Text> eSituationText, eRankScoreText, eBestScoreText, eTodayBestScoreText, eBestScoreNotExistText,
      eCurrentScoreText, eMatchCountText, eTotalScoreText, eTotalScoreNotExistText, eNextAwardText, eAwardDetailText,
      eAwardNotExistText, ePennantText, eRankNotExistText;
  Ref<Node> eNextAwardBaseObj, eAwardDetailBaseObj, eTimePanelImage, eRankScoreTexture, e_HelpButton, eNextGameButton,
      eBtnReset, eBtnResetDisable;
  Ref<AwardIcon> eAwardIcon;
  Ref<RemainingTime> eRemainingTime;
  Ref<LockBase> eNextGameLockImage, eResetLockImage;

  COMPONENT(UnionCupUserMenu,
            OPTIONAL(eTitleText, eScorePanelTitleText, eBestScoreTitleText, eCurrentScoreTitleText,
                     eMatchCountTitleText, eAwardPanelTitleText, eTotalScoreTitleText, eNextAwardTitleText,
                     eAwardDetailTitleText, ePennantTitleText, eBtnAwardText, eBtnLobbyText, eBtnGetReadyText,
                     eBtnFormationText, eBtnDispatchText, eBtnResetText, eTimePanelText, eSituationText, eRankScoreText,
                     eBestScoreText, eTodayBestScoreText, eBestScoreNotExistText, eCurrentScoreText, eMatchCountText,
                     eTotalScoreText, eTotalScoreNotExistText, eNextAwardText, eAwardDetailText, eAwardNotExistText,
                     ePennantText, eRankNotExistText, eNextAwardBaseObj, eAwardDetailBaseObj, eTimePanelImage,
                     eRankScoreTexture, e_HelpButton, eNextGameButton, eBtnReset, eBtnResetDisable, eAwardIcon,
                     eRemainingTime, eNextGameLockImage, eResetLockImage),
            HANDLERS(ClickNextGame, ClickReset, ClickStartingMember, ClickLobby, ClickHelper, ClickDispatcher,
                     ClickAward, ClickHelp, onClickBackButton))
};

}  // namespace UnionCup
