/*
 * Shows the union's home panel and keeps it in step with the union cup and the activity log.
 * setup() redraws everything from the messenger's cached data, both on entry and after a reload.
 * OnStep() first finishes a pending log page, then watches the cup's countdown or announced start.
 * When that passes, a notice appears, and stepReload() fetches the guild again, fades out, calls
 * setup() and fades in. m_buttonInputFlag keeps a second press from starting another action while
 * a page request or a scene move is under way.
 */
#include "union/union_lobby.h"

#include "chat/chat_window.h"
#include "core/game_common_manager.h"
#include "core/game_state_manager.h"
#include "core/local_time_zone.h"
#include "core/sound.h"
#include "core/utility.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/tables/guild_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/tables/table_support.h"
#include "platform/scene/layout.h"
#include "platform/ui/auto_layout.h"
#include "platform/ui/if_present.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/controls/campaign_telop_scroll.h"
#include "ui/controls/lock_base.h"
#include "ui/controls/remaining_time.h"
#include "ui/dialog_manager.h"
#include "ui/fader.h"
#include "union/cup/union_cup_data_manager.h"
#include "union/guild.h"
#include "union/union_log.h"
#include "union/union_messenger.h"
#include "union/union_texts.h"

REGISTER_COMPONENT(UnionClient::UnionLobby);

namespace UnionClient {

namespace {

UnionMessenger& Messenger() { return *UnionMessenger::Instance(); }

// Gives 0 for a missing constant, so limits are shown as 0 and the panel still opens.
int Constant(const char* name) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : 0;
}

void SetTexture(const Ref<platform::RawImage>& image, std::shared_ptr<platform::Texture> texture) {
  if (!image) return;
  image->texture = std::move(texture);
  platform::SetShown(image, static_cast<bool>(image->texture));
}

// A layout without the lock image counts as unlocked, so its button goes straight to the screen.
bool IsLocked(const Ref<LockImage>& lock) { return lock && lock->mLocked(); }

void Lock(const Ref<LockImage>& lock, bool locked) {
  if (lock) lock->mLocked(locked);
}

// Does nothing without a fader. The reload goes on all the same, because its waiting step also
// tests for the instance.
void Fade(Fader::Type type) {
  if (Fader::IsInstance()) Fader::Instance()->FadeStart(type, Fader::DEFAULT_FADE_TIME, false);
}

// A date of a cup's schedule in the device's time: the date and the time of day; empty when it cannot be read.
std::pair<std::string, std::string> PeriodEnd(const GuildCupSchedulesData& row, const std::string& at) {
  // The row's own time zone type decides how the text is read; only then is the moment converted
  // to the device's time.
  const auto utc = DataBase::ParseUtc(row.time_zone_type, at);
  if (!utc) return {};
  const platform::DateTime local = LocalTimeZone::ConvertToLocalTime(*utc);
  return {local.ToString(GameCommonManager::GetYMD()), local.ToString(GameCommonManager::GetAmPm())};
}

}  // namespace

// Hides the emblem and the invitation badge until setup() has data for them, so the layout's
// placeholders are not seen.
void UnionLobby::OnWake() {
  m_unionCupScheduleId = 0;
  m_buttonInputFlag = false;
  platform::SetShown(e_UnionInfoButtonEmblem, false);
  platform::SetShown(e_MemberBadgeObj, false);
}

void UnionLobby::Init(const Ref<UnionScene>& scene) {
  UnionPanel::Init(scene);
  Messenger().SetFreeForcusPanel(0);
  // Comes last because it reads the scene as well as the messenger's data.
  setup();
}

// Also run in the middle of a reload, so each step must replace what is shown and not add to it.
// It ends by resetting the input flag and both states, which is what finishes the reload.
void UnionLobby::setup() {
  platform::SetText(e_UnionInfoButtonText, Text("MSG_GUILD_T_INFO_TITLE"));
  platform::SetShown(e_UnionInfoButtonAura, true);
  platform::SetText(e_TrophyButtonText, Text("MSG_GUILD_T_TROPHYROOM_TITLE"));
  platform::SetShown(e_TrophyButtonAura, true);
  platform::SetText(e_UnionCupButtonText, Text("MSG_MATCH_BEFORE_T_EXPLAIN_07"));
  platform::SetText(e_UnionCupNotFindText, Text("MSG_GUILD_B_NEXTWAIT"));
  platform::SetText(e_UnionCupNotFind2Text, Text("MSG_GUILD_B_NEXTWAIT"));
  platform::SetText(e_UnionCupScoreTitleText, Text("MSG_GUILD_B_GUILDCUPPOINT2"));
  platform::SetText(e_UnionCupLimitedText, Text("MSG_GUILD_B_GUILDCUPTIME4"));
  platform::SetText(e_ActiveLogButtonText, Text("MSG_GUILD_T_ACTLOG_TITLE"));

  // Set before setLog(), which derives the page number and both arrows from it. A reload thus
  // returns the log to its first page.
  m_currentLogPage = 0;
  m_maxLogPage = UnionLogPageCount(Messenger().mNoticeTotalCountMy());
  setLog(&Messenger().mGuildNoticeMy(), Messenger().mNoticeTotalCountMy());

  // Stops at the shorter of the two lists, so a layout with fewer or more labels than texts stays
  // within bounds.
  for (size_t i = 0; i < e_BtnMenuButtonText.size() && i < m_BtnMenuChangeTextTable.size(); ++i)
    platform::SetText(e_BtnMenuButtonText[i], Text(m_BtnMenuChangeTextTable[i]));
  platform::SetText(e_MemberMaxText, Format("MSG_COMMON_B_GUILDMEMBERS_NUM_DENOM", Constant("MAX_GUILD_USER")));

  if (const auto& guild = Messenger().mGuild()) {
    platform::SetText(e_CampaignTitleUnionName, Format("MSG_GUILD_T_GUILDNAME", guild->guild_name));
    if (const auto nationality = NationalityDataManager::Get(guild->nationality_id))
      SetTexture(e_CampaignTitleNationality, nationality->LoadIcon());
    platform::SetText(e_MemberNowText, Format("MSG_COMMON_B_GUILDMEMBERS_NUM_NUM", guild->guild_member_count));
    // The badge counts open invitations and disappears at 0.
    const int inviting = Messenger().mGuildInvitingCount();
    platform::SetText(e_MemberBadgeText, Format("MSG_GUILD_T_OFFERLISTNUM", inviting));
    platform::SetShown(e_MemberBadgeObj, inviting > 0);
    if (const auto item = GuildItemsDataManager::Get(guild->guild_emblem_guild_item_id))
      SetTexture(e_UnionInfoButtonEmblem, item->LoadImage());
    else
      platform::SetShown(e_UnionInfoButtonEmblem, false);
    // -1 stands for no running cup. It has to be set before setUnionCup(), which looks up the
    // schedule by it and skips the lookup for -1.
    m_unionCupScheduleId = Messenger().mCurrentGuildCupScheduleId().value_or(-1);
  }

  Lock(e_UnionCupInfoLockImage, !Messenger().mCurrentGuildCupScheduleId());
  // Without a scene there is nobody to ask about an earlier cup, so the history counts as locked.
  Lock(e_UnionCupHistoryLockImage, !(m_unionScene && m_unionScene->IsPreviousCup()));

  if (e_CampaignTelopScroll) {
    // Cleared first, because a reload adds the same campaign types and guide text again.
    e_CampaignTelopScroll->AllClear();
    e_CampaignTelopScroll->AddType(
        std::vector<std::string>(UnionScene::m_CampaignKeyList.begin(), UnionScene::m_CampaignKeyList.end()));
    e_CampaignTelopScroll->AddString(Text("MSG_GUILD_T_GUIDE02"));
    e_CampaignTelopScroll->startTelop(0);
  }

  setUnionCup();
  m_buttonInputFlag = false;
  m_state = State::NONE;
  m_reloadState = ReloadState::NONE;
}

// Chooses one of three displays: a running cup, an announced one, or none. It also records what
// OnStep() will watch, either the countdown with its day or the announced start.
void UnionLobby::setUnionCup() {
  const auto user = GameStateManager::mUserData.mValue();
  const int division = user ? user->division_id : 0;
  const auto current = m_unionCupScheduleId != -1 ? GuildCupSchedulesDataManager::Get(m_unionCupScheduleId) : nullptr;
  const auto& result = Messenger().mCurrentGuildCupResult();
  // A club without a ranking yet, or without any result, gets a no-data text in place of its rank
  // and score title.
  const bool ranked = current && result && result->guild_ranking;
  std::shared_ptr<GuildCupSchedulesData> shown = current;
  // Dropped first, since isCupPhaseOver() prefers an announced start to the countdown; one left
  // from before would hide the running cup's countdown.
  m_announcedCupStart.reset();
  if (current) {
    const GuildCupSchedulesData& row = *current;
    // The countdown is set up only between the start of day 1 and the end of day 7.
    if (GameStateManager::IsWithinTheTime(row.time_zone_type, row.day_1_start_at, row.day_7_end_at) &&
        e_UnionCupRemainingTime) {
      e_UnionCupRemainingTime->SetEnabled(true);
      e_UnionCupRemainingTime->SetType(RemainingTime::RemainingType::DETAIL_MINUTE, RemainingTime::WarningType::HOUR_1);
      // Whether a break is on and which day it is are kept from the moment the countdown starts;
      // the notice at its end is worded from these two values.
      m_isCupInterval = Messenger().GetGuildCupInterval(m_unionCupScheduleId);
      m_countdownCupDay = Messenger().GetGuildCupDay(m_unionCupScheduleId);
      platform::TimeSpan span;
      if (m_isCupInterval) {
        // In a break the time runs to the next day's start and the label names that day: after day
        // 3 it says 4. During a day it runs to the end of that day.
        span = Messenger().GetNextPhaseBeginTimer(m_unionCupScheduleId);
        platform::SetText(e_UnionCupSpanText, Format("MSG_COMMON_TIMEDISPLAY_NEXT", m_countdownCupDay + 1));
      } else {
        span = Messenger().GetLimitTime(m_unionCupScheduleId, false);
        platform::SetText(e_UnionCupSpanText, Text("MSG_COMMON_TIMEDISPLAY_TODAY"));
      }
      platform::SetShown(e_UnionCupSpanText, true);
      e_UnionCupRemainingTime->SetTimer(span);
    }
    if (ranked) {
      const int rank = *result->guild_ranking;
      if (e_UnionCupRankingIcon) GameCommonManager::SetRankingIconImage(e_UnionCupRankingIcon->node(), rank);
      // Ranks 1 to 3 are shown by the icon alone, so their text is emptied. Rank 4 and below get
      // the number with its ending.
      platform::SetText(
          e_UnionCupRankingText,
          rank >= 1 && rank <= 3
              ? std::string()
              : Format("MSG_GUILDCUP_T_RANK04", std::to_string(rank) + GameCommonManager::GetRankEndString(rank)));
    }
    if (result && result->total_guild_get_point)
      platform::SetText(e_UnionCupScoreNumText, Format("MSG_GUILD_B_GUILDCUPPOINT", *result->total_guild_get_point));
  } else {
    // Without a running cup the countdown is off, which also keeps isCupPhaseOver() from reading
    // its old time.
    if (e_UnionCupRemainingTime) e_UnionCupRemainingTime->SetEnabled(false);
    platform::SetShown(e_UnionCupSpanText, false);
    shown = GuildCupSchedulesDataManager::GetBefore_0_Data(division, Constant("UNIONCUP_PRE_ANNOUNCEMENT_DAY"));
    const auto start = shown ? DataBase::ParseUtc(shown->time_zone_type, shown->day_1_start_at) : std::nullopt;
    // Only a start still ahead is watched. isCupPhaseOver() is true from the start on, so a start
    // already past would bring up the notice and reload again after every setup().
    if (start && *start > GameStateManager::GetCurrentTime()) {
      m_announcedCupStart = start;
      // An announced cup is treated as the break before day 1: with 0 as the day, the notice names
      // day 0 + 1 = 1.
      m_isCupInterval = true;
      m_countdownCupDay = 0;
    }
  }
  // Covers the running cup and the announced one alike. A date that cannot be read leaves its
  // places in the text empty.
  if (shown) {
    const auto [start_date, start_time] = PeriodEnd(*shown, shown->day_1_start_at);
    const auto [end_date, end_time] = PeriodEnd(*shown, shown->day_7_end_at);
    platform::SetText(e_UnionCupPeriodText,
                      Format("MSG_CUPMENU_T_07_SCHEDULE", start_date, start_time, end_date, end_time));
  }
  platform::SetText(e_UnionCupNotFind2Text,
                    current && !ranked ? Text("MSG_GUILD_T_NO_GAMEPLAY_DATA") : Text("MSG_GUILD_B_NEXTWAIT"));

  // The lock, the aura and the boards are set in every branch, as a reload may go from one display
  // to another and would otherwise leave parts of the old one visible.
  if (current) {
    Lock(e_UnionCupLockImage, false);
    platform::SetShown(e_UnionCupAura, true);
    platform::SetShown(e_UnionCupNotFindText, false);
    platform::SetShown(e_UnionCupNotFind2Text, !ranked);
    platform::SetShown(e_UnionCupTimeBase, true);
    platform::SetShown(e_UnionCupInfoBase, true);
    platform::SetShown(e_UnionCupRankingIcon, ranked);
    platform::SetShown(e_UnionCupScoreTitleText, ranked);
  } else if (shown) {
    // Announced but not begun: the period is shown on the board, while the button looks locked and
    // there is no countdown or rank.
    Lock(e_UnionCupLockImage, true);
    platform::SetShown(e_UnionCupAura, false);
    platform::SetShown(e_UnionCupNotFindText, false);
    platform::SetShown(e_UnionCupNotFind2Text, true);
    platform::SetShown(e_UnionCupTimeBase, false);
    platform::SetShown(e_UnionCupInfoBase, true);
    platform::SetShown(e_UnionCupRankingIcon, false);
    platform::SetShown(e_UnionCupScoreTitleText, false);
  } else {
    Lock(e_UnionCupLockImage, true);
    platform::SetShown(e_UnionCupAura, false);
    platform::SetShown(e_UnionCupNotFindText, true);
    platform::SetShown(e_UnionCupNotFind2Text, false);
    platform::SetShown(e_UnionCupTimeBase, false);
    platform::SetShown(e_UnionCupInfoBase, false);
    platform::SetShown(e_UnionCupRankingIcon, false);
  }
  // The button enters the union cup whatever its lock shows, and with no cup running it leads to the ceremony of the
  // cup that the club played in while that waits: then it looks as live as it is, and the board says what waits.
  if (!current && Messenger().mFinishedGuildCupWaits()) {
    // Has to follow the branches above, which lock the button and set the default texts. Both
    // texts are replaced, because which of them is visible depends on whether a cup is announced.
    Lock(e_UnionCupLockImage, false);
    platform::SetShown(e_UnionCupAura, true);
    platform::SetText(e_UnionCupNotFindText, Text("MSG_GUILD_B_GUILDCUPRESULTWAITS"));
    platform::SetText(e_UnionCupNotFind2Text, Text("MSG_GUILD_B_GUILDCUPRESULTWAITS"));
  }
  // Without user data the count of tickets is shown as 0.
  platform::SetText(e_UnionCupPointText,
                    Format("MSG_GUILD_T_UNIONTICKETNUM", user ? user->guild_point : 0, Constant("MAX_GUILD_POINT")));
}

// Rebuilds the page from nothing. A null list, an empty one and one with only null entries all end
// in the no-entries display. m_currentLogPage must already name the page that the entries belong
// to.
void UnionLobby::setLog(const std::vector<std::shared_ptr<GuildNotice>>* notices, int total_count) {
  // The row that serves as the template is spared; every row below is cloned from it.
  if (e_ObjLogListParent)
    for (const Ref<Node>& child : e_ObjLogListParent->Children())
      if (child != e_ObjActiveLogPanel) child->Destroy();
  // Counts the entries that can be drawn, not the size of the list, since null entries are
  // skipped.
  int rows = 0;
  if (notices)
    for (const auto& notice : *notices) rows += notice ? 1 : 0;
  platform::SetShown(e_ObjPageParent, true);
  if (rows == 0) {
    setScrollArea(0);
    platform::SetShown(e_ObjLogListParent, false);
    platform::SetShown(e_ObjNoLogText, true);
    if (e_ObjNoLogText)
      if (const auto text = e_ObjNoLogText->Get<platform::Text>()) text->SetText(Text("MSG_GUILD_T_NO_JOIN_GAME"));
    platform::SetText(e_TextPageNum, "1");
    platform::SetText(e_TextPageAllNum, "1");
    // No entries still count as one page, shown as 1 of 1 with both arrows hidden.
    m_maxLogPage = 1;
    platform::SetShown(e_ObjArrowLeft, false);
    platform::SetShown(e_ObjArrowRight, false);
    return;
  }
  platform::SetShown(e_ObjLogListParent, true);
  platform::SetShown(e_ObjNoLogText, false);
  for (const auto& notice : *notices) {
    if (!notice || !e_ObjActiveLogPanel) continue;
    const Ref<Node> row = e_ObjActiveLogPanel->Clone(e_ObjLogListParent);
    row->SetActive(true);
    if (const auto panel = row->Get<ActiveLogPanel>()) panel->SetAllText(*notice);
  }
  // Called after the rows have been added, because it measures their column.
  setScrollArea(rows);
  // Pages are counted from 0 inside and from 1 on screen.
  platform::SetText(e_TextPageNum, std::to_string(m_currentLogPage + 1));
  // Rounds up so that a part-filled last page counts: with 10 entries a page, 21 entries give (21
  // + 9) / 10 = 3. A page size of 0 gives 0 pages and avoids the division.
  m_maxLogPage = UnionLogPageSize() > 0 ? (total_count + UnionLogPageSize() - 1) / UnionLogPageSize() : 0;
  platform::SetText(e_TextPageAllNum, std::to_string(m_maxLogPage));
  // Hidden on the first page, as the right arrow is on the last: of 3 pages, page index 2 fails 3
  // < 3.
  platform::SetShown(e_ObjArrowLeft, m_currentLogPage + 1 > 1);
  platform::SetShown(e_ObjArrowRight, m_currentLogPage + 1 < m_maxLogPage);
}

// The rows lie in a column that sizes itself: scrolling and its bar are on only when they are taller than the view.
void UnionLobby::setScrollArea(int rows) {
  if (!e_LogScrollRect) return;
  // Lays the column out now, since the height read next would otherwise be that from before the
  // rows changed.
  platform::RebuildLayout(e_LogScrollRect->node());
  const float content = e_LogScrollRect->content ? e_LogScrollRect->content->size().y : 0;
  const float visible = e_LogScrollRect->viewport ? e_LogScrollRect->viewport->size().y : 0;
  const bool scrolls = rows > 0 && content > visible;
  e_LogScrollRect->vertical = scrolls;
  platform::SetShown(e_ObjLogScrollBar, scrolls);
  // Goes back to the top, so a new page is not opened at the old page's scroll position.
  e_LogScrollRect->SetNormalizedY(1);
}

// Remembers the page without showing it: m_currentLogPage changes in OnStep() only when the reply
// succeeds. The server is given an entry offset, so page 2 with 10 entries a page asks from entry
// 20.
void UnionLobby::requestLogPage(int page) {
  m_requestedLogPage = page;
  m_logApiFlag = true;
  Messenger().GetGuildNotices(std::nullopt, std::nullopt, UnionLogPageSize() * page);
}

void UnionLobby::ClickButtonLogArrowLeft() {
  if (m_buttonInputFlag) return;
  // Released in OnStep() when the reply arrives, whether it succeeded or not.
  m_buttonInputFlag = true;
  Sound::PlayDecideSE();
  // Page 0 wraps to the last page: with 3 pages that is index 2. The lower bound keeps the index
  // from becoming -1 when the page count is 0.
  requestLogPage(m_currentLogPage <= 0 ? std::max(0, m_maxLogPage - 1) : m_currentLogPage - 1);
}

void UnionLobby::ClickButtonLogArrowRight() {
  if (m_buttonInputFlag) return;
  m_buttonInputFlag = true;
  Sound::PlayDecideSE();
  // The last page wraps to the first: with 3 pages, index 2 gives 3 >= 3 and asks for page 0.
  requestLogPage(m_currentLogPage + 1 >= m_maxLogPage ? 0 : m_currentLogPage + 1);
}

void UnionLobby::ClickButtonUnionInfo() {
  if (m_buttonInputFlag) return;
  m_buttonInputFlag = true;
  m_unionScene->GoToUnionInfo();
  Sound::PlayDecideSE();
}

void UnionLobby::ClickButtonTorphy() {
  if (m_buttonInputFlag) return;
  m_buttonInputFlag = true;
  const auto& guild = Messenger().mGuild();
  // Passes the club's own union id, or no id when no guild is loaded.
  m_unionScene->GoToUnionTrophyRoom(guild ? std::optional<int>(guild->guild_id) : std::nullopt);
  Sound::PlayDecideSE();
}

void UnionLobby::ClickButtonUnionCup() {
  if (m_buttonInputFlag) return;
  // Records this scene as the one the cup menu was entered from, before the move begins.
  UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene = SceneName::UNION;
  UnionCupDataManager::GetInstance()->GoToUnionCupSceneFromMenu();
  Sound::PlayDecideSE();
}

void UnionLobby::ClickButtonCupDetail() {
  if (m_buttonInputFlag) return;
  // The lock image set by setup() is the test here: a locked button explains itself in a message
  // and the lobby stays. The input flag is not set, so the buttons work once the message is
  // closed.
  if (IsLocked(e_UnionCupInfoLockImage))
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_GUILD_D_NEXTWAIT"), BaseDialog::ButtonType::Ok,
                                                      nullptr);
  else
    m_unionScene->GoToUnionCupInfo();
  Sound::PlayDecideSE();
}

void UnionLobby::ClickButtonRental() {
  if (m_buttonInputFlag) return;
  m_unionScene->ClickUnionPlayer();
  Sound::PlayDecideSE();
}

void UnionLobby::ClickButtonPlayer() {
  if (m_buttonInputFlag) return;
  // The helpers' window opens over the lobby, which comes back when it closes.
  m_unionScene->ClickUnionRental();
}

void UnionLobby::ClickButtonMember() {
  if (m_buttonInputFlag) return;
  m_buttonInputFlag = true;
  // Puts the club's own union where the profile window may have left another one, so that the
  // member list opens for the right union.
  Messenger().SetScoutGuildData(Messenger().mGuild());
  m_unionScene->GoToUnionMember();
  Sound::PlayDecideSE();
}

void UnionLobby::ClickButtonSearch() {
  if (m_buttonInputFlag) return;
  m_buttonInputFlag = true;
  m_unionScene->GoToUnionSearch();
  Sound::PlayDecideSE();
}

void UnionLobby::ClickButtonHistory() {
  if (m_buttonInputFlag) return;
  // Locked when setup() found no earlier cup; a message then takes the place of the history.
  if (IsLocked(e_UnionCupHistoryLockImage))
    DialogManager::GetInstance()->CallAppliDialogBase(Text("MSG_GUILD_T_NO_JOIN_GAME"), BaseDialog::ButtonType::Ok,
                                                      nullptr);
  else
    m_unionScene->GoToUnionCupHistory();
  Sound::PlayDecideSE();
}

void UnionLobby::OnStep() {
  if (!m_unionScene) return;
  if (m_logApiFlag) {
    // Nothing below runs while a page is loading, so a cup notice and its reload cannot start on
    // the same messenger connection.
    if (Messenger().IsConnect()) return;
    // A refused page keeps the page that is shown, with its entries.
    if (Messenger().mStatusCode() == Network::StatusCode::SUCCESS) m_currentLogPage = m_requestedLogPage;
    // Follows the page update, as setLog() takes the page number and arrows from m_currentLogPage.
    setLog(&Messenger().mGuildNoticeMy(), Messenger().mNoticeTotalCountMy());
    m_logApiFlag = false;
    m_buttonInputFlag = false;
  }
  switch (m_state) {
    case State::NONE: {
      // An open dialog or chat only delays the notice. The ended phase is still seen in a later
      // step, once they are closed.
      if (DialogManager::GetInstance()->IsExistDialogAll() || ChatWindow::IsOpened()) return;
      if (!isCupPhaseOver()) return;
      // Leaving NONE here keeps the next step from opening the notice again. PUSH_WAIT does
      // nothing in stepReload(), so the reload waits for the OK.
      m_state = State::RELOAD;
      m_reloadState = ReloadState::PUSH_WAIT;
      // The day that has begun or ended is the one the countdown ran for: after a clock that jumped a day, the day in
      // force now would name a day that has only begun as over.
      const int day = m_isCupInterval ? m_countdownCupDay + 1 : m_countdownCupDay;
      // After a break that followed day 3, the message says that day 4 has started; at the end of
      // day 3 it says that day 3 is over. A day of 0 outside a break is reported as day 7.
      const std::string message = m_isCupInterval ? Format("MSG_GUILD_D_TIMER_ZERO_NEXT_START", day)
                                                  : Format("MSG_GUILD_D_TIMER_ZERO_TODAY_END", day == 0 ? 7 : day);
      DialogManager::GetInstance()->CallAppliDialogBase(
          message, BaseDialog::ButtonType::Ok,
          Bind([this](Ref<Dialog>, int) { m_reloadState = ReloadState::GET_GUILD_DATA; }));
      return;
    }
    case State::RELOAD:
      return stepReload();
    case State::WAIT_CLOSE_UNION_RENTAL_WINDOW:
      if (m_unionScene->GetNowState() == UnionScene::State::UNION_LOBBY) {
        m_buttonInputFlag = false;
        m_state = State::NONE;
      }
      return;
    case State::NUM:
      return;
  }
}

// The running cup's countdown has gone below zero, or the announced cup's first day has begun.
bool UnionLobby::isCupPhaseOver() const {
  // Takes the place of the countdown, which is switched off while a cup is only announced.
  if (m_announcedCupStart) return GameStateManager::GetCurrentTime() >= *m_announcedCupStart;
  // A countdown that has been switched off does not count as over, which is how a failed reload
  // avoids being repeated. The time must be below zero; exactly zero still waits.
  return e_UnionCupRemainingTime && e_UnionCupRemainingTime->enabled() && e_UnionCupRemainingTime->mIsEnd() &&
         e_UnionCupRemainingTime->GetRemainingTime() < platform::TimeSpan();
}

// Advances one stage at a step: request, reply, fade out, rebuild, fade in. Stages that wait
// simply return and are tried again in the next step.
void UnionLobby::stepReload() {
  switch (m_reloadState) {
    case ReloadState::GET_GUILD_DATA:
      Messenger().GetGuild();
      m_reloadState = ReloadState::GET_GUILD_DATA_WAIT;
      return;
    case ReloadState::GET_GUILD_DATA_WAIT:
      if (Messenger().IsConnect()) return;
      if (Messenger().mStatusCode() != Network::StatusCode::SUCCESS) {
        // The reload ends either way, and its ended countdown stops, or it would ask again at once; a club that has
        // been expelled meanwhile leaves for the notice.
        m_state = State::NONE;
        m_reloadState = ReloadState::NONE;
        if (e_UnionCupRemainingTime) e_UnionCupRemainingTime->SetEnabled(false);
        m_announcedCupStart.reset();
        if (Messenger().mStatusCode() == Network::StatusCode::GUILD_NOT_BELONG)
          m_unionScene->SetNextState(UnionScene::State::CMN_UNION_FIRED_NOTICE);
        return;
      }
      // Fades only after the data has arrived, so a failed request leaves the lobby visible and
      // needs no fade back.
      Fade(Fader::Type::FADE_OUT);
      m_reloadState = ReloadState::START_FADE_WAIT;
      return;
    case ReloadState::START_FADE_WAIT:
      // Waits for the dark screen so that the rebuild is not seen; without a fader it goes
      // straight on.
      if (Fader::IsInstance() && Fader::Instance()->IsFade()) return;
      m_reloadState = ReloadState::RELOAD;
      return;
    case ReloadState::RELOAD:
      // Sets m_state and m_reloadState back to NONE, so this stage runs once and the lobby takes
      // input again while it fades in.
      setup();
      Fade(Fader::Type::FADE_IN);
      return;
    default:
      return;
  }
}

}  // namespace UnionClient
