#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct Guild;
struct GuildRanking;

namespace UnionCup {

class OtherUnionInfo;
class RankingListUnion;
class UnionRankPanel;
class UnionCupSituation;

// The unions of one cup by rank, read from the messenger's last ranking. The top menu opens it for the running cup
// and the history for a past one; its owner's callback runs when the user goes back.
class UnionCupRanking : public platform::Component {
 public:
  using CallBackSceneChange = std::function<void()>;
  static constexpr const char* kTemplate = "Scene/UnionCup/UnionCupRanking";

  // `is_history`: a past cup, whose line is the cup's name alone.
  void Init(CallBackSceneChange callback, bool is_history);
  void RegeneratePanels();
  void finalize();
  void OnClickBackButton();
  // The header's return button goes back from the ranking.
  void TakeReturnButton();

  void OnStart() override;
  void OnStep() override;

  Ref<RankingListUnion> eRankingListUnion;
  Ref<platform::Text> eTitleText, eTelopText, eWindowTitleText, eWindowUnionNameText, eWindowScoreText;

 private:
  CallBackSceneChange m_callback;

  COMPONENT(UnionCupRanking, OPTIONAL(eRankingListUnion, eTitleText, eTelopText, eWindowTitleText, eWindowUnionNameText,
                                      eWindowScoreText))
};

// The ranking's scrolling list; the user's union takes a row of its own look.
class RankingListUnion : public platform::Component {
 public:
  // `parent`: the ranking view that holds the list.
  void CreateRankingPanels(const Ref<Node>& parent);
  void Clear();
  void finalize();
  void ReleaseRawImageTexture();
  int mPanelCount() const { return static_cast<int>(m_panels.size()); }

  Ref<platform::ScrollView> eScrollRect;
  Ref<Node> eLayout, eScrollbar, eGuildRankPanel, eMyGuildRankPanel;
  Ref<platform::Text> eNonRecordText;

 private:
  std::vector<Ref<UnionRankPanel>> m_panels;

  COMPONENT(RankingListUnion,
            OPTIONAL(eScrollRect, eLayout, eScrollbar, eGuildRankPanel, eMyGuildRankPanel, eNonRecordText))
};

// One union of the ranking; a tap asks for its result in the cup and opens its standing over the ranking.
class UnionRankPanel : public platform::Component {
 public:
  enum class NetworkState { NONE = 0, GET_GUILD_CUP_RESULTS = 1, ERROR = 2 };
  static constexpr const char* kOtherUnionInfoTemplate = "Scene/UnionCup/OtherUnionInfo";

  void Init(const std::shared_ptr<GuildRanking>& rank, const Ref<Node>& parrent);
  void ClickProfile();
  // Takes the replies that the row deals with itself: a union that is gone.
  bool callbackGetGuildCupResults(bool result);
  void BackFromOtherUnionInfo();
  void finalize();
  void ReleaseRawImageTexture();

  void OnStep() override { updateMessage(); }

  Ref<platform::Text> eRankText, eGuildNameText, eClubNameText, eChatNameText, eTotalPtsNumText;
  Ref<Node> eRankImageObj, eEmblemImage, eNationalityImage;

 private:
  void updateMessage();

  NetworkState m_state = NetworkState::NONE;
  Ref<Node> m_parent;
  Ref<OtherUnionInfo> m_infoObj;
  std::shared_ptr<GuildRanking> m_ranking;

  COMPONENT(UnionRankPanel,
            OPTIONAL(eRankText, eGuildNameText, eClubNameText, eChatNameText, eTotalPtsNumText, eRankImageObj,
                     eEmblemImage, eNationalityImage),
            HANDLERS(ClickProfile))
};

// Another union's standing in the cup of the ranking, with no owner's buttons.
class OtherUnionInfo : public platform::Component {
 public:
  enum class NetworkState { NONE = 0, GET_CLUB_INFO = 1, ERROR = 2 };
  using CallBackSceneChange = std::function<void()>;
  static constexpr const char* kSituationTemplate = "Scene/UnionCup/UnionCupSituation";

  void Init(const std::shared_ptr<Guild>& guild, CallBackSceneChange callback);
  void BackToScene();

  void OnEnable() override;
  void OnStep() override;
  void OnDestroy() override;

  Ref<platform::Text> eGuildCupTitleText;
  Ref<Node> eCanvasObj;

 private:
  NetworkState m_state = NetworkState::NONE;
  Ref<UnionCupSituation> m_unionCupSituation;
  CallBackSceneChange m_callback;

  COMPONENT(OtherUnionInfo, OPTIONAL(eGuildCupTitleText, eCanvasObj))
};

}  // namespace UnionCup
