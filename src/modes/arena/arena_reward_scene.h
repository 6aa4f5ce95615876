/*
 * Holds the scene's state and the entry points that buttons, the ceremony and other code call. One
 * enum selects which part runs, and the other two track the step inside the board and inside the
 * ceremony. Two of the enums also serve as indices into the object table, so their order is part
 * of the layout. Outside code can read the states through accessors but changes them only through
 * the public methods.
 */
#pragma once

#include <array>
#include <string>

#include "core/scene_base.h"
#include "platform/ui/forward.h"
#include "ui/controls/rank_result_board.h"
#include "ui/dialogs/award_image.h"

class ChampionshipController;

namespace Arena {

// The end of a ranking period, shown once: the cups' 3D ceremony for ranks 1 to 3, then for every rank a board with
// the rank (and confetti for the first three) and a line of the secretary, then the period's rewards. The awards are
// marked as seen once the award dialog closes. It lies over the league screen and removes itself at its end.
class ArenaRewardScene : public SceneBaseInMenuCommon {
 public:
  // The values are row numbers of OBJ_FLG_TBL, so INIT must stay 0 and a state moved or inserted
  // before CHAMPIONSHIP needs its row moved or added too.
  enum class STATE { INVALID = -1, INIT, LAST_RANK_RESULT, CHAMPIONSHIP, WAIT_SLIDE_OUT, WAIT_FADE_OUT, STATE_MAX };
  // MAX is the resting value before the board has been filled; SetLastRank moves it to START.
  enum class LAST_RANK_STATE { START, SLIDE_IN, WAIT, COMMENT, GET, MAX };
  enum class CHAMPIONSHIP_STATE { START, WAIT, END1, END2, MAX };
  // Indexes both e_cupObjAll and the columns of OBJ_FLG_TBL. A new object goes before OBJ_MAX and
  // needs a value in each row, since a column left out counts as false.
  enum OBJ { OBJ_LAST_RANK, OBJ_KAMIFUBUKI, OBJ_MAX };

  static constexpr const char* LAST_RANK_IN_ANIM_NAME = "LastRank1";
  static constexpr const char* CUP_ASSET_RESULT_NAME = "language_cup";
  static constexpr float FADE_TIME = 0.25f;
  // Which objects each of the first five states shows.
  static constexpr bool OBJ_FLG_TBL[5][OBJ_MAX] = {
      {false, false}, {true, false}, {false, false}, {false, false}, {false, false}};

  using CupObj = RankResultBoard::CupObj;
  using LastResultAnimObj = RankResultBoard::LastResultAnimObj;

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;
  void initialize();

  void ClickLastResultButton();
  // Empty, so the back button does not cut the ceremony or the board short.
  void ClickBackButton() {}
  // Only notes the end. The ceremony is removed on a later step, so its controller is not torn
  // down from inside its own call.
  void ChampionshipEndCallback() { m_championshipState = CHAMPIONSHIP_STATE::END1; }
  void setStateLastRankResult() { SetStateAndObj(STATE::LAST_RANK_RESULT); }
  void setStateChampionship() { SetStateAndObj(STATE::CHAMPIONSHIP); }
  // Ends the scene early, but the award dialog still follows.
  void exitScene() { LastResultSetFadeOut(); }

  void SetLastRankAward(const AwardImage::ITEM_PARAM& param);
  void setGuildAward(int guild_item_id, int cnt);
  void LastResultSetNextComment(LAST_RANK_STATE state, const std::string& text);
  static std::string GetRankStr(int rank);
  void StopKamifubuki();
  std::string GetResultComment() const;

  STATE NowState() const { return m_nowState; }
  LAST_RANK_STATE LastRankState() const { return m_lastRankState; }
  CHAMPIONSHIP_STATE ChampionshipState() const { return m_championshipState; }

  // Must keep at least OBJ_MAX entries, because the confetti calls index it without a check.
  std::vector<CupObj> e_cupObjAll = std::vector<CupObj>(OBJ_MAX);
  LastResultAnimObj e_lastResultAnimObj;
  Ref<platform::Text> eTitleText, eCupNameText, eUnionNameText, eRankNumText, eOtherRankText, eRankOutText,
      eInRankNumText, eInOtherRankText, eItemImageText, eItemNumText;
  Ref<Node> eUnionNameObj, eImageRankObj, eSecretaryWindowObj, eSecretaryTextFrameObj;
  Ref<platform::Image> eUnionNameBaseImage;
  Ref<platform::RawImage> eImageFrame, eItemImage;

 private:
  platform::Task CupInit();
  platform::Task PlayKamifubuki(int rank);
  void InitTeamData();
  void SetStateAndObj(STATE state);
  void UpdateChampionship();
  void UpdateLastRank();
  void SetLastRank();
  void SetLastRankRanking123(int rank);
  void LastResultSetComment();
  void lastResultSetAwardGet();
  void LastResultSetFadeOut();
  void callAwardDialog();
  std::string getRankingScheduleName() const;
  int Rank() const;
  // The root that all BoardChild paths start from; it is null while unbound, which BoardChild and
  // most direct uses test.
  Ref<Node> Board() const { return e_lastResultAnimObj.obj; }
  RankResultBoard::RewardSlots RewardSlots() const;
  Ref<Node> BoardChild(const std::string& path) const;
  void ShowChild(const std::string& path, bool shown) const;
  void SetAlreadyRead();

  STATE m_nowState = STATE::INVALID;
  STATE m_nextState = STATE::INVALID;
  LAST_RANK_STATE m_lastRankState = LAST_RANK_STATE::MAX;
  CHAMPIONSHIP_STATE m_championshipState = CHAMPIONSHIP_STATE::MAX;
  int m_lastRankAwardCount = 0;
  // Null until the controller has been found, and cleared again when its scene is deleted, so it
  // also tells whether Init was called.
  Ref<ChampionshipController> m_championship_ctrl;
  // Set by the first LastResultSetFadeOut and cleared by initialize.
  bool m_ended = false;

  COMPONENT(ArenaRewardScene,
            FIELDS(e_cupObjAll, e_lastResultAnimObj, eTitleText, eCupNameText, eRankNumText, eOtherRankText,
                   eRankOutText, eSecretaryWindowObj, eSecretaryTextFrameObj, eImageRankObj),
            OPTIONAL(eUnionNameText, eInRankNumText, eInOtherRankText, eItemImageText, eItemNumText, eUnionNameObj,
                     eUnionNameBaseImage, eImageFrame, eItemImage),
            HANDLERS(ClickLastResultButton, ClickBackButton))
};

}  // namespace Arena
