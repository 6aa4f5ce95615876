#pragma once

#include <memory>

#include "platform/ui/forward.h"
#include "union/union_scene.h"

class LabelToggle;
class LockToggle;
class UnionCupInfo;
struct Guild;
struct GuildCupResult;
struct GuildCupSchedulesData;

namespace UnionCup {
class UnionCupRanking;
class UnionCupSituation;
}  // namespace UnionCup

namespace UnionClient {

// How the user's union did in the last two finished cups, a tab for each; a tab without its cup is locked. The
// standing's buttons open the cup's information pages and its ranking of unions over the screen.
class UnionCupHistory : public UnionPanel {
 public:
  enum class MODE { LAST_TIME = 0, BEFORE_LAST = 1 };
  enum class STATE { IDLE = 0, CUP_INFO = 1, RANKING = 2 };
  enum class INTERNAL_STATE { INIT = 0, MAIN = 1, TERM = 2 };

  // One tab.
  struct ToggleInfo {
    Ref<platform::Toggle> toggle;
    Ref<LockToggle> locked;
    Ref<LabelToggle> label;
    Ref<platform::Text> text;

    RECORD(ToggleInfo, OPTIONAL(toggle, locked, label, text))
  };

  static constexpr const char* kSituationTemplate = "Scene/UnionCup/UnionCupSituation";
  static constexpr const char* kUnionCupInfoTemplate = "Scene/UnionCup/UnionCupInfo";

  // From the union scene: the messenger's union and last cup's result, and the two past cups.
  void Init(const Ref<UnionScene>& scene) override;
  void Init(const Ref<UnionScene>& scene, const std::shared_ptr<Guild>& guild, int schedule_id,
            const std::shared_ptr<GuildCupResult>& result, const std::shared_ptr<GuildCupSchedulesData>& last_time,
            const std::shared_ptr<GuildCupSchedulesData>& before_last);
  void Init(const Ref<UnionScene>& scene, const std::shared_ptr<Guild>& guild, int schedule_id,
            const std::shared_ptr<GuildCupResult>& result);
  void OnStep() override;

  void OnClickLastTime();
  void OnClickBeforeLast();
  void ClickCupInfo();
  void ClickRanking();
  void onClickBackButtonHistory();
  void onClickBackButtonInUnionCupInfo();
  void onClickBackButtonInRanking();
  // Back from the club information's screens, over the scene that has entered again: the page, or the view open over
  // it, takes the back key and the return button again.
  void TakeReturnButton();

  MODE mMode() const { return m_mode; }
  STATE mState() const { return m_state; }

 private:
  void select(MODE mode, const ToggleInfo& tab);
  void setState(STATE state);

  Ref<platform::Text> eTitleText;
  ToggleInfo eLastTimeToggle, eBeforeLastToggle;
  Ref<Node> eMainCanvas, eSituationRoot;
  Ref<UnionCup::UnionCupSituation> m_unionCupSituation;
  Ref<UnionCupInfo> m_unionCupInfo;
  Ref<UnionCup::UnionCupRanking> m_uninCupRanking;
  std::shared_ptr<Guild> m_guild;
  std::shared_ptr<GuildCupSchedulesData> m_lastTimeData, m_beforeLastData;
  MODE m_mode = MODE::LAST_TIME;
  bool m_requestUpdate = false;
  STATE m_state = STATE::IDLE;
  INTERNAL_STATE m_internalState = INTERNAL_STATE::INIT;

  COMPONENT(UnionCupHistory, OPTIONAL(eTitleText, eLastTimeToggle, eBeforeLastToggle, eMainCanvas, eSituationRoot),
            HANDLERS(OnClickLastTime, OnClickBeforeLast, onClickBackButtonHistory))
};

}  // namespace UnionClient
