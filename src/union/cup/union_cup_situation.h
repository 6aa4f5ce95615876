#pragma once

#include <memory>
#include <vector>

#include "core/game_common_manager.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

struct OtherUser;
class ScrollGridViewControl;
struct GuildCupResult;
struct GuildCupMember;
struct Guild;

namespace UnionClient {
class UnionCupHistory;
}

namespace UnionCup {

class GuildCupTopMenuScene;
class UnionCupSituationInfo;
class UnionCupSituationScore;
class UnionCupSituationRanking;

// A union's standing in a cup: its heading, its record and its ranked members. The top menu shows the user's union in
// the running cup and the history a past cup, both with the owner's buttons; another union's standing has none.
class UnionCupSituation : public platform::Component {
 public:
  void Init(const Ref<GuildCupTopMenuScene>& scene, const std::shared_ptr<Guild>& guild, int schedule_id,
            const std::shared_ptr<GuildCupResult>& result);
  void Init(const Ref<UnionClient::UnionCupHistory>& history, const std::shared_ptr<Guild>& guild, int schedule_id,
            const std::shared_ptr<GuildCupResult>& result);
  void Init(const std::shared_ptr<Guild>& guild, int schedule_id, const std::shared_ptr<GuildCupResult>& result);

  // The owner's buttons: the top menu's, else the history's; nothing without an owner.
  void ClickCupInfo();
  void ClickUnionRanking();
  // Lets the member rows' pictures go.
  void Exit();
  // The union that the standing shows: the one given, else the user's own.
  static std::shared_ptr<Guild> TheUnion(const std::shared_ptr<Guild>& guild);
  // What Init sets for that union and result: its emblem and flag, its rank, and each listed member's row.
  static std::vector<GameCommonManager::TexturePtr> PicturesItWillShow(const std::shared_ptr<Guild>& guild,
                                                                       const std::shared_ptr<GuildCupResult>& result);

  const std::shared_ptr<Guild>& mGuild() const { return m_guild; }
  int mScheduleId() const { return m_scheduleId; }

  Ref<UnionCupSituationInfo> eUnionCupSituationInfo;
  Ref<UnionCupSituationScore> eUnionCupSituationScore;
  Ref<UnionCupSituationRanking> eUnionCupSituationRanking;

 private:
  void fill(const std::shared_ptr<Guild>& guild, int schedule_id, const std::shared_ptr<GuildCupResult>& result,
            bool force_setting);

  std::shared_ptr<Guild> m_guild;
  int m_scheduleId = 0;
  std::shared_ptr<GuildCupResult> m_guildCupResult;
  Ref<GuildCupTopMenuScene> m_guildCupTopMenuScene;
  Ref<UnionClient::UnionCupHistory> m_unionCupHistory;

  COMPONENT(UnionCupSituation, OPTIONAL(eUnionCupSituationInfo, eUnionCupSituationScore, eUnionCupSituationRanking))
};

// The heading: the union's emblem, flag and name.
class UnionCupSituationInfo : public platform::Component {
 public:
  void Init(const std::shared_ptr<Guild>& guild);

  Ref<platform::Text> eTitleText, eGuildNameText;
  Ref<Node> eEmblemImage, eNationalityImage;
  Ref<UnionCupSituation> eUnionCupSituation;

  COMPONENT(UnionCupSituationInfo,
            OPTIONAL(eTitleText, eGuildNameText, eEmblemImage, eNationalityImage, eUnionCupSituation))
};

// The record: the union's rank, its total with the split into points won and bonus, the participation award's
// threshold with its mark, and the owner's buttons.
class UnionCupSituationScore : public platform::Component {
 public:
  // A button with its caption.
  struct ButtonInfo {
    Ref<platform::Text> text;
    Ref<Node> button;

    RECORD(ButtonInfo, OPTIONAL(text, button))
  };

  void Init(const std::shared_ptr<Guild>& guild, int schedule_id, const std::shared_ptr<GuildCupResult>& result,
            bool force_setting);
  void OnClickCupInfo();
  void OnClickUnionRanking();
  void OnClickPointSummary();
  void OnEnable() override;

  int mRank() const { return m_rank; }

  Ref<platform::Text> eTitleText, eRankingText, eTotalPointTitleText, eTotalPointText, eTotalPointDetailText,
      eNotRecoadText, eAwardPointTitleText, eAwardPointText;
  Ref<Node> eRecoad, eRankingImage, eAwardCondition, eClearTelopImage;
  ButtonInfo eCupInfoButton, eUnionRankingButton;
  Ref<UnionCupSituation> eUnionCupSituation;

 private:
  int m_rank = 0;

  COMPONENT(UnionCupSituationScore,
            OPTIONAL(eTitleText, eRankingText, eTotalPointTitleText, eTotalPointText, eTotalPointDetailText,
                     eNotRecoadText, eAwardPointTitleText, eAwardPointText, eRecoad, eRankingImage, eAwardCondition,
                     eClearTelopImage, eCupInfoButton, eUnionRankingButton, eUnionCupSituation),
            HANDLERS(OnClickCupInfo, OnClickUnionRanking, OnClickPointSummary))
};

// The members with a rank in the union, best first.
class UnionCupSituationRanking : public platform::Component {
 public:
  // `history`: the standing is a past cup's or another union's, whose empty list says so.
  void Init(const std::shared_ptr<GuildCupResult>& result, int schedule_id, bool history);
  void ReleaseRawImageTexture();
  // The members that have a row: those with a rank in the union.
  static std::vector<std::shared_ptr<GuildCupMember>> Listed(const std::shared_ptr<GuildCupResult>& result);

  Ref<platform::Text> eRankingTitleText, eClubNameTitleText, eAcquisitionTitleText, eNotRecoadText;
  Ref<Node> eRecoad, eScrollRect, eLayout, eScrollbar, eMemberPanel;
  Ref<ScrollGridViewControl> eGridView;
  Ref<UnionCupSituation> eUnionCupSituation;

  COMPONENT(UnionCupSituationRanking,
            OPTIONAL(eRankingTitleText, eClubNameTitleText, eAcquisitionTitleText, eNotRecoadText, eRecoad, eScrollRect,
                     eLayout, eScrollbar, eMemberPanel, eGridView, eUnionCupSituation))
};

// A member's row: rank, emblem, flag, club and short name, best match; a tap opens the club's information.
class UnionCupMemberPanel : public platform::Component {
 public:
  void Init(const std::shared_ptr<GuildCupMember>& member, int schedule_id);
  // Its rank's icon, the club's emblem and its flag.
  static std::vector<GameCommonManager::TexturePtr> PicturesItWillShow(const GuildCupMember& member);
  void OnClickClubInformation();
  void OnEnable() override;

  Ref<Node> eRankingImage, eEmblemImage, eNationalityImage;
  Ref<platform::Text> eRankingText, eClubNameText, eChatNameText, ePointText;

 private:
  std::shared_ptr<OtherUser> m_userData;
  int m_rank = 0;

  COMPONENT(UnionCupMemberPanel,
            OPTIONAL(eRankingImage, eEmblemImage, eNationalityImage, eRankingText, eClubNameText, eChatNameText,
                     ePointText),
            HANDLERS(OnClickClubInformation))
};

}  // namespace UnionCup
