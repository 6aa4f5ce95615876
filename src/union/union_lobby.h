#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/ui/forward.h"
#include "union/union_scene.h"

class CampaignTelopScroll;
class LockImage;
class RemainingTime;
struct GuildNotice;

namespace UnionClient {

// The home of a club in a union: its name, flag, emblem and members, the pending applications, a campaign ticker, the
// activity log a page at a time, and the union cup's board with its countdown. When the countdown runs out the lobby
// says so and reads the union again.
class UnionLobby : public UnionPanel {
 public:
  MEMBER_ENUM(State, NONE, RELOAD, WAIT_CLOSE_UNION_RENTAL_WINDOW, NUM);
  MEMBER_ENUM(ReloadState, NONE, PUSH_WAIT, GET_GUILD_DATA, GET_GUILD_DATA_WAIT, START_FADE_WAIT, RELOAD, END_FADE_WAIT,
              END, NUM);
  MEMBER_ENUM(BtnMenuList, DETAIL_MATCH, PLAYER_SETTING, UNION_MEMBER, SEARCH_UNION, HISTORY_MATCH, NUM);
  static constexpr std::array<const char*, 5> m_BtnMenuChangeTextTable = {
      "MSG_GUILD_B_GAMEINFO", "MSG_COMMON_B_UNIONPLAYER", "MSG_GUILD_B_INMEMBER", "MSG_GUILD_B_GUILDSEARCH2",
      "MSG_GUILD_B_GAMERECORD"};

  void Init(const Ref<UnionScene>& scene) override;
  void OnWake() override;
  void OnStep() override;

  bool IsReloading() const { return m_reloadState != ReloadState::NONE; }
  State GetState() const { return m_state; }
  int CurrentLogPage() const { return m_currentLogPage; }
  int MaxLogPage() const { return m_maxLogPage; }

  void ClickButtonUnionInfo();
  void ClickButtonTorphy();
  void ClickButtonUnionCup();
  void ClickButtonCupDetail();
  void ClickButtonRental();
  void ClickButtonPlayer();
  void ClickButtonMember();
  void ClickButtonSearch();
  void ClickButtonHistory();
  void ClickButtonLogArrowLeft();
  void ClickButtonLogArrowRight();

  Ref<CampaignTelopScroll> e_CampaignTelopScroll;
  Ref<platform::Text> e_CampaignTitleUnionName;
  Ref<platform::RawImage> e_CampaignTitleNationality;
  Ref<platform::Text> e_UnionInfoButtonText;
  Ref<Node> e_UnionInfoButtonAura;
  Ref<platform::RawImage> e_UnionInfoButtonEmblem;
  Ref<platform::Text> e_TrophyButtonText;
  Ref<Node> e_TrophyButtonAura;
  Ref<platform::Text> e_UnionCupButtonText;
  Ref<LockImage> e_UnionCupLockImage;
  Ref<Node> e_UnionCupAura;
  Ref<platform::Text> e_UnionCupNotFindText, e_UnionCupNotFind2Text, e_UnionCupSpanText;
  Ref<Node> e_UnionCupTimeBase;
  Ref<platform::Text> e_UnionCupTimeText;
  Ref<RemainingTime> e_UnionCupRemainingTime;
  Ref<platform::RawImage> e_UnionCupRankingIcon;
  Ref<platform::Text> e_UnionCupRankingText;
  Ref<Node> e_UnionCupInfoBase;
  Ref<platform::Text> e_UnionCupScoreTitleText, e_UnionCupScoreNumText, e_UnionCupLimitedText, e_UnionCupPeriodText,
      e_UnionCupPointText;
  Ref<platform::Text> e_ActiveLogButtonText;
  Ref<Node> e_ObjActiveLogPanel, e_ObjLogListParent, e_ObjNoLogText, e_ObjPageParent, e_ObjArrowLeft, e_ObjArrowRight;
  Ref<platform::Text> e_TextPageNum, e_TextPageAllNum;
  Ref<Node> e_ObjLogScrollBar;
  Ref<platform::ScrollView> e_LogScrollRect;
  std::vector<Ref<platform::Text>> e_BtnMenuButtonText;
  Ref<platform::Text> e_MemberNowText, e_MemberMaxText;
  Ref<Node> e_MemberBadgeObj;
  Ref<platform::Text> e_MemberBadgeText;
  Ref<LockImage> e_UnionCupInfoLockImage, e_UnionCupHistoryLockImage;

 private:
  void setup();
  void setUnionCup();
  void setLog(const std::vector<std::shared_ptr<GuildNotice>>* notices, int total_count);
  void setScrollArea(int rows);
  void requestLogPage(int page);
  void stepReload();
  bool isCupPhaseOver() const;

  int m_unionCupScheduleId = 0;
  bool m_buttonInputFlag = false;
  int m_currentLogPage = 0;
  int m_maxLogPage = 1;
  // The page that the pending log request asks for; the page shown changes only when it succeeds.
  int m_requestedLogPage = 0;
  bool m_logApiFlag = false;
  bool m_isCupInterval = false;
  // The cup day in force when the countdown was set: the day whose window or pause it runs out, even when the clock
  // has jumped past it since.
  int m_countdownCupDay = 0;
  // The start of the announced cup's first day, in UTC, while it lies ahead: once it comes, the lobby reads the union
  // again, as when a running cup's countdown ends, so that it never shows a cup that has begun as not begun.
  std::optional<platform::DateTime> m_announcedCupStart;
  State m_state = State::NONE;
  ReloadState m_reloadState = ReloadState::NONE;

  COMPONENT(UnionLobby,
            OPTIONAL(e_CampaignTelopScroll, e_CampaignTitleUnionName, e_CampaignTitleNationality, e_UnionInfoButtonText,
                     e_UnionInfoButtonAura, e_UnionInfoButtonEmblem, e_TrophyButtonText, e_TrophyButtonAura,
                     e_UnionCupButtonText, e_UnionCupLockImage, e_UnionCupAura, e_UnionCupNotFindText,
                     e_UnionCupNotFind2Text, e_UnionCupSpanText, e_UnionCupTimeBase, e_UnionCupTimeText,
                     e_UnionCupRemainingTime, e_UnionCupRankingIcon, e_UnionCupRankingText, e_UnionCupInfoBase,
                     e_UnionCupScoreTitleText, e_UnionCupScoreNumText, e_UnionCupLimitedText, e_UnionCupPeriodText,
                     e_UnionCupPointText, e_ActiveLogButtonText, e_ObjActiveLogPanel, e_ObjLogListParent,
                     e_ObjNoLogText, e_ObjPageParent, e_ObjArrowLeft, e_ObjArrowRight, e_TextPageNum, e_TextPageAllNum,
                     e_ObjLogScrollBar, e_LogScrollRect, e_BtnMenuButtonText, e_MemberNowText, e_MemberMaxText,
                     e_MemberBadgeObj, e_MemberBadgeText, e_UnionCupInfoLockImage, e_UnionCupHistoryLockImage),
            HANDLERS(ClickButtonUnionInfo, ClickButtonTorphy, ClickButtonUnionCup, ClickButtonCupDetail,
                     ClickButtonRental, ClickButtonPlayer, ClickButtonMember, ClickButtonSearch, ClickButtonHistory,
                     ClickButtonLogArrowLeft, ClickButtonLogArrowRight))
};

}  // namespace UnionClient
