// What the title does with the server's replies.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/account_messages.h"
#include "api/command.h"
#include "api/master_messages.h"
#include "api/network_manager.h"
#include "api/start_up_messages.h"
#include "api/user_messages.h"
#include "core/game_state_manager.h"
#include "core/kelo_utility.h"
#include "core/save_data_manager.h"
#include "core/start_game_info.h"
#include "core/user_data.h"
#include "core/utility.h"
#include "formation/team_messages.h"
#include "masterdata/tables/career_tables.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/region_tables.h"
#include "masterdata/text_data.h"
#include "services/external_achievement_manager.h"
#include "title/title_dialogs.h"
#include "title/title_scene.h"

using Network::Command;
using Network::StatusCode;

namespace {

// What became of a match that the club left before its end, and what it cost. The names are the game's own where it
// holds their tables already, and the server's otherwise.
KeptText LeftMatchText(const LeftMatch& left) {
  KeptText opponent = left.opponent_name;
  if (left.mode == "raid" && CareerRaidsDataManager::Get(left.league_id))
    opponent = KeptText::RaidClubName(left.league_id);
  // A mode that is not listed gets the league text. That includes "career", whose text is replaced
  // below by one with the league's name if the table holds that league.
  KeptText match = KeptText::Of(left.mode == "raid"    ? "MSG_MATCH_T_LEFT_RAID"
                                : left.mode == "cup"   ? "MSG_MATCH_T_LEFT_CUP"
                                : left.mode == "guild" ? "MSG_MATCH_T_LEFT_UNION_CUP"
                                : left.mode == "arena" ? "MSG_MATCH_T_LEFT_ARENA"
                                                       : "MSG_MATCH_T_LEFT_LEAGUE");
  if (left.mode == "career" && CareerLeaguesDataManager::Get(left.league_id))
    match = KeptText::Of("MSG_MATCH_T_LEFT_NAMED_LEAGUE", {KeptText::LeagueName(left.league_id)});
  KeptText brought = KeptText::Joined({}, ", ");
  for (const AwardItem& award : left.brought) {
    // An award without a name is left out, since its entry would show an amount of nothing. The
    // check of `brought` further down is for the case that no award is left to tell.
    if (KeloUtility::GetAwardItemName(award).empty()) continue;
    brought.parts.push_back(KeptText::Of("MSG_DEALS_T_PRICE", {KeptText::NameOf(award), award.cnt}));
  }
  // The lines are gathered as text keys with their arguments; TellLeftMatches asks for the words
  // with Text() when it shows the message.
  KeptText text = KeptText::Joined({}, "\n");
  if (!left.given_up) {
    // The score is the end of a match that the player may have left early in its second half: it is said as the
    // final one, with what it makes of the match.
    const char* outcome = left.user_score > left.opponent_score    ? "MSG_MATCH_D_LEFT_SAVED_WON"
                          : left.user_score == left.opponent_score ? "MSG_MATCH_D_LEFT_SAVED_DRAWN"
                                                                   : "MSG_MATCH_D_LEFT_SAVED_LOST";
    // A saved 3:1 is told as won, 2:2 as drawn and 0:1 as lost, from the club's side, whose score
    // comes first.
    text.parts.push_back(KeptText::Of(outcome, {match, opponent, left.user_score, left.opponent_score}));
    if (left.match_point_cost > 0)
      text.parts.push_back(KeptText::Of("MSG_MATCH_D_LEFT_PLAYED_COST", {left.match_point_cost}));
  } else {
    // A match given up is lost by one goal, or by one more than the club trailed by: the text says which, so that the
    // score it counts as reads as the rule's, not as one made up. The score it was given up with is its first half's,
    // which the game plays ahead of the screen: the game may have been closed minutes before that score was shown, so
    // the text tells it as the first half's, never as the one the club left the match at.
    const bool was_behind =
        left.left_user_score && left.left_opponent_score && *left.left_user_score < *left.left_opponent_score;
    // The score of the first half comes before the score that counts. Given up at 0:2, the club
    // trailed by two, so the text for being behind is used and the match counts as lost by three.
    // At 1:1 or 2:1 the plain text is used. If either half-time score is absent, the unscored text
    // gets the counting score alone.
    text.parts.push_back(
        left.left_user_score && left.left_opponent_score
            ? KeptText::Of(was_behind ? "MSG_MATCH_D_LEFT_GIVEN_UP_BEHIND" : "MSG_MATCH_D_LEFT_GIVEN_UP",
                           {match, opponent, *left.left_user_score, *left.left_opponent_score, left.user_score,
                            left.opponent_score})
            : KeptText::Of("MSG_MATCH_D_LEFT_GIVEN_UP_UNSCORED",
                           {match, opponent, left.user_score, left.opponent_score}));
    // Each kind of cost has a line of its own, and a cost of zero has none. A match played to its
    // end tells only of match points.
    if (left.match_point_cost > 0) text.parts.push_back(KeptText::Of("MSG_MATCH_D_LEFT_COST", {left.match_point_cost}));
    if (left.union_point_cost > 0)
      text.parts.push_back(KeptText::Of("MSG_MATCH_D_LEFT_UNION_COST", {left.union_point_cost}));
    if (left.arena_ticket_cost > 0)
      text.parts.push_back(KeptText::Of("MSG_MATCH_D_LEFT_ARENA_COST", {left.arena_ticket_cost}));
  }
  if (!brought.empty()) text.parts.push_back(KeptText::Of("MSG_MATCH_D_LEFT_BROUGHT", {std::move(brought)}));
  return text;
}

}  // namespace

// Takes the replies to the requests sent with this method as their callback. It returns true for a
// reply dealt with here, and false for a command it does not know or a failure that TakeFailure
// passes back. The start flag is cleared before anything else, so that a failure does not leave
// the buttons locked by it.
bool TitleScene::callbackMessage(Network::Message& message) {
  m_isPushStartButton = false;
  if (!message.mIsSuccess) return TakeFailure(message);
  switch (message.mCommand) {
    case Command::GetURLRedirect:
      TakeUrlRedirect(*message.As<Network::MessageGetURLRedirect>());
      return true;
    case Command::GetApplicationStatus:
      TakeApplicationStatus(*message.As<Network::MessageGetApplicationStatus>());
      return true;
    case Command::GetMasterVersions:
    case Command::GetMasterPacks:
      TakeMasterVersions(message);
      return true;
    case Command::Login:
      WarnAndTakeLogin(message.As<Network::MessageLogin>());
      return true;
    case Command::CreateDummyUser:
      TakeDummyUser(*message.As<Network::MessageCreateDummyUser>());
      return true;
    case Command::SaveUseAgreement:
      TakeSavedAgreement();
      return true;
    case Command::AddUserFootballer: {
      const auto reply = message.As<Network::MessageAddUserFootballer>();
      m_startGameData->mOwnedFootballers = reply->mOwnedFootballers;
      GameStateManager::UpdateTeamData(m_startGameData->mTeamDataList = reply->mTeamDataList);
      // Both lists must be replaced first, as FillBench reads them. With false it may not ask for
      // footballers again: if the reserves are still too few it ends in the fatal error, not in an
      // endless round of requests.
      FillBench(false);
      return true;
    }
    case Command::SaveUserTeam:
      // The next deck is read from the server's list, not the one that was sent. With three decks,
      // the reply for deck 1 moves m_nowDeckCount to 2, whose deck is at index 1; at 4 FillBench
      // goes on to the assets.
      m_startGameData->mTeamDataList = message.As<Network::MessageSaveUserTeam>()->mUserTeams;
      GameStateManager::UpdateTeamData(m_startGameData->mTeamDataList);
      NextDeck();
      return true;
    default:
      return false;
  }
}

// Failures that have an answer of their own return true and leave the session alone. The others
// fall through to the end, where the title is put back, the session is ended and false is
// returned.
bool TitleScene::TakeFailure(Network::Message& message) {
  const StatusCode status = message.mStatusCode;
  if (const auto login = message.As<Network::MessageLogin>()) {
    if (status == StatusCode::OWNER_NOT_FOUND || status == StatusCode::USER_NOT_FOUND) {
      m_refundAmount = login->mRefundAmount;
      m_refundState = login->mRefundState;
      m_refundUuidHash = login->mRefundUuidHash;
      // A fresh object drops whatever an earlier club left, and gives TakeDummyUser something to
      // write the new user into.
      m_startGameData = std::make_shared<StartGameInfo>();
      m_startAfterState = StartAfterState::OWNER_NOT_FOUND;
      return true;
    }
    // The chain stays where it is, which keeps the title locked.
    if (status == StatusCode::LOGIN_BLACKLIST) {
      TitleDialogs::Tell(TextDataManager::Change("MSG_COMMON_D_BAN"));
      return true;
    }
  }
  if (message.mCommand == Command::CreateDummyUser && status == StatusCode::PUBLISHER_NOT_MATCH) {
    // The message leads back to the title through its own callback, so the general return below is
    // not needed.
    ShowFatalError(static_cast<int>(status));
    return true;
  }
  ReturnToTitleScreen();
  NetworkManager::mInstance()->EndSession();
  return false;
}

// NOTHING halts the chain while the message is open, and initTitleStatus runs as its callback. The
// code need not come from a reply: FillBench passes kBenchErrorCode, and the player then reads
// 26000 in the text.
void TitleScene::ShowFatalError(int code) {
  m_startAfterState = StartAfterState::NOTHING;
  TitleDialogs::TellError(Utility::StringFormat(TextDataManager::Change("MSG_ERROR_01"), code),
                          static_cast<StatusCode>(code), Bind(&TitleScene::initTitleStatus));
}

void TitleScene::TakeUrlRedirect(const Network::MessageGetURLRedirect& reply) {
  // The flag is set whichever flow asked, so the others can use the redirect too. m_state then
  // tells which flow was waiting, and only that one's sub-state moves on. The addresses are handed
  // over before that, as the flow's next request follows from the new sub-state.
  m_isGetUrlRedirect = true;
  NetworkManager::mInstance()->SetURLRedirect(reply.mApiUrl, reply.mAssetUrl, reply.mWebviewUrl, reply.mOtherUrl,
                                              reply.mEnv, reply.mChatURL);
  if (m_state == State::AFTER_START_BTN || m_state == State::MST_DOWNLOAD)
    m_startAfterState = StartAfterState::GET_APPLICATION_STATUS;
  if (m_state == State::AFTER_NEWS_BTN) m_newsAfterState = NewsAfterState::GET_MASTER_VERSIONS;
  if (m_state == State::AFTER_DEVICE_CHANGE_BTN) m_deviceAfterState = DeviceAfterState::GET_APPLICATION_STATUS;
  if (m_state == State::AFTER_DIVISION_CHANGE_BTN) m_divisionAfterState = DivisionAfterState::DIVISION_CHANGE;
}

void TitleScene::TakeApplicationStatus(const Network::MessageGetApplicationStatus& reply) {
  GameStateManager::mNewClientVersion = reply.mNewClientVersion;
  GameStateManager::mLowestClientVersion = reply.mLowestClientVersion;
  GameStateManager::mUpdateLocation = reply.mUpdateLocation;
  // Only a 1 turns this on; other values count as no.
  GameStateManager::mIsServerBasedTime = reply.mIsServerBasedTime == 1;
  GameStateManager::UpdateServerTime(Utility::ToDateText(reply.mServerTime));
  // Comes after UpdateServerTime, so that the check starts with this reply's time already set.
  NetworkManager::mInstance()->StartServerTimeCheck();
  if (m_state == State::AFTER_DEVICE_CHANGE_BTN) m_deviceAfterState = DeviceAfterState::DEVICE_CHANGE;
  // After a tap on Start the chain logs in next, whereas MST_DOWNLOAD goes straight to the master
  // packs.
  if (m_state == State::AFTER_START_BTN) m_startAfterState = StartAfterState::LOGIN;
  if (m_state == State::MST_DOWNLOAD) m_startAfterState = StartAfterState::GET_MASTER_PACKS;
}

void TitleScene::TakeMasterVersions(Network::Message& message) {
  // The news flow asked for the version of a single table. Its reply ends here, since storing it
  // would replace the start's list with a list of that one table and mark the versions as
  // received.
  if (m_newsAfterState == NewsAfterState::WAIT_GET_MASTER_VERSIONS) {
    m_newsAfterState = NewsAfterState::WEBVIEW;
    return;
  }
  mVersionsList = message.As<Network::MessageGetMasterVersions>()->mVersionsList;
  m_hasMasterVersion = true;
  // Both commands give a version list, but only GetMasterPacks brings the sizes and pack
  // addresses. After a plain version reply these keep their earlier values.
  if (const auto packs = message.As<Network::MessageGetMasterPacks>()) {
    mMasterVersionSizes = packs->mVersionsDlSizes;
    mMasterPackUrlList = packs->mPackDlUrlList;
    mMasterPackSizeList = packs->mPacksDlSizeList;
    mAssetbundleSize = packs->mAssetbundleDlSize;
  }
}

// Takes the version check that goes before the choice of nationality. If either table is out of
// date the new list is kept and m_isSetupRegions asks for the set-up; otherwise the choice opens
// at once.
bool TitleScene::callbackMessageMasterBefore_Nationality(Network::Message& message) {
  if (!message.mIsSuccess) return TakeFailure(message);
  const auto reply = message.As<Network::MessageGetMasterVersions>();
  const auto is_stale = [&](const DataBase::IManagerBase& table) {
    const auto offered = reply->GetVersionData(table.DatabaseName());
    // A table that the reply does not name counts as up to date. The test is for a difference, not
    // for a higher number: with 7 held, an offered 6 is stale just as 8 is.
    return offered && offered->version != table.MasterVersion();
  };
  if (is_stale(*RegionDataManager::Instance()) || is_stale(*NationalityDataManager::Instance())) {
    mVersionsList = reply->mVersionsList;
    // Pack addresses from an earlier reply do not belong to the new version list.
    mMasterPackUrlList.clear();
    m_isSetupRegions = true;
  } else {
    OpenNationality();
  }
  return true;
}

// A log-in is taken in stages: a warning if there is one, then the matches left, then TakeLogin.
// Where a message is shown, its callback starts the next stage. The reply travels as a shared
// pointer because those callbacks can run after callbackMessage has returned.
void TitleScene::WarnAndTakeLogin(const std::shared_ptr<Network::MessageLogin>& reply) {
  static constexpr std::pair<const char*, const char*> kWarnings[] = {
      {"BLACKLIST_LIMIT_LEVEL_WARNING", "MSG_COMMON_D_WARNING_LEVEL_1"},
      {"BLACKLIST_LIMIT_LEVEL_RECIDIVIST", "MSG_COMMON_D_WARNING_LEVEL_2"},
      {"BLACKLIST_LIMIT_LEVEL_FELON", "MSG_COMMON_D_WARNING_LEVEL_3"}};
  for (const auto& [level, key] : kWarnings) {
    // The first level that matches returns, so at most one warning is shown. A reply with no
    // level, or with one not in the list, goes straight on.
    if (reply->mLimitLevel && reply->mLimitLevel == GameConstantDataManager::Get(level)->intValue)
      return TitleDialogs::Tell(TextDataManager::Change(key),
                                Bind([this, reply] { TellLeftMatchesAndTakeLogin(reply); }));
  }
  TellLeftMatchesAndTakeLogin(reply);
}

// The server names a settled match in one log-in's reply only: what it says is kept on the device until its message
// has been in sight, so that a game closed while the message came in tells it at the next log-in, once.
void TitleScene::TellLeftMatchesAndTakeLogin(const std::shared_ptr<Network::MessageLogin>& reply) {
  // A reference into the save data: texts still untold from earlier log-ins stand first, and this
  // reply's are added behind them.
  std::vector<KeptText>& kept = SaveDataManager::Data()->m_Untold.left_match_texts;
  for (const LeftMatch& left : reply->mLeftMatches) kept.push_back(LeftMatchText(left));
  if (!reply->mLeftMatches.empty()) SaveDataManager::Save();
  // The messages are read from a copy, since the saved list shrinks as they are seen. With A and B
  // kept, removing A moves B to index 0 while the next index is 1, so B would be passed over.
  TellLeftMatches(reply, std::make_shared<const std::vector<KeptText>>(kept), 0);
}

void TitleScene::TellLeftMatches(const std::shared_ptr<Network::MessageLogin>& reply,
                                 const std::shared_ptr<const std::vector<KeptText>>& texts, size_t next) {
  // Reached after the last text, and at once when there are none, so the log-in is taken in both
  // cases.
  if (next >= texts->size()) return TakeLogin(*reply);
  const KeptText& text = (*texts)[next];
  TitleDialogs::Tell(text.Text(), Bind([this, reply, texts, next] { TellLeftMatches(reply, texts, next + 1); }),
                     [text] {
                       const auto& save = SaveDataManager::Data();
                       if (!save) return;
                       std::vector<KeptText>& kept = save->m_Untold.left_match_texts;
                       // Looked up by value, because positions shift as texts are removed. Of two
                       // equal texts one goes and the other waits for its own message; a text
                       // already gone is no error.
                       if (const auto told = std::ranges::find(kept, text); told != kept.end()) kept.erase(told);
                       SaveDataManager::Save();
                     });
}

void TitleScene::TakeLogin(const Network::MessageLogin& reply) {
  m_isMaintenance = false;
  // A success without user data is not yet a finished log-in: the chain fetches the master packs,
  // and nothing more of the reply is taken.
  m_startAfterState = reply.mUserData ? StartAfterState::SUCCESS_LOGIN : StartAfterState::GET_MASTER_PACKS;
  if (!reply.mUserData) return;

  m_sessionId = reply.mSessionId;
  m_useAgreement = reply.mUseAgreement;
  // The old id is the language of the last log-in taken. It is brought level here, so this block
  // runs once for a change. The texts must be set up again before RefreshTitleTexts, which would
  // otherwise show the former language.
  if (SaveData& save = *SaveDataManager::Data(); save.m_LanguageID() != save.m_OldLanguageID()) {
    save.m_OldLanguageID(save.m_LanguageID());
    StartTask(TakeClubLanguage());
    TextDataManager::Instance()->LocalSetup();
    RefreshTitleTexts();
  }
  *m_startGameData = {.mUserData = reply.mUserData,
                      .mLoginBonusAll = reply.mLoginBonusAll,
                      .mUserBadges = reply.mUserBadges,
                      .mTeamDataList = reply.mTeamDataList,
                      .mOwnedFootballers = reply.mOwnedFootballers,
                      .mFormations = reply.mFormations,
                      .mEntryCups = reply.mEntryCups,
                      .mAdStatuses = reply.mAdStatuses};
  GameStateManager::mWebsocketJwt = reply.mJwt;
  m_refundAmount = reply.mRefundAmount;
  m_refundState = reply.mRefundState;
  m_refundUuidHash = reply.mRefundUuidHash;
}

void TitleScene::TakeDummyUser(const Network::MessageCreateDummyUser& reply) {
  // A success that brings no user cannot be worked with, so it is reported as a malformed reply.
  if (!reply.mUserData) return ShowFatalError(static_cast<int>(StatusCode::WRONG_JSON));
  m_sessionId = reply.mSessionId;
  m_startGameData->mUserData = reply.mUserData;
  GameStateManager::SetUserId(reply.mUserData->user_id);
  NetworkManager::mInstance()->StartSession(m_sessionId);
  SaveData& save = *SaveDataManager::Data();
  save.CreateUserInit();
  // With both ids equal, TakeLogin sees no change of language at this player's next log-in and
  // does not reload the texts.
  save.m_OldLanguageID(save.m_LanguageID());
  // Saved before the agreement opens, so that closing the game on that page does not lose the
  // set-up.
  SaveDataManager::Save();
  OpenAgreement(StartAfterState::AGREEMENT);
}

void TitleScene::TakeSavedAgreement() {
  // Taken over only now that the server has confirmed it; TakeFailure gets a refused save, and
  // m_useAgreement then stays as it was.
  m_useAgreement = RequiredAgreement();
  SaveDataManager::Save();
  // Signing in is tried only if it was asked for and has not been done already. Otherwise the
  // chain goes straight on to the master set-up.
  if (!m_isStartGameCenterLogin || ExternalAchievementManager::GetIsLogin()) {
    m_isStartGameCenterLogin = false;
    m_startAfterState = StartAfterState::SET_UP_MASTER_INIT;
    return;
  }
  // Set before SignIn, so that the wait is in place even if the answer comes at once. The callback
  // clears the request on success and failure alike, and leaves it to ProcessAuthenticate to act
  // on the result.
  m_startAfterState = StartAfterState::GAME_CENTER_LOGIN_WAIT;
  ExternalAchievementManager::SignIn(Bind([this](bool success) {
    m_isStartGameCenterLogin = false;
    ExternalAchievementManager::ProcessAuthenticate(success);
  }));
}

// Fills the same data as TakeLogin from a sign-up, whose reply names its lists differently; a new
// club starts with no cups entered and no ad statuses. The whole content is replaced while the
// object stays the same, so holders of the pointer see the new data.
void TitleScene::SetStartGameData(const Network::MessageSignUp& reply) {
  *m_startGameData = {.mUserData = reply.mUserData,
                      .mLoginBonusAll = reply.mLoginBonusAll,
                      .mUserBadges = reply.mUserBadges,
                      .mTeamDataList = reply.mUserTeams,
                      .mOwnedFootballers = reply.mUserFootballers,
                      .mFormations = reply.mUserFormations,
                      .mEntryCups = {},
                      .mAdStatuses = {}};
}

void TitleScene::UpdateStartGameData(const Network::MessageSaveUser& reply) {
  // A reply without user data keeps the user already held, as BeginBenchFill reads through
  // mUserData later in the chain.
  if (reply.mUserData) m_startGameData->mUserData = reply.mUserData;
}
