#pragma once

#include <memory>
#include <vector>

#include "core/scene_base.h"
#include "platform/ui/forward.h"
#include "union/cup/union_cup_situation.h"

class RemainingTime;
class LockBase;
struct GuildRanking;

namespace UnionCup {

// The hub of a running union cup: the cup and its day, the time left in the day, the union's standing, and the ways
// to the ranking, the user's page and the union's lobby.
class GuildCupTopMenuScene : public SceneBaseInMenuCommon {
 public:
  enum class NetworkState { NONE = 0, GET_GUILD_CUP_RANKING = 1, GET_GUILD_CUP_RESULTS = 2 };

  void OnWake() override;
  void OnStep() override;
  void init() override;

  void ClickRanking();
  void ClickGetReady();
  void ClickLobby();
  void BackToScene();
  // From a row of the ranking.
  void OpenOtherUnion(const std::shared_ptr<GuildRanking>& ranking);

  static Ref<GuildCupTopMenuScene> Shown();

 private:
  void updateMessage();
  void showRanking();
  void backFromRanking();
  void backFromOtherUnion();

  NetworkState m_state = NetworkState::NONE;
  std::shared_ptr<GuildRanking> m_openedRanking;
  Ref<platform::Text> eGuildCupTitleText, eRankingTitleText, eNonRecordText, eOtherTitleText;
  Ref<RemainingTime> eRemainingTime;
  Ref<Node> eUnionMainObj, eRankingObj, eRankingRows, eRankingRowBase, eMyRankingRowBase, eOtherObj;
  Ref<UnionCupSituation> eSituation, eOtherSituation;
  std::vector<Ref<Node>> m_rows;

  COMPONENT(GuildCupTopMenuScene,
            OPTIONAL(eGuildCupTitleText, eRankingTitleText, eNonRecordText, eOtherTitleText, eRemainingTime,
                     eUnionMainObj, eRankingObj, eRankingRows, eRankingRowBase, eMyRankingRowBase, eOtherObj,
                     eSituation, eOtherSituation),
            HANDLERS(ClickRanking, ClickGetReady, ClickLobby, BackToScene))
};

// The user's own page in the running cup: the day, the rank in the union, the bests, today's points and matches, the
// week total and the next award, the union points and the time left; the next game and the whistle that resets a day.
class UnionCupUserMenu : public SceneBaseInMenuCommon {
 public:
  enum class STATE { IDLE = 0, HELPER, DISPATCHER, RESET, RESET_SUCCESS, RESET_FAILURE, MATCHING, NUM };
  enum class INTERNAL_STATE { INIT = 0, MAIN, TERM, NUM };

  void OnWake() override;
  void OnStep() override;
  void init() override;
  void exit() override;

  void ClickNextGame();
  void ClickReset();
  void ClickStartingMember();
  void ClickLobby();
  void ClickHelper();
  void ClickDispatcher();
  void onClickBackButton();

 private:
  void step();
  void request(STATE state) { m_next_state = state; }
  void openShopDialog();
  void callbackMessageItemStack(bool is_success);

  STATE m_now_state = STATE::IDLE, m_next_state = STATE::IDLE;
  INTERNAL_STATE m_internal_state = INTERNAL_STATE::INIT;
  int m_matchCountMax = 10;
  int m_whistleItemId = 0, m_whistleCount = 0;
  Ref<platform::Text> eSituationText, eRankScoreText, eBestScoreText, eTodayBestScoreText, eBestScoreNotExistText,
      eCurrentScoreText, eMatchCountText, eTotalScoreText, eTotalScoreNotExistText, eNextAwardText, eAwardDetailText,
      eAwardNotExistText, ePennantText;
  Ref<Node> eNextAwardBaseObj, eTimePanelImage;
  Ref<RemainingTime> eRemainingTime;
  Ref<LockBase> eNextGameLockImage, eResetLockImage;

  COMPONENT(UnionCupUserMenu,
            OPTIONAL(eSituationText, eRankScoreText, eBestScoreText, eTodayBestScoreText, eBestScoreNotExistText,
                     eCurrentScoreText, eMatchCountText, eTotalScoreText, eTotalScoreNotExistText, eNextAwardText,
                     eAwardDetailText, eAwardNotExistText, ePennantText, eNextAwardBaseObj, eTimePanelImage,
                     eRemainingTime, eNextGameLockImage, eResetLockImage),
            HANDLERS(ClickNextGame, ClickReset, ClickStartingMember, ClickLobby, ClickHelper, ClickDispatcher,
                     onClickBackButton))
};

}  // namespace UnionCup
