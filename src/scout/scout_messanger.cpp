/*
 * Runs the scout scene's lottery requests one at a time and holds what their replies bring:
 * lotteries, tickets, results, the pending retry and history pages. A request passes Begin, sends
 * its message with a callback that holds only a weak reference, and leaves its outcome in
 * m_connect, m_success and the error flags. Replies go through Finish before any list is
 * refreshed, apart from draw errors that have their own dialog. TakeLists, CleanResults and
 * TakeSquad then spread the reply over the lottery list, the results and the shared team data. The
 * object must be owned by a shared_ptr, since with an empty weak reference every reply callback
 * would drop its message.
 */
#include "scout/scout_messanger.h"

#include <algorithm>
#include <stdexcept>

#include "api/command.h"
#include "api/master_messages.h"
#include "core/game_state_manager.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/gacha_tables.h"
#include "masterdata/text_data.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "scout/gacha_messages.h"
#include "scout/gacha_sort.h"
#include "scout/scout_scene.h"
#include "shop/exchange/user_box_messages.h"
#include "shop/item_messages.h"
#include "ui/dialog_manager.h"

namespace Scout {
namespace {

// The row is dereferenced without a test, so the name must exist in the constant table.
int Constant(const char* name) { return GameConstantDataManager::Get(name)->intValue; }

// The two kinds of a sale's line.
constexpr int kItem = 1;
constexpr int kDeckMember = 2;

// GetMasterVersions and GetPlayGachas send this same list, so both ask about the same master
// tables.
std::vector<std::string> CheckList() {
  return SceneDefine::m_MasterCheckList().at(static_cast<size_t>(SceneChanger::SceneName::SCOUT));
}

}  // namespace

// Takes the single request slot. While m_connect is set a second request is refused with false and
// changes nothing, so callers must look at the return value. Every path after a true result has to
// clear m_connect again, or no later request could start.
bool Messanger::Begin(Command command) {
  if (m_connect) return false;
  m_command = command;
  m_errDialog = m_errDialogClose = false;
  m_connect = true;
  m_success = false;
  return true;
}

// Every reply comes here first. A failure asks for the common error dialog, whose closing this messenger notes.
bool Messanger::Finish(Network::Message& message) {
  m_errDialog = m_errDialogClose = false;
  m_statusCode = message.mStatusCode;
  m_success = message.mIsSuccess;
  m_connect = false;
  if (!m_success) {
    m_errDialog = true;
    // The closing may come after the scene has dropped this messenger, so the callback locks the
    // weak reference before it touches the flag.
    message.OnErrorDialog([weak = weak_from_this()](Network::Message&, StatusCode) {
      if (const auto self = weak.lock()) self->m_errDialogClose = true;
      return false;
    });
  }
  return m_success;
}

bool Messanger::GetMasterVersions() {
  if (!Begin(Command::GetMasterVersions)) return false;
  Network::Send<Network::MessageGetMasterVersions>(
      [weak = weak_from_this()](Network::Message& message) {
        const auto self = weak.lock();
        if (!self) return true;
        const bool success = self->Finish(message);
        if (success) self->CheckMasterDownload(message.As<Network::MessageGetMasterVersions>()->mVersionsList);
        return success;
      },
      CheckList(), false);
  return true;
}

// Reloads the lottery lists and any draw still open for retry. The old state is cleared before
// sending, so a failed reply leaves the lists empty and not stale.
bool Messanger::GetPlayGachas() {
  if (!Begin(Command::GetPlayGachas)) return false;
  m_userGachas.clear();
  m_userTickets.clear();
  m_retryGachaStatus = nullptr;
  m_transactionKey.clear();
  m_retryEndTime.clear();
  // Latched here because the reply needs the same answer that decided whether the results were
  // kept. When it is set, the results of the last draw survive the reload.
  m_stepupLimitOver = m_scout && m_scout->mStepupLimitOver();
  if (!m_stepupLimitOver) m_gachaResults.clear();
  Network::Send<Network::MessageGetPlayGachas>(
      [weak = weak_from_this()](Network::Message& message) {
        const auto self = weak.lock();
        if (!self) return true;
        if (!self->Finish(message)) return false;
        const auto& reply = *message.As<Network::MessageGetPlayGachas>();
        self->TakeLists(reply.mUserGachas, reply.mUserTickets);
        // An open retry restores its key, results, end time and count, so that PlayGacha or
        // CancelRetryGacha can carry on with it. An empty result list in the retry leaves
        // m_gachaResults as it is.
        if (const auto& retry = reply.mRetryGachaStatus) {
          self->m_retryGachaStatus = retry;
          self->m_transactionKey = retry->transaction_key;
          if (!retry->gacha_results.empty()) self->m_gachaResults = retry->gacha_results;
          self->m_retryEndTime = retry->retry_end_time;
          self->m_retryNum = retry->retry_num;
        } else {
          // Without a retry, the latched flag spares the kept results this once and is then used
          // up; the next reload clears them as usual.
          if (self->m_stepupLimitOver) {
            self->m_stepupLimitOver = false;
          } else {
            self->m_gachaResults.clear();
          }
          self->m_retryNum = 0;
        }
        // Runs after both branches, so the copies in m_originalGachaResults match whatever
        // m_gachaResults now holds, even when that is nothing.
        self->CleanResults();
        self->CheckMasterDownload(message.mMasterVersions);
        return true;
      },
      CheckList(),
      [weak = weak_from_this()](Network::Message&, StatusCode status) {
        if (const auto self = weak.lock()) {
          self->m_statusCode = status;
          // Both flags are set together, so a failure reported here counts as an error whose
          // dialog is already closed.
          self->m_errDialog = self->m_errDialogClose = status != StatusCode::SUCCESS;
          if (status != StatusCode::SUCCESS) self->m_success = false;
          self->m_connect = false;
        }
        return false;
      });
  return true;
}

// Draws from lottery id at the given step. The campaign ids sent are those last stored by
// GetGachaCampaignScheduleIDs, so that has to run first for them to be current.
bool Messanger::PlayGacha(int id, int step, bool is_day_free, int priorityTicket) {
  if (!Begin(Command::PlayGacha)) return false;
  // Kept beyond the request: UpdateList uses mScheduleId to find this lottery again after the
  // reply has rebuilt the list.
  mScheduleId = id;
  mStepId = step;
  mUsePriorityTicket = priorityTicket;
  m_isDayFree = is_day_free;
  m_drawnResults = false;
  if (m_scout) m_scout->ResetReviewFlag();
  const std::vector<MasterVersion> versions = {
      GachaSchedulesDataManager::GetMasterVersionData(), GachaStepsDataManager::GetMasterVersionData(),
      GachaUnitsDataManager::GetMasterVersionData(), CampaignSchedulesDataManager::GetMasterVersionData()};
  // An empty key means that no retry is open, and it is sent as an absent value, not as an empty
  // string.
  const std::optional<std::string> key =
      m_transactionKey.empty() ? std::nullopt : std::optional<std::string>(m_transactionKey);
  Network::Send<Network::MessagePlayGacha>(
      [weak = weak_from_this()](Network::Message& message) {
        const auto self = weak.lock();
        if (!self) return true;
        // Tested before Finish, because Finish would already ask for the common error dialog and
        // the codes with their own dialog must not get both.
        if (!message.mIsSuccess) return self->OnDrawError(message);
        self->Finish(message);
        const auto& reply = *message.As<Network::MessagePlayGacha>();
        // A reply without results keeps the previous ones; the scene then reveals nothing.
        self->m_drawnResults = !reply.mGachaResults.empty();
        if (self->m_drawnResults) self->m_gachaResults = reply.mGachaResults;
        // Nothing to reveal, so nothing for the next start to tell either.
        else
          Network::Message::NoteDealShown(Command::PlayGacha);
        self->CleanResults();
        self->m_transactionKey = reply.mTransactionKey;
        self->m_retryEndTime = reply.mRetryEndTime;
        self->m_retryNum = reply.mRetryNum;
        self->TakeLists(reply.mUserGachas, reply.mUserTickets);
        self->TakeSquad(reply.mUserTeams, reply.mUserFootballers);
        return true;
      },
      key, id, step, priorityTicket, versions, m_CampaignScheduleIDs, is_day_free);
  return true;
}

// 235 and 236 have a dialog of their own, whose answer goes to the scene.
bool Messanger::OnDrawError(Network::Message& message) {
  for (const ErrorData& error : errorDataTableDayFree) {
    if (error.code != message.mStatusCode) continue;
    m_statusCode = message.mStatusCode;
    m_success = m_connect = false;
    m_errDialog = m_errDialogClose = false;
    // Entries with disp set have the numeric code formatted into their text; the others show the
    // text unchanged.
    const std::string text =
        error.disp ? Utility::StringFormat(TextDataManager::Change(error.text), static_cast<int>(error.code))
                   : TextDataManager::Change(error.text);
    DialogManager::GetInstance()->CallAppliDialogError(text, error.type, &ScoutScene::CallBackDialogCommon,
                                                       StatusCode::SUCCESS);
    return true;
  }
  return Finish(message);
}

// Ends the open retry and accepts its results. The key is cleared only on success, so after a
// failure the same retry can still be cancelled or drawn again.
bool Messanger::CancelRetryGacha(int id) {
  if (!Begin(Command::CancelRetryGacha)) return false;
  const std::optional<std::string> key =
      m_transactionKey.empty() ? std::nullopt : std::optional<std::string>(m_transactionKey);
  Network::Send<Network::MessageCancelRetryGacha>(
      [weak = weak_from_this()](Network::Message& message) {
        const auto self = weak.lock();
        if (!self) return true;
        if (!self->Finish(message)) return false;
        const auto& reply = *message.As<Network::MessageCancelRetryGacha>();
        self->m_transactionKey.clear();
        // The accepted results keep the places that the reveal gave them.
        auto& shown = self->m_gachaResults;
        // Values are copied into the existing objects, so anyone sharing those pointers sees the
        // accepted data. The shorter list sets the bound: with 10 shown and 11 returned, the first
        // 10 are updated and the last is ignored.
        for (size_t i = 0; i < std::min(shown.size(), reply.mGachaResults.size()); ++i)
          if (shown[i] && reply.mGachaResults[i]) *shown[i] = *reply.mGachaResults[i];
        if (!reply.mGachaResults.empty() && !shown.empty()) {
          // The order matters: CleanResults copies the results in reveal order into
          // m_originalGachaResults, and only then does the sort rearrange m_gachaResults.
          self->CleanResults();
          self->GachaResultSort();
        }
        self->TakeLists(reply.mUserGachas, reply.mUserTickets);
        self->TakeSquad(reply.mUserTeams, reply.mUserFootballers);
        return true;
      },
      key, id);
  return true;
}

bool Messanger::ResetBoxGacha(int id) {
  if (!Begin(Command::ResetBoxGacha)) return false;
  Network::Send<Network::MessageResetBoxGacha>(
      [weak = weak_from_this()](Network::Message& message) {
        const auto self = weak.lock();
        if (!self) return true;
        if (!self->Finish(message)) return false;
        // The empty ticket list makes TakeLists keep the tickets already held.
        self->TakeLists(message.As<Network::MessageResetBoxGacha>()->mUserGachas, {});
        return true;
      },
      id);
  return true;
}

bool Messanger::GachaFootballerHistories(int page) {
  if (!Begin(Command::GetGachaHistories)) return false;
  m_nowPage = m_minPage = m_maxPage = 0;
  // Holds the page size from the constant table until the reply brings its own.
  m_maxPageCnt = Constant("GACHA_HISTORY_NUMBER");
  m_gachaHistories.clear();
  Network::Send<Network::MessageGetGachaHistories>(
      [weak = weak_from_this()](Network::Message& message) {
        const auto self = weak.lock();
        if (!self) return true;
        if (!self->Finish(message)) return false;
        const auto& reply = *message.As<Network::MessageGetGachaHistories>();
        self->m_nowPage = reply.mNowPage;
        // Pages count from 1, and 0 stands for no history: a maximum of 3 gives the range 1 to 3,
        // a maximum of 0 gives 0 to 0.
        self->m_minPage = reply.mMaxPage != 0 ? 1 : 0;
        self->m_maxPage = reply.mMaxPage;
        self->m_maxPageCnt = reply.mCountPerPage;
        if (reply.mGachaHistories) self->m_gachaHistories = *reply.mGachaHistories;
        return true;
      },
      page);
  return true;
}

// A footballer is named by his master id; one that arrived fully grown, by his row's footballer.
bool Messanger::SellItem(const GachaResult& result) {
  if (!Begin(Command::SellItem)) return false;
  const int code = result.gacha_result;
  const auto done = [weak = weak_from_this()](Network::Message& message) {
    const auto self = weak.lock();
    if (!self) return true;
    if (!self->Finish(message)) return false;
    // Both kinds of sale share this callback. The squad and teams are refreshed only when the
    // reply is a MessageSellItem; a present's sale just ends the request.
    if (const auto sold = message.As<Network::MessageSellItem>()) {
      OwnedFootballerMap squad;
      for (const auto& footballer : sold->mUserFootballers)
        if (footballer) squad[footballer->id] = footballer;
      GameStateManager::OwnedFootballerDataReSetup(squad);
      if (!sold->mUserTeams.empty()) {
        GameStateManager::UpdateTeamData(sold->mUserTeams);
        if (TeamManager::IsExistInstance()) {
          const auto manager = TeamManager::GetInstance();
          manager->mEditTeam->Reload();
          if (TeamManager::FindPlayerTeam()) manager->RemovePlayerReserves(manager->mEditTeam->mReserves, true);
        }
      }
    }
    return true;
  };
  if (code == Constant("ADD_FOOTBALLER_TO_USER_FOOTBALLER") || code == Constant("ADD_FOOTBALLER_TO_CLUB_HOUSE")) {
    int footballer = result.target_value;
    // For this type target_value is a key into the max footballer table. If row 12 has
    // pc_footballer_id 340, the line sent is kind 2, id 340, count 1.
    if (result.target_type == Constant("TARGET_TYPE_MAX_FOOTBALLER")) {
      const auto max = MaxFootballerDataManager::Get(result.target_value);
      footballer = max ? max->pc_footballer_id : 0;
    }
    m_command = Command::SellItem;
    Network::Send<Network::MessageSellItem>(done, std::vector<::SellItem>{{kDeckMember, footballer, 1}});
  } else if (code == Constant("ADD_ITEM_TO_STAKS")) {
    m_command = Command::SellItem;
    Network::Send<Network::MessageSellItem>(done, std::vector<::SellItem>{{kItem, result.target_value, result.cnt}});
  } else if (code == Constant("ADD_FOOTBALLER_TO_PRESENT_BOX") || code == Constant("ADD_FOOTBALLER_TO_PRESENT_BOX2") ||
             code == Constant("ADD_ITEM_TO_PRESENT_BOX1")) {
    if (!result.user_box_id) {
      // A present without its box entry cannot be named: the release fails and the scene goes on.
      // No dialog opens for it, so the error state may go on at once.
      m_connect = m_success = false;
      m_statusCode = StatusCode::GIFT_NOT_FOUND;
      m_errDialog = m_errDialogClose = true;
      return false;
    }
    // Replaces the command that Begin stored, so m_command names the request really sent.
    m_command = Command::SellUserBoxItem;
    Network::Send<Network::MessageSellUserBoxItem>(done, *result.user_box_id);
  } else {
    // No request goes out for other result codes, so the slot taken by Begin is given back here.
    m_connect = m_success = false;
    m_errDialog = m_errDialogClose = true;
    return false;
  }
  return true;
}

// An empty list means no change, not that nothing is left: the current lotteries or tickets stay.
// The lotteries are stored unfiltered, and UpdateList derives the visible list from them.
void Messanger::TakeLists(const std::vector<std::shared_ptr<UserGacha>>& gachas,
                          const std::vector<std::shared_ptr<UserTicket>>& tickets) {
  if (!gachas.empty()) {
    m_originalUserGachas = gachas;
    UpdateList();
  }
  if (!tickets.empty()) m_userTickets = tickets;
}

// The tutorial's lotteries only in the tutorial; a club-limited lottery only where it is open; in table order.
void Messanger::UpdateList() {
  std::vector<std::shared_ptr<UserGacha>> list;
  if (m_scout) {
    const int five = Constant("TUTORIAL_FIVE_GACHA_SCHEDULE_ID");
    const int retry = Constant("TUTORIAL_RETRY_GACHA_SCHEDULE_ID");
    const auto user = GameStateManager::mUserData.mValue();
    for (const auto& gacha : m_originalUserGachas) {
      // Duplicates are found by pointer, so two separate objects with the same schedule id would
      // both stay.
      if (!gacha || std::ranges::find(list, gacha) != list.end()) continue;
      const bool tutorial = gacha->gacha_schedule_id == five || gacha->gacha_schedule_id == retry;
      if (tutorial && !ScoutScene::IsTutorial()) continue;
      if (const auto row = GachaSchedulesDataManager::Get(gacha->gacha_schedule_id);
          row && row->ex_gacha_type == ExGachaType::LIMIT) {
        // With limit_level 20, a user at level 20 still sees the lottery and one at level 21 does
        // not, unless the row has a play limit. A limit_level below 1 never admits by level.
        const bool by_level = row->limit_level >= 1 && user && user->level <= row->limit_level;
        if (!by_level && !row->HasPlayLimit()) continue;
      }
      list.push_back(gacha);
    }
  }
  std::ranges::sort(list, UserGachaComparer);
  m_userGachas = std::move(list);
  // Filtering and sorting move positions, so the scene's index is looked up again from the
  // schedule id. If that lottery is gone, mGachaId keeps its old value.
  if (const int index = IndexOf(mScheduleId); index != INVALID_GACHA_ID && m_scout) m_scout->mGachaId = index;
}

// Bonus results are shown by their own panel, not among the draws.
void Messanger::CleanResults() {
  const int box3 = Constant("ADD_FOOTBALLER_TO_PRESENT_BOX3");
  const int box2 = Constant("ADD_ITEM_TO_PRESENT_BOX2");
  std::erase_if(m_gachaResults, [&](const auto& result) {
    return result && (result->gacha_result == box3 || result->gacha_result == box2);
  });
  m_originalGachaResults.clear();
  for (const auto& result : m_gachaResults)
    if (result) m_originalGachaResults.push_back(std::make_shared<GachaResult>(*result));
  // The cast to int comes before the subtraction, because an unsigned 0 minus 1 would wrap. Ten
  // results give 9; one result and none both give 0.
  m_originalGachaResultLastIndex = std::max(0, static_cast<int>(m_originalGachaResults.size()) - 1);
}

void Messanger::TakeSquad(const std::vector<std::shared_ptr<TeamData>>& teams,
                          const std::shared_ptr<std::vector<std::shared_ptr<OwnedFootballerData>>>& footballers) {
  if (!teams.empty()) {
    GameStateManager::UpdateTeamData(teams);
    if (TeamManager::IsExistInstance()) TeamManager::GetInstance()->mEditTeam->Reload();
  }
  // A null list means that the reply brought no squad, so the owned footballers stay untouched.
  if (!footballers) return;
  OwnedFootballerMap squad;
  for (const auto& footballer : *footballers)
    if (footballer) squad[footballer->id] = footballer;
  GameStateManager::OwnedFootballerDataReSetup(squad);
  if (TeamManager::IsExistInstance() && TeamManager::FindPlayerTeam())
    TeamManager::GetInstance()->AddPlayerReserves(*footballers);
}

// Raises m_masterDownload only if the versions changed something, and lowers the dialog flag so
// that MasterDownload may open its dialog.
void Messanger::CheckMasterDownload(const std::vector<std::shared_ptr<Network::Versions>>& versions) {
  if (!GameTotalDataManager::GetInstance()->SetupChanged(versions)) return;
  m_masterDownload = true;
  m_masterDownloadDialog = false;
}

// Does nothing until the setup has succeeded or while its dialog is up, so repeated calls open one
// dialog. It does not test m_masterDownload itself; that is left to the caller.
void Messanger::MasterDownload() {
  if (m_masterDownloadDialog || !GameTotalDataManager::GetInstance()->IsSetupSuccess()) return;
  m_masterDownloadDialog = true;
  const bool bundles = GameTotalDataManager::GetInstance()->mIsDlAstMaster;
  DialogManager::GetInstance()->CallAppliDialogError(
      TextDataManager::Change(bundles ? "MSG_COMMON_D_VER_UP_02" : "MSG_COMMON_D_VER_UP_01"),
      BaseDialog::ButtonType::Ok,
      [weak = weak_from_this(), bundles](Ref<Dialog>, int result) {
        const auto self = weak.lock();
        if (!self || result != 0) return;
        self->m_masterDownload = self->m_masterDownloadDialog = false;
        if (bundles) GameStateManager::GotoTitle(false, false);
      },
      StatusCode::SUCCESS);
}

void Messanger::GetGachaCampaignScheduleIDs() {
  m_CampaignScheduleIDs = CampaignSchedulesDataManager::GetGachaCampaignScheduleIDs().value_or(std::vector<int>());
}

// Reorders only the shown results; m_originalGachaResults keeps the order from before.
void Messanger::GachaResultSort() { std::ranges::sort(m_gachaResults, GachaResultRearitySort); }

// An index out of range or a null entry is ignored. Removal moves later results down by one, so
// indices held elsewhere shift too.
void Messanger::GachaResultRemoveAt(int index) {
  if (index >= 0 && index < std::ssize(m_gachaResults) && m_gachaResults[index])
    m_gachaResults.erase(m_gachaResults.begin() + index);
}

// Replaces any earlier timer, so the elapsed time starts again from zero.
void Messanger::TimerStart() {
  m_timer.emplace();
  m_timer->Start();
}

// Stores the span left until the given time, measured at this call. An empty text or a default
// DateTime leaves a zero span, and a time already past gives a negative one.
void Messanger::SetLimit(const std::string& time, int time_zone_type) {
  m_limitTime = {};
  if (time.empty()) return;
  const platform::DateTime limit = platform::DateTime::Parse(time);
  if (limit == platform::DateTime()) return;
  m_limitTime = limit - GameStateManager::GetTimeZoneTypeTime(time_zone_type);
}

// The timer should start together with SetLimit, as its elapsed time is taken off that span. With
// 300 seconds set and 310 elapsed, check true returns minus 10 seconds and check false returns
// zero. Without a timer the result is zero.
platform::TimeSpan Messanger::TimerGetElapsedLimit(bool check) const {
  if (!m_timer) return {};
  const platform::TimeSpan left = m_limitTime - m_timer->GetElapsed();
  return check || left > platform::TimeSpan() ? left : platform::TimeSpan();
}

std::shared_ptr<UserGacha> Messanger::At(int index) const {
  return index >= 0 && index < std::ssize(m_userGachas) ? m_userGachas[index] : nullptr;
}

// Gives the position in the visible, sorted list, valid only until the next UpdateList. Null
// entries are skipped, and a lottery that was filtered out yields INVALID_GACHA_ID.
int Messanger::IndexOf(int schedule_id) const {
  for (int i = 0; i < std::ssize(m_userGachas); ++i)
    if (m_userGachas[i] && m_userGachas[i]->gacha_schedule_id == schedule_id) return i;
  return INVALID_GACHA_ID;
}

}  // namespace Scout
