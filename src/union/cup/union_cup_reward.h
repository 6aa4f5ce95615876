#pragma once

#include "core/scene_base.h"
#include "platform/scene/task.h"
#include "platform/ui/forward.h"

// The close of a union cup the user took part in: the cup, the union's final place and the user's place in it, then
// a tap for the secretary's praise and one for each reward, guild prizes first, then individual and participation
// awards; after the last the cup's state leaves, once.
class UnionCupReward : public SceneBaseInMenuCommon {
 public:
  enum class LAST_RANK_STATE { START = 0, SLIDE_IN, WAIT, COMMENT, GET, MAX };

  void OnWake() override;
  void OnEnable() override;
  void OnStep() override;

  void ClickLastResultButton();

 private:
  void SetLastRank();
  void LastResultSetComment();
  void lastResultSetAwardGet();
  void LastResultSetFadeOut();

  LAST_RANK_STATE m_lastRankState = LAST_RANK_STATE::MAX;
  int m_lastRankAwardCount = 0;
  bool m_exiting = false;
  Ref<Node> eBoard, eUnionNameObj, eSecretaryWindowObj;
  Ref<platform::Text> eTitleText, eCupNameText, eUnionNameText, eRankNumText, eOtherRankText, eInUnionRankNumText,
      eSecretaryText, eItemImageText;

  COMPONENT(UnionCupReward,
            OPTIONAL(eBoard, eUnionNameObj, eSecretaryWindowObj, eTitleText, eCupNameText, eUnionNameText, eRankNumText,
                     eOtherRankText, eInUnionRankNumText, eSecretaryText, eItemImageText),
            HANDLERS(ClickLastResultButton))
};
