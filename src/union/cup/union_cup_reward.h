#pragma once

#include <string>
#include <vector>

#include "core/scene_base.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"
#include "ui/controls/rank_result_board.h"

class ChampionshipController;
struct AwardItem;
struct FinishedGuildCupResult;

// The close of a union cup the user took part in. A union on the podium whose member the user still is first stands
// in the victory ceremony in its own kit; then, for every place, the board slides in with the cup, the union's place
// (its picture and confetti on the podium) and the user's place in it, and taps bring the secretary's praise and each
// reward: the union's prizes, then the individual and the participation awards. After the last the club's own kit
// comes back and the cup's state leaves the ceremony, once.
class UnionCupReward : public SceneBaseInMenuCommon {
 public:
  enum class STATE { INVALID = -1, INIT, LAST_RANK_RESULT, CHAMPIONSHIP, WAIT_SLIDE_OUT, WAIT_FADE_OUT, STATE_MAX };
  enum OBJ { OBJ_LAST_RANK, OBJ_KAMIFUBUKI, OBJ_MAX };
  enum class LAST_RANK_STATE { START, SLIDE_IN, WAIT, COMMENT, GET, MAX };
  enum class CHAMPIONSHIP_STATE { START, WAIT, END1, END2, MAX };

  static constexpr const char* LAST_RANK_IN_ANIM_NAME = "LastRank1";
  static constexpr const char* LAST_RANK_OUT_ANIM_NAME = "LastRankOut";
  static constexpr const char* CUP_ASSET_RESULT_NAME = "language_cup";
  static constexpr float FADE_TIME = 0.25f;
  static constexpr int STADIUM_ID = 4;
  // Which cup objects each of the first five states shows: the board only while it is up.
  static constexpr bool OBJ_FLG_TBL[5][OBJ_MAX] = {
      {false, false}, {true, false}, {false, false}, {false, false}, {false, false}};

  using CupObj = RankResultBoard::CupObj;
  using LastResultAnimObj = RankResultBoard::LastResultAnimObj;

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

  void ClickLastResultButton();
  void ChampionshipEndCallback() { m_championshipState = CHAMPIONSHIP_STATE::END1; }

  STATE NowState() const { return m_nowState; }
  LAST_RANK_STATE LastRankState() const { return m_lastRankState; }
  CHAMPIONSHIP_STATE ChampionshipState() const { return m_championshipState; }

  std::vector<CupObj> e_cupObjAll = std::vector<CupObj>(OBJ_MAX);
  LastResultAnimObj e_lastResultAnimObj;
  Ref<platform::Text> eTitleText, eCupNameText, eUnionNameText, eRankNumText, eOtherRankText, eInUnionRankNumText,
      eInUnionOtherRankText, eItemImageText, eItemNumText;
  Ref<Node> eUnionNameObj, eImageRankObj, eSecretaryWindowObj, eSecretaryTextFrameObj;
  Ref<platform::RawImage> eImageFrame, eItemImage;

 private:
  platform::Task CupInit();
  platform::Task setUnionUniform();
  platform::Task setClubUniform();
  platform::Task PlayKamifubuki(int ranking);
  platform::Task LastResultSetFadeOut();
  void SetStateAndObj(STATE new_state);
  void UpdateChampionship();
  void UpdateLastRank();
  void SetLastRank();
  void SetLastRankRanking123(int rank);
  void LastResultSetComment();
  void lastResultSetAwardGet();
  void setGuildAward(int guild_item_id, int cnt);
  void SetLastRankAward(const AwardItem& award);
  void startFadeOut();
  std::string cupName() const;
  Ref<Node> Board() const { return e_lastResultAnimObj.obj; }
  Ref<Node> BoardChild(const std::string& path) const;
  void ShowChild(const std::string& path, bool shown) const;

  STATE m_nowState = STATE::INIT;
  STATE m_nextState = STATE::INVALID;
  LAST_RANK_STATE m_lastRankState = LAST_RANK_STATE::MAX;
  CHAMPIONSHIP_STATE m_championshipState = CHAMPIONSHIP_STATE::MAX;
  int m_lastRankAwardCount = 0;
  Ref<ChampionshipController> m_championship_ctrl;
  bool m_championshipTaken = false;
  bool m_exiting = false;

  COMPONENT(UnionCupReward,
            FIELDS(e_cupObjAll, e_lastResultAnimObj, eTitleText, eCupNameText, eRankNumText, eOtherRankText,
                   eInUnionRankNumText, eSecretaryWindowObj, eSecretaryTextFrameObj),
            OPTIONAL(eUnionNameText, eUnionNameObj, eImageRankObj, eInUnionOtherRankText, eItemImageText, eItemNumText,
                     eImageFrame, eItemImage),
            HANDLERS(ClickLastResultButton))
};
