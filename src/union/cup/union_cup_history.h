#pragma once

#include "platform/ui/forward.h"
#include "union/union_scene.h"

namespace UnionCup {
class UnionCupSituation;
}

namespace UnionClient {

// How the user's union did in the last two finished cups, a tab for each; a tab without its cup is locked.
class UnionCupHistory : public UnionPanel {
 public:
  enum class MODE { LAST_TIME = 0, BEFORE_LAST = 1 };

  void Init(const Ref<UnionScene>& scene) override;
  void OnStep() override;

  void OnClickLastTime();
  void OnClickBeforeLast();
  void onClickBackButtonHistory();

 private:
  void select(MODE mode);
  void refresh();

  MODE m_mode = MODE::LAST_TIME;
  bool m_requestUpdate = false;
  Ref<platform::Text> eTitleText, eCupNameText;
  Ref<Node> eLastTimeToggle, eBeforeLastToggle;
  Ref<UnionCup::UnionCupSituation> eSituation;

  COMPONENT(UnionCupHistory, OPTIONAL(eTitleText, eCupNameText, eLastTimeToggle, eBeforeLastToggle, eSituation),
            HANDLERS(OnClickLastTime, OnClickBeforeLast, onClickBackButtonHistory))
};

}  // namespace UnionClient
