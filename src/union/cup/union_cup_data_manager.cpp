/*
 * Carries the player into the union cup, keeps what the server says about it and copies it out for
 * the match. The way in from the menu runs in steps: table versions, their set-up when the reply
 * lists some, the cup's state, then a finished cup's ceremony, the cup's menu or a dialog. The
 * messenger sends the cup's requests and stores their replies; the manager holds the opponent,
 * week's bests, day and key that the match works with. A callback returns true once a reply is
 * dealt with, and false leaves a refusal to the standard error dialog.
 */
#include "union/cup/union_cup_data_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "api/command.h"
#include "api/master_messages.h"
#include "core/game_common_manager.h"
#include "core/game_hooks.h"
#include "core/game_state_manager.h"
#include "core/other_user.h"
#include "core/scene_changer.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "masterdata/game_total_data_manager.h"
#include "masterdata/scene_define.h"
#include "masterdata/tables/club_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/guild_cup_tables.h"
#include "masterdata/text_data.h"
#include "match/session/match_messages.h"
#include "match/session/match_scene_data.h"
#include "model/team_hooks.h"
#include "platform/scene/task.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_messages.h"
#include "union/cup/union_cup_ranking.h"
#include "union/cup/union_cup_scenes.h"
#include "union/union_messages.h"
#include "union/union_messenger.h"
#include "union/union_screen_support.h"

namespace {

// The index is the number of level steps that GetWinLvBonus counts, so the order of the names
// matters, and the array's size sets the highest index it may use, here 5.
constexpr std::array<const char*, 6> kWinBonusByLevelDifference = {
    "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_0", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_1", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_2",
    "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_3", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_4", "GUILD_CUP_MATCH_LEVEL_DIFF_WIN_5"};

// A missing constant counts as 0.
int ConstantOrZero(const char* name) {
  const auto constant = GameConstantDataManager::GetConstantData(name);
  return constant ? constant->intValue : 0;
}

}  // namespace

// Besides returning the day, this stores it in mGuildCupDay, which is why GoToMatch calls it and
// drops the result. Without a messenger the day stored last is given.
int UnionCupDataManager::GetGuildCupDay() {
  if (mMessanger) mGuildCupDay = mMessanger->GetGuildCupDay(mMessanger->mCurrentGuildCupScheduleId.value_or(0));
  return mGuildCupDay;
}

// On day 3 this gives 4. Without a messenger it is 0, although GetGuildCupDay would still give the
// stored day.
int UnionCupDataManager::GetNextGuildCupDay() {
  if (!mMessanger) return 0;
  return GetGuildCupDay() + 1;
}

namespace {

// The follow-up runs only when the dialog reports result 0; with any other result it is skipped.
// It is captured by value because the dialog is answered after this call has returned.
void Say(const std::string& key, std::function<void()> then = nullptr) {
  UnionClient::UnionMessageDialog(TextDataManager::Change(key), BaseDialog::ButtonType::Ok, [then](int result) {
    if (then && result == 0) then();
  });
}

SceneName Current() { return SceneChanger::Instance()->GetNowScene(); }

void ChangeTo(SceneName scene) { SceneChanger::Instance()->SceneChange(scene, true); }

}  // namespace

void UnionCupDataManager::OnEnable() {
  // The tables are cached once a club has signed in.
  if (!GameStateManager::mUserData.mValue()) return;
  // These are the three tables that SetActive resets when the manager is switched off, so they
  // have to be loaded again when it comes back.
  MaxFootballerDataManager::LoadIfEmpty();
  GuildCupPraiseTextsDataManager::LoadIfEmpty();
  NickNameDataManager::LoadIfEmpty();
}

void UnionCupDataManager::SetActive(bool active) {
  node()->SetActive(active);
  if (active) return;
  // A table may not exist here, since OnEnable loads none while no user is signed in; hence the
  // check before each reset.
  if (NickNameDataManager::Instance()) NickNameDataManager::Instance()->Reset();
  if (GuildCupPraiseTextsDataManager::Instance()) GuildCupPraiseTextsDataManager::Instance()->Reset();
  if (MaxFootballerDataManager::Instance()) MaxFootballerDataManager::Instance()->Reset();
}

void UnionCupDataManager::GoToUnionCupSceneFromMenu() {
  // While a finished cup's ceremony is on, entering again would ask for the cup's state anew, find the ceremony's
  // result already handed over and put "no union cup now" over the ceremony, which would then read that empty answer.
  const auto changer = SceneChanger::Instance();
  if (changer->IsLoading(SceneName::UNION_CUP_REWARD) || changer->IsLoaded(SceneName::UNION_CUP_REWARD)) return;
  Network::Send<Network::MessageGetMasterVersions>(
      [this](Network::Message& message) { return callbackMessageMasterCheck(message); },
      SceneDefine::GetGuildEventSceneMasterCheckList());
}

bool UnionCupDataManager::callbackMessageMasterCheck(Network::Message& message) {
  const auto reply = message.As<Network::MessageGetMasterVersions>();
  if (!reply || !message.mIsSuccess) return false;
  // A filled list means tables to set up first, and the cup's state is asked for by a task once
  // they are ready. With an empty list there is nothing to wait for and the request goes out at
  // once.
  if (!reply->mVersionsList.empty()) {
    GameTotalDataManager::mInstance()->SetupAll(reply->mVersionsList, true);
    // A wait that a failed set-up left behind asks once this set-up is done.
    if (!m_masterWait) m_masterWait = StartTask(askInfoAfterMasterSetup());
  } else {
    mMessanger->GetGuildCupInfo([this](Network::Message& info) { return callbackGetUnionCupInfo(info); });
  }
  return true;
}

// The wait ends in the same pass over the tasks as the set-up does, so the cup's request takes over from the set-up's
// circle at once: no frame lies between them in which a tap could send a request of its own.
platform::Task UnionCupDataManager::askInfoAfterMasterSetup() {
  const Ref<GameTotalDataManager> total = GameTotalDataManager::mInstance();
  // The wait has two ends: the set-up succeeded, or mIsDlAstMaster was raised. Success is tested
  // first below, so the cup's state is still asked for when both hold; the flag alone leads to the
  // dialog and the title screen.
  co_await platform::Until([total] { return total->IsSetupSuccess() || total->mIsDlAstMaster; });
  if (!total->IsSetupSuccess()) {
    Say("MSG_COMMON_D_VER_UP_02", [] { GameStateManager::GotoTitle(false, false); });
    co_return;
  }
  mMessanger->GetGuildCupInfo([this](Network::Message& info) { return callbackGetUnionCupInfo(info); });
}

bool UnionCupDataManager::callbackGetUnionCupInfo(Network::Message& message) {
  using Network::StatusCode;
  // Called for what it stores, and its return value is dropped: everything below decides from the
  // messenger's fields. It also ends the wait that GetGuildCupInfo began, so it has to run before
  // any of the returns.
  mMessanger->callbackGetGuildCupInfo(message);
  // A finished cup's ceremony comes first, whatever the status.
  if (mMessanger->mFinishedGuildCupResult) {
    StartTask(awardSceneLoadWaiting());
    return true;
  }
  const StatusCode status = mMessanger->mStatusCode;
  // The scene is read now, not when the dialog is answered. Coming from the log-in bonus, the
  // answer leads to the home screen; from any other scene to_top does nothing and the player
  // stays.
  const bool from_bonus = Current() == SceneName::LOGIN_BONUS;
  const auto to_top = [from_bonus] {
    if (from_bonus) ChangeTo(SceneName::TOP);
  };
  if (status != StatusCode::SUCCESS) {
    if (status == StatusCode::GUILD_NOT_BELONG) {
      Say("MSG_GUILDCUP_D_GUILDCUPBEFORE1", to_top);
      return true;
    }
    if (status == StatusCode::GUILD_CUP_NOT_JOIN) {
      Say("MSG_GUILDCUP_D_GUILDCUPBEFORE4", to_top);
      return true;
    }
    // The two refusals above have their own dialogs; the rest are reported as unhandled.
    return false;
  }
  // A successful reply without a schedule id means that no cup is on, which ends in the waiting
  // message below.
  if (mMessanger->mCurrentGuildCupScheduleId) {
    ChangeTo(SceneName::UNION_CUP_TOP_MENU);
    return true;
  }
  Say("MSG_GUILDCUP_B_NEXTWAIT", to_top);
  return true;
}

platform::Task UnionCupDataManager::awardSceneLoadWaiting() {
  const auto changer = SceneChanger::Instance();
  // A refused load ends the task unless the scene is already there. Without this the loop below
  // could wait for a scene that nobody is loading.
  if (!changer->SceneLoad(SceneName::UNION_CUP_REWARD) && !changer->IsLoaded(SceneName::UNION_CUP_REWARD)) co_return;
  while (!changer->IsLoaded(SceneName::UNION_CUP_REWARD)) co_await platform::NextFrame();
  changer->SceneSetActive(SceneName::UNION_CUP_REWARD, true);
}

// Closes the ceremony and goes on from the status that the last reply left in the messenger,
// without a new request. That status was stored together with the ceremony's result, which is
// shown whatever the status, so a refusal may still have to be told here.
void UnionCupDataManager::GoToUnionCupSceneFromResult() {
  using Network::StatusCode;
  const auto changer = SceneChanger::Instance();
  changer->SceneSetActive(SceneName::UNION_CUP_REWARD, false);
  changer->DeleteScene(SceneName::UNION_CUP_REWARD);
  const StatusCode status = mMessanger->mStatusCode;
  // From the spent log-in bonus the only way on is the home screen, as on the way in.
  const auto to_top = [] {
    if (Current() == SceneName::LOGIN_BONUS) ChangeTo(SceneName::TOP);
  };
  if (status == StatusCode::GUILD_CUP_NOT_JOIN) return Say("MSG_GUILDCUP_D_GUILDCUPBEFORE4", to_top);
  if (status == StatusCode::GUILD_NOT_BELONG)
    return UnionClient::UnionMessageDialog(Utility::StringFormat(TextDataManager::Change("MSG_ERROR_33"), "54"),
                                           BaseDialog::ButtonType::Ok, [to_top](int result) {
                                             if (result == 0) to_top();
                                           });
  // Any other refusal leaves the player where the closed ceremony has uncovered the screen, with
  // no dialog from here.
  if (status != StatusCode::SUCCESS) return;
  if (isInsession()) return ChangeTo(SceneName::UNION_CUP_TOP_MENU);
  Say("MSG_GUILDCUP_B_NEXTWAIT");
  ChangeTo(mUnionCupTopMenuFromScene);
}

// A cup counts as on when its schedule is found in the table, so an id that the table does not
// know is treated like none at all.
bool UnionCupDataManager::isInsession() const {
  return GuildCupSchedulesDataManager::Get(mMessanger->mCurrentGuildCupScheduleId.value_or(0)) != nullptr;
}

// Outside a cup's days the user menu never calls it; an opponent that is missing leaves the screen where it is.
void UnionCupDataManager::GoToMatch() {
  if (!mMessanger->mOpponent) return;
  mGoToMatch = true;
  mFinishMatch = false;
  // From here the messenger's values are copied into the manager, and the match works from these
  // copies. A later reply changes the messenger alone, until UpdateChangeOpponent carries a new
  // opponent over.
  mOpponent = mMessanger->mOpponent;
  const auto& own = mMessanger->mCurrentUserGuildCupResult();
  // With no result of the user's own the week's best is 0; with one it is that result's value,
  // which may itself be empty.
  mWeekMaxPoint = own ? own->week_max_point : std::optional<int>(0);
  mOpponentWeekMaxPoint = mMessanger->mOpponentWeekMaxPoint;
  mGuildRanking = mMessanger->mCurrentGuildCupResult ? mMessanger->mCurrentGuildCupResult->guild_ranking : std::nullopt;
  // A guild id of 0 stands for no union. The ranking is then left empty, even if the messenger
  // still holds one.
  const bool in_a_union = mOpponent->other_user && mOpponent->other_user->guild_id != 0;
  mOpponentGuildRanking = in_a_union ? mMessanger->mOpponentGuildRanking : std::nullopt;
  // Called for its side effect: it brings mGuildCupDay up to date for the match.
  GetGuildCupDay();
  // The number of the match about to be played: with three matches already entered for today this
  // is 4.
  mMatchCount = mMessanger->GetMatchCount() + 1;
  if (mMessanger->mCurrentGuildCupScheduleId)
    mSchedule = GuildCupSchedulesDataManager::Get(*mMessanger->mCurrentGuildCupScheduleId);
  // ChangeGuildCupMatchOpponent sends this copy of the key, not the messenger's own.
  mTransactionKey = mMessanger->mTransactionKey;
  MatchSceneData::GetInstance()->m_OpponentOtherUser = mOpponent->other_user;
  SceneChanger::Instance()->SceneChange(SceneName::MATCH, true);
  GameStateManager::mGameMode = GameStateManager::GameMode::Guild;
}

// --- The messenger's requests.

void UnionCup::Messanger::init() {
  // Empties the cup's data but leaves the state of the request (mCommand, mStatusCode, m_connect)
  // alone; GetGuild sets that right afterwards through Sent.
  mNotBelong = false;
  mGuild = nullptr;
  // Going through the setter moves the result held so far to the previous one instead of dropping
  // it, so GetPrevGetPoint reads that one after an init.
  SetCurrentUserGuildCupResult(nullptr);
  mCurrentGuildCupResult = nullptr;
  mFinishedGuildCupResult = nullptr;
  mCurrentGuildCupScheduleId.reset();
  mOpponent = nullptr;
  mOpponentGuildRanking.reset();
  mOpponentWeekMaxPoint.reset();
  mGetItems.clear();
  mWeekTotalPointAwards.reset();
  mResultGetPoint = nullptr;
  mGuildRankings.reset();
  mGuildCupResult = nullptr;
  mMineGuildCupMember = nullptr;
  mGuildInvitingCount = 0;
  mHelpers.clear();
  mOpponentFieldGuildUniformItems = nullptr;
  mOpponentKeeperGuildUniformItems = nullptr;
  mFieldGuildUniformItems = nullptr;
  mKeeperGuildUniformItems = nullptr;
  mTransactionKey.clear();
  mPastGuildCupScheduleIds.clear();
  mOpponentTodayPoint.reset();
  mOpponentWeekMaxGetDay.reset();
  mOpponentWeekTotalPoint.reset();
  mUserFootballers.clear();
}

void UnionCup::Messanger::GetGuild(std::optional<int> guild_id) {
  // A request without a guild id starts from emptied data, while one that names a guild keeps the
  // cup's data and replaces just what its reply brings.
  if (!guild_id) init();
  Sent(Network::Command::GetGuild);
  const auto& lists = SceneDefine::m_MasterCheckList();
  // The check list is indexed by the scene's number. A list too short for this scene sends no
  // table names instead of being read past its end.
  const auto scene = static_cast<size_t>(SceneName::UNION_CUP_TOP_MENU);
  Network::Send<Network::MessageGetGuild>([this](Network::Message& message) { return callbackGetGuild(message); },
                                          guild_id, scene < lists.size() ? lists[scene] : SceneDefine::Names{});
}

bool UnionCup::Messanger::callbackGetGuild(Network::Message& message) {
  const auto reply = message.As<Network::MessageGetGuild>();
  if (!reply) return Finish(message, false);
  if (!message.mIsSuccess) {
    // Belonging to no guild is a normal answer here: it is noted in mNotBelong for the screen and
    // reported as handled, so no error dialog opens. Any other refusal is left unhandled.
    if (message.mStatusCode != Network::StatusCode::GUILD_NOT_BELONG) return Finish(message, false);
    mNotBelong = true;
    return Finish(message, true);
  }
  if (reply->mGuild) mGuild = reply->mGuild;
  mGuildInvitingCount = reply->mGuildInvitingCount;
  // Only the tables that this device holds at another version are set up again.
  if (message.mHasMasterVersions && GameTotalDataManager::GetInstance()->SetupChanged(message.mMasterVersions)) {
    // The network access added here is taken back by MasterDownload, and mMasterDownload tells it
    // that there is one to take back. The two lines belong together: without the flag the access
    // would stay counted.
    DialogManager::GetInstance()->AddNetworkAccess();
    mMasterDownload = true;
  }
  return Finish(message, true);
}

// Has to be called repeatedly after callbackGetGuild has started a set-up: it returns at once
// until that set-up has succeeded. Clearing the flag then makes sure that the access is given back
// once, however often it is called later.
void UnionCup::Messanger::MasterDownload() {
  if (!mMasterDownload || !GameTotalDataManager::GetInstance()->IsSetupSuccess()) return;
  DialogManager::GetInstance()->SubNetworkAccess();
  mMasterDownload = false;
  if (GameTotalDataManager::GetInstance()->mIsDlAstMaster)
    Say("MSG_COMMON_D_VER_UP_02", [] { GameStateManager::GotoTitle(false, false); });
}

bool UnionCup::Messanger::callbackGetGuildCupHelpers(Network::Message& message) {
  using Network::StatusCode;
  const auto reply = message.As<Network::MessageGetGuildCupHelpers>();
  if (!reply) return Finish(message, false);
  if (message.mIsSuccess) {
    // Helpers and uniforms are replaced only by something the reply really holds; what it leaves
    // out keeps its earlier value until init clears it.
    if (!reply->mHelpers.empty()) mHelpers = reply->mHelpers;
    if (reply->mOpponentFieldGuildUniformItems)
      mOpponentFieldGuildUniformItems = reply->mOpponentFieldGuildUniformItems;
    if (reply->mOpponentKeeperGuildUniformItems)
      mOpponentKeeperGuildUniformItems = reply->mOpponentKeeperGuildUniformItems;
    if (reply->mFieldGuildUniformItems) mFieldGuildUniformItems = reply->mFieldGuildUniformItems;
    if (reply->mKeeperGuildUniformItems) mKeeperGuildUniformItems = reply->mKeeperGuildUniformItems;
    return Finish(message, true);
  }
  // Both refusals count as answered, but only the missing membership is noted in mNotBelong. The
  // screen can tell the other by mStatusCode.
  if (message.mStatusCode == StatusCode::GUILD_NOT_BELONG) mNotBelong = true;
  return Finish(message, message.mStatusCode == StatusCode::GUILD_NOT_BELONG ||
                             message.mStatusCode == StatusCode::GUILD_CUP_NOT_JOIN);
}

int UnionCup::Messanger::sumOneDayScore(const std::shared_ptr<DailyGetPoint>& points) {
  return points ? points->Sum() : 0;
}

// Marks a request as under way, and has to come before it is sent. Until the reply the status is
// BEFORE_SEND, so the outcome of an earlier request is not mistaken for this one's.
void UnionCup::Messanger::Sent(Network::Command command) {
  mCommand = command;
  mStatusCode = Network::StatusCode::BEFORE_SEND;
  m_connect = true;
}

// Ends the wait that Sent began and hands `handled` back unchanged, so that a callback can store
// the status and return its verdict in one statement. Each way out of a callback needs this step,
// or m_connect stays set.
bool UnionCup::Messanger::Finish(Network::Message& message, bool handled) {
  mStatusCode = message.mStatusCode;
  m_connect = false;
  return handled;
}

void UnionCup::Messanger::GetGuildCupInfo(std::function<bool(Network::Message&)> callback) {
  Sent(Network::Command::GetGuildCupInfo);
  // A caller with its own callback has to pass the message on to callbackGetGuildCupInfo, as
  // callbackGetUnionCupInfo does; otherwise nothing is stored and the request still counts as
  // under way.
  if (callback) {
    // The reply overwrites this field only when it carries a finished cup. Without clearing it
    // first, a ceremony already shown would be found again by callbackGetUnionCupInfo and started
    // a second time.
    mFinishedGuildCupResult = nullptr;
    mGuild = nullptr;
    Network::Send<Network::MessageGetGuildCupInfo>(std::move(callback));
    return;
  }
  Network::Send<Network::MessageGetGuildCupInfo>(
      [this](Network::Message& message) { return callbackGetGuildCupInfo(message); });
}

bool UnionCup::Messanger::callbackGetGuildCupInfo(Network::Message& message) {
  using Network::StatusCode;
  const auto reply = message.As<Network::MessageGetGuildCupInfo>();
  if (!reply) return Finish(message, false);
  // The guild and the finished cup are taken before the success is looked at, since a refusal, for
  // instance for a cup not joined, can bring a ceremony too.
  if (reply->mGuild) mGuild = reply->mGuild;
  if (reply->mFinishedGuildCupResult) mFinishedGuildCupResult = reply->mFinishedGuildCupResult;
  if (message.mIsSuccess) {
    if (reply->mCurrentUserGuildCupResult) SetCurrentUserGuildCupResult(reply->mCurrentUserGuildCupResult);
    if (reply->mCurrentGuildCupResult) {
      mCurrentGuildCupResult = reply->mCurrentGuildCupResult;
      // The user's own member entry is one of the entries of this result, so it has to be looked
      // up again whenever the result is replaced.
      SearchMineGuildCupMember();
    }
    // Stored even when empty, unlike the fields above: an empty id is how the reply says that no
    // cup is on.
    mCurrentGuildCupScheduleId = reply->mCurrentGuildCupScheduleId;
    return Finish(message, true);
  }
  if (message.mStatusCode == StatusCode::GUILD_NOT_BELONG) {
    mGuild = nullptr;
    mNotBelong = true;
    return Finish(message, true);
  }
  return Finish(message, message.mStatusCode == StatusCode::GUILD_CUP_NOT_JOIN);
}

void UnionCup::Messanger::GetGuildCupMatchOpponent() {
  // The request names the day as this device counts it. If the server is on another day it refuses
  // with GUILD_CUP_DAY_NOT_MATCH, which the callback answers with its own dialog.
  Sent(Network::Command::GetGuildCupMatchOpponent);
  Network::Send<Network::MessageGetGuildCupMatchOpponent>(
      [this](Network::Message& message) { return callbackGetGuildCupMatchOpponent(message); },
      GetGuildCupDay(mCurrentGuildCupScheduleId.value_or(0)));
}

bool UnionCup::Messanger::callbackGetGuildCupMatchOpponent(Network::Message& message) {
  using Network::StatusCode;
  if (message.mIsSuccess) {
    const auto reply = message.As<Network::MessageGetGuildCupMatchOpponent>();
    if (reply->mOpponent) mOpponent = reply->mOpponent;
    // The ranking and the week's best are overwritten even when empty, so that a new opponent
    // without them does not show those of the one before. The opponent and the key keep their old
    // value if the reply has none.
    mOpponentGuildRanking = reply->mOpponentGuildRanking;
    mOpponentWeekMaxPoint = reply->mOpponentWeekMaxPoint;
    if (!reply->mTransactionKey.empty()) mTransactionKey = reply->mTransactionKey;
    return Finish(message, true);
  }
  // The status is stored and the wait ended before a dialog opens. The return value is not used,
  // as each case below gives its own verdict.
  Finish(message, false);
  switch (message.mStatusCode) {
    case StatusCode::GUILD_NOT_BELONG:
      OpenGuildNotBelongErrorDialog();
      return true;
    case StatusCode::GUILD_CUP_NOT_JOIN:
      OpenNotJoinErrorDialog();
      return true;
    case StatusCode::GUILD_CUP_DAY_NOT_MATCH:
      OpenDayNotMatchErrorDialog();
      return true;
    default:
      return false;
  }
}

void UnionCup::Messanger::UseRematchGuildCup() {
  // Sends the day along in the same way as GetGuildCupMatchOpponent, and so can be refused for it
  // too.
  Sent(Network::Command::UseRematchGuildCup);
  Network::Send<Network::MessageUseRematchGuildCup>(
      [this](Network::Message& message) { return callbackUseRematchGuildCup(message); },
      GetGuildCupDay(mCurrentGuildCupScheduleId.value_or(0)));
}

bool UnionCup::Messanger::callbackUseRematchGuildCup(Network::Message& message) {
  using Network::StatusCode;
  if (message.mIsSuccess) {
    const auto reply = message.As<Network::MessageUseRematchGuildCup>();
    // The setter keeps the result from before the rematch as the previous one.
    if (reply->mCurrentUserGuildCupResult) SetCurrentUserGuildCupResult(reply->mCurrentUserGuildCupResult);
    if (reply->mCurrentGuildCupResult) {
      mCurrentGuildCupResult = reply->mCurrentGuildCupResult;
      SearchMineGuildCupMember();
    }
    return Finish(message, true);
  }
  Finish(message, false);
  switch (message.mStatusCode) {
    case StatusCode::GUILD_NOT_BELONG:
      mNotBelong = true;
      OpenGuildNotBelongErrorDialog();
      return true;
    case StatusCode::GUILD_CUP_NOT_JOIN:
      OpenNotJoinErrorDialog();
      return true;
    case StatusCode::GUILD_CUP_NOT_OPEN:
      OpenCupNotOpenErrorDialog();
      return true;
    case StatusCode::GUILD_CUP_DAY_NOT_MATCH:
      OpenDayNotMatchErrorDialog();
      return true;
    // Counts as answered although no dialog opens here; the status stays in mStatusCode for
    // whoever waits for the request.
    case StatusCode::NOT_ENOUGH_REVENGE_TICKET:
      return true;
    default:
      return false;
  }
}

void UnionCup::Messanger::GetGuildCupRanks(int schedule_id) {
  // Cleared before sending, so that the list of one cup is never shown under the id of another
  // while the reply is awaited, and stays empty after a refusal.
  mGuildRankings.reset();
  mRankingGuildCupScheduleId = schedule_id;
  Sent(Network::Command::GetGuildCupRanks);
  Network::Send<Network::MessageGetGuildCupRanks>(
      [this](Network::Message& message) { return callbackGetGuildCupRanks(message); }, schedule_id);
}

bool UnionCup::Messanger::callbackGetGuildCupRanks(Network::Message& message) {
  using Network::StatusCode;
  if (message.mIsSuccess) {
    mGuildRankings = message.As<Network::MessageGetGuildCupRanks>()->mGuildRankings;
    return Finish(message, true);
  }
  if (message.mStatusCode == StatusCode::GUILD_NOT_BELONG) mNotBelong = true;
  // A missing schedule or ranking is an ordinary outcome for a ranking list, which then has
  // nothing to show, so these refusals raise no error.
  return Finish(message, message.mStatusCode == StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND ||
                             message.mStatusCode == StatusCode::GUILD_CUP_RANKING_NOT_FOUND ||
                             message.mStatusCode == StatusCode::GUILD_NOT_BELONG);
}

void UnionCup::Messanger::GetGuildCupResults(int guild_id, int schedule_id, std::function<bool(bool)> after) {
  // There is one slot for a follow-up, shared with ChangeGuildCupMatchOpponent: starting either
  // request replaces a follow-up that is still waiting.
  mMessageAfter = std::move(after);
  Sent(Network::Command::GetGuildCupResults);
  Network::Send<Network::MessageGetGuildCupResults>(
      [this](Network::Message& message) { return callbackGetGuildCupResults(message); }, guild_id, schedule_id);
}

bool UnionCup::Messanger::callbackGetGuildCupResults(Network::Message& message) {
  bool handled = false;
  if (message.mIsSuccess) {
    if (const auto result = message.As<Network::MessageGetGuildCupResults>()->mGuildCupResult) mGuildCupResult = result;
    handled = true;
  } else {
    handled = message.mStatusCode == Network::StatusCode::GUILD_CUP_SCHEDULE_NOT_FOUND;
  }
  Finish(message, handled);
  // A copy is called, because the follow-up may start another request that assigns mMessageAfter,
  // which would destroy the function while it runs.
  const auto after = mMessageAfter;
  // With a follow-up, its answer alone decides whether the reply counts as handled.
  // callbackChangeGuildCupMatchOpponent differs: there either of the two is enough.
  return after ? after(handled) : handled;
}

int UnionCup::Messanger::GetMatchCount() const {
  const auto points = getCurrentSchedulePoints(false, 0);
  if (!points) return 0;
  const std::optional<int> slots[] = {points->get_point_1st, points->get_point_2nd, points->get_point_3rd,
                                      points->get_point_4th, points->get_point_5th, points->get_point_6th,
                                      points->get_point_7th, points->get_point_8th, points->get_point_9th,
                                      points->get_point_10th};
  // Searching from the end finds the highest slot that is filled. A match that brought 0 points
  // still counts, as its slot holds a value: with 30, 0 and 45 in the first three slots the count
  // is 3.
  for (int k = 10; k >= 1; --k) {
    if (slots[k - 1]) return k;
  }
  return 0;
}

std::shared_ptr<DailyGetPoint> UnionCup::Messanger::getCurrentSchedulePoints(bool prev, int day) const {
  // Day 0 stands for today, so callers that mean the current day need not work it out.
  if (day == 0) day = GetGuildCupDay(mCurrentGuildCupScheduleId.value_or(0));
  const auto& result = prev ? m_prevUserGuildCupResult : m_currentUserGuildCupResult;
  return result ? result->GetPoints(day) : nullptr;
}

int UnionCup::Messanger::GetGuildCupTodayMaxScore() const {
  const int day = GetGuildCupDay(mCurrentGuildCupScheduleId.value_or(0));
  const auto& r = m_currentUserGuildCupResult;
  // The days of a cup run from 1 to 7, and day 3 reads index 2. Any other day has no best and
  // gives 0, which also keeps the index within the array.
  if (!r || day < 1 || day > 7) return 0;
  const std::optional<int> bests[] = {r->day_1_max_point, r->day_2_max_point, r->day_3_max_point, r->day_4_max_point,
                                      r->day_5_max_point, r->day_6_max_point, r->day_7_max_point};
  return bests[day - 1].value_or(0);
}

platform::TimeSpan UnionCup::Messanger::GetLimitTime(int schedule_id, bool last) const {
  return UnionClient::UnionMessenger::GetLimitTime(schedule_id, last);
}

void UnionCup::Messanger::SearchMineGuildCupMember() {
  // Cleared first, so that a user who is not among the members ends with no entry and not with one
  // from an older result.
  mMineGuildCupMember = nullptr;
  const auto user = GameStateManager::mUserData.mValue();
  if (!user || !mCurrentGuildCupResult) return;
  for (const auto& member : mCurrentGuildCupResult->guild_cup_members) {
    if (member && member->user && member->user->user_id == user->user_id) {
      mMineGuildCupMember = member;
      return;
    }
  }
}

void UnionCup::Messanger::OpenGuildNotBelongErrorDialog() {
  // The player goes to the union screen however the dialog is closed, as its result is not looked
  // at.
  UnionClient::UnionMessageDialog(Utility::StringFormat(TextDataManager::Change("MSG_ERROR_33"), "54"),
                                  BaseDialog::ButtonType::Ok, [](int) { ChangeTo(SceneName::UNION); });
}

void UnionCup::Messanger::OpenNotJoinErrorDialog() {
  // The way back is the scene from which the cup's menu was entered, read when the dialog is
  // answered and not when it opens.
  UnionClient::UnionMessageDialog(Utility::StringFormat(TextDataManager::Change("MSG_ERROR_130"), "GUILD_CUP_NOT_JOIN"),
                                  BaseDialog::ButtonType::Ok,
                                  [](int) { ChangeTo(UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene); });
}

void UnionCup::Messanger::OpenCupNotOpenErrorDialog() {
  UnionClient::UnionMessageDialog(TextDataManager::Change("MSG_ERROR_97"), BaseDialog::ButtonType::Ok,
                                  [](int) { ChangeTo(UnionCupDataManager::GetInstance()->mUnionCupTopMenuFromScene); });
}

// The refusal's reply has brought the server's time: the screen's day watch, which finds the day moved once the
// dialog is read, fills the screen again for the day in force without telling it twice.
void UnionCup::Messanger::OpenDayNotMatchErrorDialog() {
  if (!mCurrentGuildCupScheduleId) return;
  UnionCupDayWatch::NoteDayTold();
  // The day and its times are put in by the NextUnionCupDayText answer below, which tells another
  // text when a day's matches are already open.
  UnionClient::UnionMessageDialog(
      GameHooks::NextUnionCupDayText::Ask(TextDataManager::Change("MSG_GUILDCUP_D_INTERVAL")),
      BaseDialog::ButtonType::Ok);
}

int UnionCupDataManager::GetWinLvBonus(int player_lv, int opponent_lv) const {
  const int unit = ConstantOrZero("GUILD_CUP_MATCH_LEVEL_DIFF_UNIT");
  // The unit is divided by below, so a missing constant, which reads as 0, has to end here with no
  // bonus.
  if (unit == 0) return 0;
  const int max = ConstantOrZero("GUILD_CUP_MATCH_LEVEL_DIFF_MAX");
  const int difference = opponent_lv - player_lv;
  // Only a stronger opponent earns more than the lowest bonus; a weaker one counts as a difference
  // of 0.
  const int base = difference < 0 ? 0 : std::min(difference, max);
  // A step that has been started counts in full. With a unit of 10 and a maximum of 50, level 40
  // against 63 differs by 23, 23 / 10 is 2.3, and the step is 3. The division has to be in
  // floating point, since whole numbers would give 2 before the rounding up.
  const int step = static_cast<int>(std::ceil(static_cast<float>(base) / static_cast<float>(unit)));
  // The clamp guards the array against constants that allow more steps than it has names: a
  // maximum of 80 with a unit of 10 could reach step 8, which reads the last name, 5.
  const int index = std::clamp(step, 0, static_cast<int>(kWinBonusByLevelDifference.size()) - 1);
  return ConstantOrZero(kWinBonusByLevelDifference[index]);
}

// Carries the opponent that the messenger now holds over to the manager and to the match's data,
// by the same rule for the ranking as GoToMatch. The day, the match count and the key stay as
// GoToMatch set them.
void UnionCupDataManager::UpdateChangeOpponent() {
  if (!mMessanger->mOpponent) return;
  mOpponent = mMessanger->mOpponent;
  mOpponentWeekMaxPoint = mMessanger->mOpponentWeekMaxPoint;
  const bool in_a_union = mOpponent && mOpponent->other_user && mOpponent->other_user->guild_id != 0;
  mOpponentGuildRanking = in_a_union ? mMessanger->mOpponentGuildRanking : std::nullopt;
  MatchSceneData::GetInstance()->m_OpponentOtherUser = mOpponent ? mOpponent->other_user : nullptr;
}

void UnionCup::Messanger::ChangeGuildCupMatchOpponent(std::function<bool(bool)> after) {
  mMessageAfter = std::move(after);
  const auto user = GameStateManager::mUserData.mValue();
  // The user's guild points as they stand before the request goes out, or 0 when nobody is signed
  // in.
  mPreUnionPenant = user ? user->guild_point : 0;
  Sent(Network::Command::ChangeGuildCupMatchOpponent);
  const auto union_cup = UnionCupDataManager::GetInstance();
  Network::Send<Network::MessageChangeGuildCupMatchOpponent>(
      [this](Network::Message& message) { return callbackChangeGuildCupMatchOpponent(message); },
      GetGuildCupDay(mCurrentGuildCupScheduleId.value_or(0)), union_cup->mTransactionKey);
}

// A refusal that neither this nor the follow-up answers gets the standard error dialog. The follow-up learns only
// whether a new opponent came, so that a refusal handled here is never taken for one.
bool UnionCup::Messanger::callbackChangeGuildCupMatchOpponent(Network::Message& message) {
  using Network::StatusCode;
  // The same two steps as in Finish, taken before the follow-up runs, so that it sees the new
  // status and, if it sends a request of its own, that request's state is not overwritten
  // afterwards.
  mStatusCode = message.mStatusCode;
  m_connect = false;
  bool handled = false;
  if (message.mIsSuccess) {
    const auto reply = message.As<Network::MessageChangeGuildCupMatchOpponent>();
    if (reply->mOpponent) mOpponent = reply->mOpponent;
    mOpponentGuildRanking = reply->mOpponentGuildRanking;
    mOpponentWeekMaxPoint = reply->mOpponentWeekMaxPoint;
    handled = true;
  } else if (message.mStatusCode == StatusCode::GUILD_NOT_BELONG) {
    mNotBelong = true;
    handled = true;
  } else if (message.mStatusCode == StatusCode::GUILD_CUP_NOT_JOIN) {
    handled = true;
  }
  // Copied for the same reason as in callbackGetGuildCupResults.
  const auto after = mMessageAfter;
  // Called in a statement of its own: inside `handled || ...` it would be skipped whenever the
  // reply was already handled, and so after every success.
  const bool told = after && after(message.mIsSuccess);
  return handled || told;
}

int UnionCup::Messanger::GetGuildCupDay(int schedule_id) const {
  return UnionClient::UnionMessenger::GetGuildCupDay(schedule_id);
}

bool UnionCup::Messanger::GetGuildCupInterval(int schedule_id) const {
  return UnionClient::UnionMessenger::GetGuildCupInterval(schedule_id);
}

void UnionCup::Messanger::SetCurrentUserGuildCupResult(std::shared_ptr<UserGuildCupResult> result) {
  // The order matters: the current result has to move to the previous one before it is replaced.
  // If 120 points are held and a result with 150 comes, GetPrevGetPoint gives 120 and
  // GetCurrentGetPoint 150. Each call shifts, so storing the same result twice makes both equal.
  m_prevUserGuildCupResult = std::move(m_currentUserGuildCupResult);
  m_currentUserGuildCupResult = std::move(result);
}

void UnionCup::Messanger::SetUnionCupResult(const Network::MessageSaveGuildCupMatch* message) {
  if (!message) return;
  // The items and awards are replaced as a whole, so a match that brought none also clears those
  // of the match before.
  mGetItems = message->mGetItems;
  mWeekTotalPointAwards = message->mWeekTotalPointAwards;
  mResultGetPoint = message->mResultGetPoint;
  // The shift in the setter leaves the result from before this match as the previous one, against
  // which the new points can be counted up.
  SetCurrentUserGuildCupResult(message->mUserGuildCupResult);
  mCurrentGuildCupResult = message->mGuildCupResult;
  // The result's header shows the week's best with the match just saved in it, as the count-up beside it does.
  if (message->mUserGuildCupResult && message->mUserGuildCupResult->week_max_point)
    UnionCupDataManager::GetInstance()->mWeekMaxPoint = message->mUserGuildCupResult->week_max_point;
}

namespace {

// A missing result and a day without an entry both give 0, so the two readers below can be called
// before anything has been stored.
int DayPoints(const std::shared_ptr<UserGuildCupResult>& result, int day) {
  const auto points = result ? result->GetPoints(day) : nullptr;
  return points ? points->Sum() : 0;
}

}  // namespace

int UnionCup::Messanger::GetPrevGetPoint(int day) const { return DayPoints(m_prevUserGuildCupResult, day); }

int UnionCup::Messanger::GetCurrentGetPoint(int day) const { return DayPoints(m_currentUserGuildCupResult, day); }

// A request refused for its day names the day that comes next. When a day's matches are open by the time of the
// refusal's reply, the request was sent for a day that has gone by, and that open day is the one to tell: its matches
// are not over.
ANSWER(GameHooks::NextUnionCupDayText, std::string, const std::string& format) {
  const auto cup = UnionCupDataManager::GetInstance();
  const int schedule_id = cup->mMessanger->mCurrentGuildCupScheduleId.value_or(0);
  const int today = cup->GetGuildCupDay();
  // Both conditions are needed: a day has begun, and it has time left. If a request for day 2 is
  // refused while day 3 is open, the text names 3; once the time of day 3 is up, the code goes on
  // and names day 4.
  if (today >= 1 && cup->mMessanger->GetLimitTime(schedule_id, false) > platform::TimeSpan())
    return Utility::StringFormat(TextDataManager::Change("MSG_GUILD_D_TIMER_ZERO_NEXT_START"), today);
  const int day = cup->GetNextGuildCupDay();
  const auto schedule = GuildCupSchedulesDataManager::Get(schedule_id);
  // Without the schedule the start cannot be worked out, so the day is told and the places for
  // date and time are left blank.
  if (!schedule) return Utility::StringFormat(format, day, "", "");
  const platform::DateTime start = schedule->GetDateTime(day, true, true);
  return Utility::StringFormat(format, day, start.ToString(GameCommonManager::GetYMD()),
                               start.ToString(GameCommonManager::GetHMS(true)));
}

ANSWER(TeamHooks::UnionCupOpponentUniforms, TeamHooks::UnionUniforms) {
  // These are the manager's own fields, not those of the same names in the messenger, which init
  // empties.
  const Ref<UnionCupDataManager> cup = UnionCupDataManager::GetInstance();
  return {cup->mOpponentFieldGuildUniformItems, cup->mOpponentKeeperGuildUniformItems};
}

// A retry dialog keeps the cup's request waiting, and the screen with it, until the resend is answered; an error that
// leaves the screen ends the wait, as no reply will come.
HOOK(GameHooks::OnErrorLeavesScreen) {
  // The check comes first because an error can leave a screen while no cup manager exists, and
  // then there is no request to give up.
  if (UnionCupDataManager::HasInstance()) UnionCupDataManager::GetInstance()->mMessanger->Abandon();
}
