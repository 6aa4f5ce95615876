/*
 * Builds the requests that start, save, give up and replay matches, and reads their replies. A
 * constructor writes its parameters through shared Write helpers, so that the same data has the
 * same keys in different requests; CallbackNetworkContent later decides whether the reply is
 * handed to the class's Read. Most matches come in two forms: the plain one, and a server one that
 * derives from it, passes its own command to the shared constructor, sends a fuller lineup and
 * also reads the computed result. The readers chain their keys with &&, so the first key that
 * fails ends the reading and makes the message fail. The commits of career and raid matches
 * instead parse whole reply structures first and then move them into the message.
 */
#include "match/session/match_messages.h"

#include <algorithm>
#include <utility>

#include "api/command.h"
#include "api/json_helper.h"
#include "api/match_commit_records.h"
#include "core/game_state_manager.h"
#include "masterdata/tables/constant_tables.h"
#include "match/engine/match_simulation.h"
#include "modes/arena/arena_data_manager.h"
#include "platform/base/json_mapper.h"

namespace Network {
namespace {

// Key endings in the order WriteMembers counts them: indices 0 to 9 are the field players, 10 the
// keeper, 11 to 17 the bench. The entries must keep this order, since the index alone ties a
// footballer to a key.
constexpr const char* kMemberSlots[] = {"1",       "2",       "3",       "4",       "5",       "6",
                                        "7",       "8",       "9",       "10",      "_keeper", "_bench1",
                                        "_bench2", "_bench3", "_bench4", "_bench5", "_bench6", "_bench7"};

// The part that every career commit reads alike. The decks and footballers are the player's own, and the drop's mark
// of a new footballer is read where the reply has one.
template <class Message>
void TakeCommit(const Json& data, MatchCommitReply& reply, Message& message) {
  // Works on two message classes that share no commit base here, so both must have members with
  // exactly these names.
  message.mResultDropItems = JsonHelper::Shared(reply.result_drop_items);
  // The mark is looked up in the raw JSON and not in the parsed reply, and a reply without it
  // counts as not new. The null check comes first, as a commit may bring no drop.
  if (message.mResultDropItems && !JsonUtility::GetData(data["result_drop_items"], "is_new_footballer",
                                                        message.mResultDropItems->is_new_footballer))
    message.mResultDropItems->is_new_footballer = 0;
  message.mResultCampaignDropItems = JsonHelper::Shared(reply.result_campaign_drop_items);
  message.mUserTeams = JsonHelper::Shared(reply.user_teams);
  // The teams are marked as the user's own here, after parsing, so that later code can tell them
  // from an opponent's.
  for (const auto& team : message.mUserTeams) team->SetIsUser(true);
  message.mUserFootballers = JsonHelper::Shared(reply.user_footballers);
  // The owner is stamped from the logged-in user's id instead of being taken from the reply.
  for (const auto& footballer : message.mUserFootballers) footballer->user_id = GameStateManager::mUserId;
}

}  // namespace

// Collects what the simulation gathered for sending, so it belongs after the match has been
// played. m_GameResult has to be set, as both rating lists are read through it.
MatchStatistics MatchStatistics::Of(const MatchSimulation& match) {
  return {.userScore = match.m_sendParam_PlayerScore,
          .opponentScore = match.m_sendParam_OpponentScore,
          .userScorerFootballers = match.m_sendParam_PlayerScorerData,
          .opponentScorerFootballers = match.m_sendParam_OpposingScorerData,
          .userFormation = match.m_sendParam_PlayerFormation,
          .opponentFormation = match.m_sendParam_OpponentFormation,
          .userPossession = match.m_sendParam_PlayerPossessionCnt,
          .opponentPossession = match.m_sendParam_OpponentPossessionCnt,
          .userSkill = match.m_sendParam_PlayerSkillCnt,
          .opponentSkill = match.m_sendParam_OpponentSkillCnt,
          .userShoot = match.m_sendParam_PlayerShootCnt,
          .opponentShoot = match.m_sendParam_OpponentShootCnt,
          .userSetPlay = match.m_sendParam_PlayerSetPlayCnt,
          .opponentSetPlay = match.m_sendParam_OpponentSetPlayCnt,
          .userRatingFootballers = match.m_GameResult->userRatingList,
          .opponentRatingFootballers = match.m_GameResult->opposingRatingList};
}

// An empty set of versions becomes no value, which WriteMasterVersions sends differently from an
// empty object.
MasterVersions MasterVersionsOf(const MatchSimulation& match) {
  if (match.m_checkMasterVersions.empty()) return std::nullopt;
  return match.m_checkMasterVersions;
}

// Shared by the start and the save requests, so a key changed here changes in both kinds at once.
void MatchMessage::WriteStatistics(const MatchStatistics& s) {
  Param("user_score", s.userScore);
  Param("opponent_score", s.opponentScore);
  // Scorer lists that are absent are left out of the request, key included. An empty list that is
  // present is still sent.
  if (s.userScorerFootballers) Param("user_scorer_footballers", platform::ToJson(*s.userScorerFootballers));
  if (s.opponentScorerFootballers) Param("opponent_scorer_footballers", platform::ToJson(*s.opponentScorerFootballers));
  Param("user_formation", s.userFormation);
  Param("opponent_formation", s.opponentFormation);
  Param("user_possession", s.userPossession);
  Param("opponent_possession", s.opponentPossession);
  Param("user_skill", s.userSkill);
  Param("opponent_skill", s.opponentSkill);
  Param("user_shoot", s.userShoot);
  Param("opponent_shoot", s.opponentShoot);
  Param("user_set_play", s.userSetPlay);
  Param("opponent_set_play", s.opponentSetPlay);
  // Unlike the scorers, the rating keys are written without a test, so they are part of each
  // request that carries statistics.
  Param("user_rating_footballers", platform::ToJson(s.userRatingFootballers));
  Param("opponent_rating_footballers", platform::ToJson(s.opponentRatingFootballers));
}

// The key is sent in either case. With versions the value is an object from table name to version;
// without them it stays a default Json, so the two cases remain distinct for the receiver.
void MatchMessage::WriteMasterVersions(const MasterVersions& versions) {
  Json map = Json();
  if (versions) {
    map = Json::Object();
    for (const auto& [name, version] : *versions) map[name] = version;
  }
  Param("check_master_versions", map);
}

// Writes one key per filled place, made of the prefix and the place's ending. No lineup means no
// keys at all.
void MatchMessage::WriteMembers(const std::optional<MatchRequestData>& lineup, std::string_view prefix) {
  if (!lineup) return;
  // An empty place is skipped instead of being sent as 0, so the receiver sees a missing key.
  const auto write = [&](int index, const std::optional<int>& id) {
    if (id) Param(std::string(prefix) + kMemberSlots[index], *id);
  };
  // Slot 0 is sent under the ending "1" and slot 9 under "10", since the keys count from one.
  for (int slot = 0; slot < 10; ++slot) write(slot, lineup->m_FieldPlayerID[slot]);
  write(10, lineup->m_GoalKeeperID);
  // The bench follows the keeper in the table: slot 0 maps to index 11, "_bench1", and slot 6 to
  // index 17, "_bench7".
  for (int slot = 0; slot < 7; ++slot) write(11 + slot, lineup->m_SubPlayerID[slot]);
}

// For requests in which the formation has to travel with the footballers; the plain career and cup
// requests send the members alone.
void MatchMessage::WriteFormationAndMembers(const std::optional<MatchRequestData>& lineup) {
  if (!lineup) return;
  Param("formation_id", lineup->m_FormationID);
  WriteMembers(lineup);
}

// The form used when the server computes the match: formation and members, plus the captain and
// the set-piece takers.
void MatchMessage::WriteFullLineup(const std::optional<MatchRequestData>& lineup) {
  // The called helper checks for a missing lineup itself, but the role lines below dereference it,
  // so the check is needed here as well.
  if (!lineup) return;
  WriteFormationAndMembers(lineup);
  Param("captain", lineup->m_RoleCaptain);
  Param("short_fk", lineup->m_RoleKicker_FK_Short);
  Param("long_fk", lineup->m_RoleKicker_FK_Long);
  Param("left_ck", lineup->m_RoleKicker_CK_Left);
  Param("right_ck", lineup->m_RoleKicker_CK_Right);
  Param("pk", lineup->m_Rolekicker_PK);
}

// Sends two lineups in one request. The first goes under keys such as "owned_footballer_id1" and
// "owned_footballer_id_keeper", which keeps it apart from the cup lineup written after it under
// the usual keys. Either may be absent without affecting the other.
void MatchMessage::WriteCupServerLineup(const std::optional<MatchRequestData>& lineup,
                                        const std::optional<MatchRequestData>& cup_lineup) {
  WriteMembers(lineup, "owned_footballer_id");
  WriteFullLineup(cup_lineup);
}

// A flag other than 1 writes none of the three keys, so an ordinary save looks the same as one
// made before surrendering was considered. With flag 1 and scores 0 and 3, all three are sent.
void MatchMessage::WriteSurrender(int flag, int user_score, int opponent_score) {
  if (flag != 1) return;
  Param("surrender_flag", 1);
  Param("surrender_user_score", user_score);
  Param("surrender_opponent_score", opponent_score);
}

// Decides which replies get parsed. A success goes to Read, and so does a failure whose status the
// message has listed in m_mappedFailures, since such a reply carries details for the screen. Other
// failures return at once and leave the message's fields untouched.
bool MatchMessage::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  if (!success && std::ranges::count(m_mappedFailures, statusCode) == 0) return false;
  // Read stands first on purpose: with success tested first, a mapped failure would skip the
  // parsing. The result is still false for it, so the caller sees a failure but finds the fields
  // filled.
  return Read(data) && success;
}

// A failed read of the key is an error, while a drop that comes out null is a valid reply without
// a drop.
bool MatchMessage::GetDropItems(const Json& data, std::shared_ptr<GetItem>& drop, bool with_new_flag) {
  if (!GetData(data, "result_drop_items", drop)) return false;
  if (!with_new_flag || !drop) return true;
  // The mark is optional in the reply, so its absence gives 0 and does not fail the message.
  if (!GetData(data["result_drop_items"], "is_new_footballer", drop->is_new_footballer)) drop->is_new_footballer = 0;
  return true;
}

// The one place that names the key of a result computed on the server. The server variants add
// this call to their Read.
bool MatchMessage::GetGameResult(const Json& data, std::shared_ptr<GameResultData>& result) {
  return GetData(data, "match_result_data", result);
}

// Starts.

MessageStartCareerMatch::MessageStartCareerMatch(Callback callback, std::string transactionKey, int leagueId,
                                                 std::optional<int> mainDeckNum, const MatchStatistics& statistics,
                                                 const MasterVersions& checkMasterVersions,
                                                 const std::optional<MatchRequestData>& matchRequest)
    : MessageStartCareerMatch(Command::StartCareerMatch, std::move(callback), std::move(transactionKey), leagueId,
                              mainDeckNum, statistics, checkMasterVersions, matchRequest, false) {}

// Does the work for both the plain and the server form. The command and the lineup format must be
// chosen together, which is why the public constructors fix both and callers cannot mix them.
MessageStartCareerMatch::MessageStartCareerMatch(Command command, Callback callback, std::string transactionKey,
                                                 int leagueId, std::optional<int> mainDeckNum,
                                                 const MatchStatistics& statistics,
                                                 const MasterVersions& checkMasterVersions,
                                                 const std::optional<MatchRequestData>& matchRequest, bool full_lineup)
    : MatchMessage(command, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("league_id", leagueId);
  Param("main_deck_num", mainDeckNum);
  WriteStatistics(statistics);
  WriteMasterVersions(checkMasterVersions);
  // The plain form sends just the footballers; the server form needs the formation and the roles
  // as well.
  full_lineup ? WriteFullLineup(matchRequest) : WriteMembers(matchRequest);
}

MessageStartCareerRaidMatch::MessageStartCareerRaidMatch(Callback callback, std::string transactionKey,
                                                         int careerRaidId, std::optional<int> mainDeckNum,
                                                         const MatchStatistics& statistics,
                                                         const MasterVersions& checkMasterVersions,
                                                         const std::optional<MatchRequestData>& matchRequest)
    : MessageStartCareerRaidMatch(Command::StartCareerRaidMatch, std::move(callback), std::move(transactionKey),
                                  careerRaidId, mainDeckNum, statistics, checkMasterVersions, matchRequest, false) {}

// Follows the career start, but the match is identified by the raid id in place of a league id.
MessageStartCareerRaidMatch::MessageStartCareerRaidMatch(Command command, Callback callback, std::string transactionKey,
                                                         int careerRaidId, std::optional<int> mainDeckNum,
                                                         const MatchStatistics& statistics,
                                                         const MasterVersions& checkMasterVersions,
                                                         const std::optional<MatchRequestData>& matchRequest,
                                                         bool full_lineup)
    : MatchMessage(command, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("career_raid_id", careerRaidId);
  Param("main_deck_num", mainDeckNum);
  WriteStatistics(statistics);
  WriteMasterVersions(checkMasterVersions);
  full_lineup ? WriteFullLineup(matchRequest) : WriteMembers(matchRequest);
}

// All three experience awards are required, whatever the outcome will be, because the match has
// not yet been decided when the start is answered.
bool MessageStartCareerRaidMatch::Read(const Json& data) {
  return GetData(data, "award_win_footballer_exp", mAwardWinFootballerExp) &&
         GetData(data, "award_lose_footballer_exp", mAwardLoseFootballerExp) &&
         GetData(data, "award_draw_footballer_exp", mAwardDrawFootballerExp);
}

// Passes a null pointer for the cup lineup, which selects the plain form in the shared
// constructor.
MessageStartCupMatch::MessageStartCupMatch(Callback callback, int cupType, std::optional<int> targetScheduleValue,
                                           std::optional<int> targetPhaseId, std::string transactionKey,
                                           const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
                                           const std::optional<MatchRequestData>& matchRequest,
                                           std::optional<std::vector<int>> useFriendIds)
    : MessageStartCupMatch(Command::StartCupMatch, std::move(callback), cupType, targetScheduleValue, targetPhaseId,
                           std::move(transactionKey), statistics, checkMasterVersions, matchRequest, nullptr,
                           std::move(useFriendIds)) {}

// The cup lineup is a pointer to an optional, giving three cases: null for the plain form, a
// pointer to an empty optional for the server form without a cup lineup, and one with a value for
// the full server form.
MessageStartCupMatch::MessageStartCupMatch(Command command, Callback callback, int cupType,
                                           std::optional<int> targetScheduleValue, std::optional<int> targetPhaseId,
                                           std::string transactionKey, const MatchStatistics& statistics,
                                           const MasterVersions& checkMasterVersions,
                                           const std::optional<MatchRequestData>& matchRequest,
                                           const std::optional<MatchRequestData>* cupMatchRequest,
                                           std::optional<std::vector<int>> useFriendIds)
    : MatchMessage(command, std::move(callback)) {
  // Listing this status lets Read run on a violation, so that mRegulationCheck can tell the screen
  // what broke the rules.
  m_mappedFailures = {StatusCode::CUP_REGULATION_VIOLATION};
  Param("cup_type", cupType);
  Param("target_schedule_value", targetScheduleValue);
  Param("target_phase_id", targetPhaseId);
  Param("transaction_key", transactionKey);
  WriteStatistics(statistics);
  WriteMasterVersions(checkMasterVersions);
  // The pointer itself is tested, not the optional behind it. An empty cup lineup therefore still
  // sends the user's own footballers under the owned keys.
  cupMatchRequest ? WriteCupServerLineup(matchRequest, *cupMatchRequest) : WriteMembers(matchRequest);
  Param("use_friend_ids", useFriendIds);
}

bool MessageStartCupMatch::Read(const Json& data) { return GetListData(data, "regulation_check", mRegulationCheck); }

// This form names the stored deck by type and number besides sending the lineup. The server form
// has different parameters, so the two constructors do not share a body as the cup ones do.
MessageStartGuildCupMatch::MessageStartGuildCupMatch(Callback callback, int nowPlayDay, std::string transactionKey,
                                                     const MatchStatistics& statistics,
                                                     const MasterVersions& checkMasterVersions,
                                                     const std::optional<MatchRequestData>& matchRequest,
                                                     std::optional<std::vector<int>> useFriendIds, int deckNum)
    : MatchMessage(Command::StartGuildCupMatch, std::move(callback)) {
  Param("now_play_day", nowPlayDay);
  Param("transaction_key", transactionKey);
  WriteStatistics(statistics);
  WriteMasterVersions(checkMasterVersions);
  // The type is looked up in the constants table when the request is built, so the master data
  // must be loaded and contain this entry by then.
  Param("deck_type", GameConstantDataManager::Get("DECK_TYPE_GUILD_CUP")->intValue);
  WriteFormationAndMembers(matchRequest);
  Param("use_friend_ids", useFriendIds);
  Param("deck_num", deckNum);
}

// Used by the server variant: the whole lineup with its roles is sent, and the deck's type and
// number are left out.
MessageStartGuildCupMatch::MessageStartGuildCupMatch(Command command, Callback callback, int nowPlayDay,
                                                     std::string transactionKey, const MatchStatistics& statistics,
                                                     const MasterVersions& checkMasterVersions,
                                                     const std::optional<MatchRequestData>& matchRequest,
                                                     std::optional<std::vector<int>> useFriendIds)
    : MatchMessage(command, std::move(callback)) {
  Param("now_play_day", nowPlayDay);
  Param("transaction_key", transactionKey);
  WriteStatistics(statistics);
  WriteMasterVersions(checkMasterVersions);
  WriteFullLineup(matchRequest);
  Param("use_friend_ids", useFriendIds);
}

// No statistics, versions or transaction key go out with a friend match; the request holds the
// opponent and the lineup.
MessageStartFriendMatch::MessageStartFriendMatch(Callback callback, int opponentId,
                                                 const std::optional<MatchRequestData>& matchRequest)
    : MatchMessage(Command::StartFriendMatch, std::move(callback)) {
  Param("opponent_id", opponentId);
  WriteFormationAndMembers(matchRequest);
}

// Differs from the public constructor in the command and in adding the captain and the kickers.
MessageStartFriendMatch::MessageStartFriendMatch(Command command, Callback callback, int opponentId,
                                                 const std::optional<MatchRequestData>& matchRequest)
    : MatchMessage(command, std::move(callback)) {
  Param("opponent_id", opponentId);
  WriteFullLineup(matchRequest);
}

// A friend match gets its transaction key from this reply, whereas the career and cup starts send
// one they were given. The save request takes a key again.
bool MessageStartFriendMatch::Read(const Json& data) { return GetData(data, "transaction_key", mTransactionKey); }

// Takes an error callback besides the usual one and keeps the league type in the object, so it can
// still be read once the request is under way.
MessageStartArenaMatch::MessageStartArenaMatch(
    Callback callback, CallbackErrorDialog errorCallback, int leagueType, int targetScheduleValue, int arenaClassId,
    int deckNum, const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
    const std::optional<MatchRequestData>& matchRequest, int64_t roleCaptainNum, int64_t roleKickerFkShortNum,
    int64_t roleKickerFkLongNum, int64_t roleKickerCkLeftNum, int64_t roleKickerCkRightNum, int64_t roleKickerPkNum)
    : MatchMessage(Command::StartArenaLeagueMatch, std::move(callback), std::move(errorCallback)),
      m_leagueType(leagueType) {
  m_mappedFailures = {StatusCode::CUP_REGULATION_VIOLATION};
  Param("league_type", leagueType);
  Param("target_schedule_value", targetScheduleValue);
  Param("arena_class_id", arenaClassId);
  Param("deck_num", deckNum);
  WriteStatistics(statistics);
  WriteMasterVersions(checkMasterVersions);
  WriteMembers(matchRequest);
  // The roles are sent under keys of their own and come as separate 64-bit arguments, not from the
  // lineup. WriteFullLineup would use the other key names, so it cannot replace these lines.
  Param("role_captain_num", roleCaptainNum);
  Param("role_kicker_fk_short_num", roleKickerFkShortNum);
  Param("role_kicker_fk_long_num", roleKickerFkLongNum);
  Param("role_kicker_ck_left_num", roleKickerCkLeftNum);
  Param("role_kicker_ck_right_num", roleKickerCkRightNum);
  Param("role_kicker_pk_num", roleKickerPkNum);
}

// The key and the field effect are read ahead of the regulation list, so the list is filled only
// when both of those were read.
bool MessageStartArenaMatch::Read(const Json& data) {
  return GetData(data, "transaction_key", m_TransactionKey) && GetData(data, "field_effect_id", m_FieldEffectId) &&
         GetListData(data, "regulation_check", mRegulationCheck);
}

// Saves.

MessageSaveDummyCareerMatch::MessageSaveDummyCareerMatch(Callback callback, std::string transactionKey, int leagueId,
                                                         int opponentType, int opponentId,
                                                         const MatchStatistics& statistics,
                                                         const std::optional<std::vector<Experience>>& experiences,
                                                         const MasterVersions& checkMasterVersions,
                                                         const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveDummyCareerMatch(Command::SaveDummyCareerMatch, std::move(callback), std::move(transactionKey),
                                  leagueId, opponentType, opponentId, statistics, experiences, checkMasterVersions,
                                  matchRequest, false) {}

// Shared by the plain and the server form, with full_lineup choosing the lineup format as in the
// start messages.
MessageSaveDummyCareerMatch::MessageSaveDummyCareerMatch(
    Command command, Callback callback, std::string transactionKey, int leagueId, int opponentType, int opponentId,
    const MatchStatistics& statistics, const std::optional<std::vector<Experience>>& experiences,
    const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest, bool full_lineup)
    : MatchMessage(command, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("opponent_type", opponentType);
  Param("opponent_id", opponentId);
  Param("league_id", leagueId);
  WriteStatistics(statistics);
  // Experience is left out of the request when there is none to report, while an empty list that
  // is present is sent as such.
  if (experiences) Param("experiences", platform::ToJson(*experiences));
  WriteMasterVersions(checkMasterVersions);
  full_lineup ? WriteFullLineup(matchRequest) : WriteMembers(matchRequest);
}

// The item stacks are stored before the footballers are read, so a reply that fails on the
// footballers has already changed mUserItemStacks. The fields are to be used only when the message
// succeeded.
bool MessageSaveDummyCareerMatch::Read(const Json& data) {
  return GetListData(data, "user_item_stacks", mUserItemStacks) && GetOwnFootballers(data, mUserFootballers);
}

MessageSaveDummyRaidMatch::MessageSaveDummyRaidMatch(Callback callback, std::string transactionKey, int careerRaidId,
                                                     const MatchStatistics& statistics,
                                                     const std::optional<std::vector<Experience>>& experiences,
                                                     const MasterVersions& checkMasterVersions,
                                                     const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveDummyRaidMatch(Command::SaveDummyRaidMatch, std::move(callback), std::move(transactionKey),
                                careerRaidId, statistics, experiences, checkMasterVersions, matchRequest, false) {}

// The raid counterpart of the career save above: it has no opponent type or id, and the raid id
// takes the league's place.
MessageSaveDummyRaidMatch::MessageSaveDummyRaidMatch(Command command, Callback callback, std::string transactionKey,
                                                     int careerRaidId, const MatchStatistics& statistics,
                                                     const std::optional<std::vector<Experience>>& experiences,
                                                     const MasterVersions& checkMasterVersions,
                                                     const std::optional<MatchRequestData>& matchRequest,
                                                     bool full_lineup)
    : MatchMessage(command, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("career_raid_id", careerRaidId);
  WriteStatistics(statistics);
  if (experiences) Param("experiences", platform::ToJson(*experiences));
  WriteMasterVersions(checkMasterVersions);
  full_lineup ? WriteFullLineup(matchRequest) : WriteMembers(matchRequest);
}

bool MessageSaveDummyRaidMatch::Read(const Json& data) {
  return GetListData(data, "user_item_stacks", mUserItemStacks) && GetOwnFootballers(data, mUserFootballers);
}

// Sends no statistics: the transaction key and the league identify the match, and scores are added
// just for a surrender.
MessageSaveCareerMatch::MessageSaveCareerMatch(Callback callback, std::string transactionKey, int leagueId,
                                               int surrenderFlag, int surrenderUserScore, int surrenderOpponentScore)
    : MatchMessage(Command::SaveCareerMatch, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("league_id", leagueId);
  // With the flag at 0 the two scores are ignored, so callers may pass anything for them.
  WriteSurrender(surrenderFlag, surrenderUserScore, surrenderOpponentScore);
}

// The three parts are parsed from the same flat object into local structures before a member is
// assigned. A reply that fails in one of them therefore leaves both the message and the global
// formation data as they were.
bool MessageSaveCareerMatch::Read(const Json& data) {
  LeagueMatchCommitReply reply;
  if (!JsonHelper::FromJson(data, reply.commit) || !JsonHelper::FromJson(data, reply.standing) ||
      !JsonHelper::FromJson(data, reply.result))
    return false;
  TakeCommit(data, reply.commit, *this);
  mUserCareerLeagueResult = JsonHelper::Shared(reply.standing.user_career_league_result);
  mLeagueRankings = JsonHelper::Shared(reply.standing.league_rankings);
  mNextMatchUser = JsonHelper::Shared(reply.standing.next_match_user);
  mResultLeagueAwards = JsonHelper::Shared(reply.result.result_league_awards);
  mResultAreaAwards = JsonHelper::Shared(reply.result.result_area_awards);
  mAppearRaid = JsonHelper::Shared(reply.result.appear_raid);
  mFormationIds = reply.result.formation_ids;
  // A side effect beyond the message: the user's formations in the game state are updated as soon
  // as the reply is read. It runs when the reply brings formation ids, and after the last parse
  // that could fail.
  if (mFormationIds) GameStateManager::mFomationData.UpdateData(*mFormationIds);
  return true;
}

// The form without a surrender: flag 0 makes WriteSurrender write nothing, so the two scores
// passed here do not reach the request.
MessageSaveCareerRaidMatch::MessageSaveCareerRaidMatch(Callback callback, std::string transactionKey, int careerRaidId)
    : MessageSaveCareerRaidMatch(std::move(callback), std::move(transactionKey), careerRaidId, 0, 0, 0) {}

// Sends the raid id in place of the league; otherwise it is built like the career commit,
// including the optional surrender.
MessageSaveCareerRaidMatch::MessageSaveCareerRaidMatch(Callback callback, std::string transactionKey, int careerRaidId,
                                                       int surrenderFlag, int surrenderUserScore,
                                                       int surrenderOpponentScore)
    : MatchMessage(Command::SaveCareerRaidMatch, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("career_raid_id", careerRaidId);
  WriteSurrender(surrenderFlag, surrenderUserScore, surrenderOpponentScore);
}

// Parses before assigning, as the career commit does. Where that one brings standings, this one
// brings the current areas, the newly listed ones and the raid awards, and it does not touch the
// formation data.
bool MessageSaveCareerRaidMatch::Read(const Json& data) {
  RaidMatchCommitReply reply;
  if (!JsonHelper::FromJson(data, reply.commit) || !JsonHelper::FromJson(data, reply.areas) ||
      !JsonHelper::FromJson(data, reply.result))
    return false;
  TakeCommit(data, reply.commit, *this);
  mCurrentNormalAreaId = reply.areas.current_normal_area_id;
  mCurrentEventAreaId = reply.areas.current_event_area_id;
  mOpenNormalAreas = JsonHelper::Shared(reply.areas.open_normal_areas);
  mOpenEventAreas = JsonHelper::Shared(reply.areas.open_event_areas);
  mResultRaidAwards = JsonHelper::Shared(reply.result.result_raid_awards);
  return true;
}

// The null pointer at the end selects the plain lineup, just as in the cup start.
MessageSaveCupMatch::MessageSaveCupMatch(Callback callback, std::string transactionKey, int cupType,
                                         std::optional<int> targetScheduleValue, std::optional<int> targetPhaseId,
                                         const MatchStatistics& statistics,
                                         const std::optional<std::vector<RentedHelper>>& helpers,
                                         const std::optional<std::vector<Experience>>& experiences,
                                         const MasterVersions& checkMasterVersions,
                                         const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveCupMatch(Command::SaveCupMatch, std::move(callback), std::move(transactionKey), cupType,
                          targetScheduleValue, targetPhaseId, statistics, helpers, experiences, checkMasterVersions,
                          matchRequest, nullptr) {}

// The lineup rule is the same as for the start message, so a cup match is started and saved with
// the same member keys.
MessageSaveCupMatch::MessageSaveCupMatch(Command command, Callback callback, std::string transactionKey, int cupType,
                                         std::optional<int> targetScheduleValue, std::optional<int> targetPhaseId,
                                         const MatchStatistics& statistics,
                                         const std::optional<std::vector<RentedHelper>>& helpers,
                                         const std::optional<std::vector<Experience>>& experiences,
                                         const MasterVersions& checkMasterVersions,
                                         const std::optional<MatchRequestData>& matchRequest,
                                         const std::optional<MatchRequestData>* cupMatchRequest)
    : MatchMessage(command, std::move(callback)) {
  // A violation can also be reported when saving. Mapping it lets Read run, while the callback
  // still returns false.
  m_mappedFailures = {StatusCode::CUP_REGULATION_VIOLATION};
  Param("transaction_key", transactionKey);
  Param("cup_type", cupType);
  Param("target_schedule_value", targetScheduleValue);
  Param("target_phase_id", targetPhaseId);
  WriteStatistics(statistics);
  // Absent helpers and absent experience each drop their key from the request, independently of
  // each other.
  if (helpers) Param("helpers", platform::ToJson(*helpers));
  if (experiences) Param("experiences", platform::ToJson(*experiences));
  WriteMasterVersions(checkMasterVersions);
  cupMatchRequest ? WriteCupServerLineup(matchRequest, *cupMatchRequest) : WriteMembers(matchRequest);
}

// The regulation list is the last key read, so it is filled only when the footballers, campaign
// items, cup result and drop were all read before it.
bool MessageSaveCupMatch::Read(const Json& data) {
  return GetOwnFootballers(data, mUserFootballers) && GetListData(data, "get_campaign_items", mGetCampaignItems) &&
         GetData(data, "current_cup_result", mCurrentCupResult) && GetDropItems(data, mResultDropItems, false) &&
         GetListData(data, "regulation_check", mRegulationCheck);
}

MessageSaveGuildCupMatch::MessageSaveGuildCupMatch(Callback callback, std::string transactionKey, int nowPlayDay,
                                                   const MatchStatistics& statistics,
                                                   const std::optional<std::vector<RentedHelper>>& helpers,
                                                   const std::optional<std::vector<Experience>>& experiences,
                                                   const MasterVersions& checkMasterVersions,
                                                   const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveGuildCupMatch(Command::SaveGuildCupMatch, std::move(callback), std::move(transactionKey), nowPlayDay,
                               statistics, helpers, experiences, checkMasterVersions, matchRequest, false) {}

// Shared by both forms of the guild cup save; the day takes the place of the cup type, schedule
// and phase.
MessageSaveGuildCupMatch::MessageSaveGuildCupMatch(
    Command command, Callback callback, std::string transactionKey, int nowPlayDay, const MatchStatistics& statistics,
    const std::optional<std::vector<RentedHelper>>& helpers, const std::optional<std::vector<Experience>>& experiences,
    const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest, bool full_lineup)
    : MatchMessage(command, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("now_play_day", nowPlayDay);
  WriteStatistics(statistics);
  if (helpers) Param("helpers", platform::ToJson(*helpers));
  if (experiences) Param("experiences", platform::ToJson(*experiences));
  WriteMasterVersions(checkMasterVersions);
  // Even the plain form sends the formation here, unlike the career and cup saves, and the server
  // form adds the roles.
  full_lineup ? WriteFullLineup(matchRequest) : WriteFormationAndMembers(matchRequest);
}

// Checks separately that the weekly awards key exists, because null is a legal value for it but a
// missing key is not.
bool MessageSaveGuildCupMatch::Read(const Json& data) {
  if (!GetOwnFootballers(data, mUserFootballers) || !GetListData(data, "get_items", mGetItems) ||
      !IsKeyData(data, "week_total_point_awards"))
    return false;
  // Null means no weekly award was given: the member is left unset and reading goes on with the
  // points.
  if (!data["week_total_point_awards"].IsNull()) {
    // Read into a local list first, so that mWeekTotalPointAwards is set only from a list that was
    // read whole. Its presence can then stand for an award having been sent.
    std::vector<std::shared_ptr<WeekTotalPointAward>> awards;
    if (!GetListData(data, "week_total_point_awards", awards)) return false;
    mWeekTotalPointAwards = std::move(awards);
  }
  // These come after the awards, so a fault in the awards list also keeps the points and both cup
  // results from being read.
  return GetData(data, "result_get_point", mResultGetPoint) &&
         GetData(data, "current_user_guild_cup_result", mUserGuildCupResult) &&
         GetData(data, "current_guild_cup_result", mGuildCupResult);
}

MessageSaveFriendMatch::MessageSaveFriendMatch(Callback callback, std::string transactionKey, int opponentId,
                                               const MatchStatistics& statistics,
                                               const std::optional<std::vector<Experience>>& experiences,
                                               const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveFriendMatch(Command::SaveFriendMatch, std::move(callback), std::move(transactionKey), opponentId,
                             statistics, experiences, matchRequest, false) {}

// A friend match takes no master versions, so this is the one dummy-free save that sends
// statistics without them.
MessageSaveFriendMatch::MessageSaveFriendMatch(Command command, Callback callback, std::string transactionKey,
                                               int opponentId, const MatchStatistics& statistics,
                                               const std::optional<std::vector<Experience>>& experiences,
                                               const std::optional<MatchRequestData>& matchRequest, bool full_lineup)
    : MatchMessage(command, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("opponent_id", opponentId);
  WriteStatistics(statistics);
  if (experiences) Param("experiences", platform::ToJson(*experiences));
  full_lineup ? WriteFullLineup(matchRequest) : WriteFormationAndMembers(matchRequest);
}

// The reply brings the footballers and the drop, with no standings or regulation check to read.
bool MessageSaveFriendMatch::Read(const Json& data) {
  return GetOwnFootballers(data, mUserFootballers) && GetDropItems(data, mResultDropItems, false);
}

MessageSaveArenaMatch::MessageSaveArenaMatch(Callback callback, int leagueType, int targetScheduleValue,
                                             int arenaClassId, std::string transactionKey,
                                             const MatchStatistics& statistics,
                                             const MasterVersions& checkMasterVersions,
                                             const std::optional<MatchRequestData>& matchRequest)
    : MatchMessage(Command::SaveArenaLeagueMatch, std::move(callback)) {
  // Two failures are mapped: a broken regulation, and a ranking match whose time has run out. The
  // second is also handled in the callback below.
  m_mappedFailures = {StatusCode::CUP_REGULATION_VIOLATION, StatusCode::ARENA_RANKING_MATCH_EXPIRED};
  Param("transaction_key", transactionKey);
  Param("league_type", leagueType);
  Param("target_schedule_value", targetScheduleValue);
  Param("arena_class_id", arenaClassId);
  WriteStatistics(statistics);
  WriteMasterVersions(checkMasterVersions);
  WriteMembers(matchRequest);
}

// Extends the shared callback to record an expired ranking match in the arena's own state. The
// flag is set before the reply is read, so it holds even if the body then fails to parse.
bool MessageSaveArenaMatch::CallbackNetworkContent(bool success, const Json& data, StatusCode statusCode) {
  if (!success && statusCode == StatusCode::ARENA_RANKING_MATCH_EXPIRED)
    Arena::ArenaDataManager::Instance()->mIsFinishedCurrentRankingMatch = true;
  // The status is mapped as well, so the base still tries to read the body, but it returns false
  // because success is false.
  return MatchMessage::CallbackNetworkContent(success, data, statusCode);
}

// A reply must hold all of these keys; the regulation check is last, after the points, the streak,
// the awards and the teams.
bool MessageSaveArenaMatch::Read(const Json& data) {
  return GetOwnFootballers(data, mUserFootballers) && GetData(data, "league_type", mLeagueType) &&
         GetData(data, "get_point", mGetPoint) && GetData(data, "league_point", mLeaguePoint) &&
         GetData(data, "streak_count", mStreakCount) && GetListData(data, "result_awards", mResultAwards) &&
         GetUserTeams(data, mUserTeams) && GetListData(data, "regulation_check", mRegulationCheck);
}

// Computed on the server.

MessageStartCareerMatchServer::MessageStartCareerMatchServer(Callback callback, std::string transactionKey,
                                                             int leagueId, std::optional<int> mainDeckNum,
                                                             const MatchStatistics& statistics,
                                                             const MasterVersions& checkMasterVersions,
                                                             const std::optional<MatchRequestData>& matchRequest)
    : MessageStartCareerMatch(Command::StartCareerMatchServer, std::move(callback), std::move(transactionKey), leagueId,
                              mainDeckNum, statistics, checkMasterVersions, matchRequest, true) {}

// The reply of this start is reduced to the computed result, so there is no base reading to chain.
bool MessageStartCareerMatchServer::Read(const Json& data) { return GetGameResult(data, m_GameResultData); }

// True as the last argument goes with the server command: it makes the base send the formation and
// roles that the server's computation is given.
MessageStartCareerRaidMatchServer::MessageStartCareerRaidMatchServer(
    Callback callback, std::string transactionKey, int careerRaidId, std::optional<int> mainDeckNum,
    const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
    const std::optional<MatchRequestData>& matchRequest)
    : MessageStartCareerRaidMatch(Command::StartCareerRaidMatchServer, std::move(callback), std::move(transactionKey),
                                  careerRaidId, mainDeckNum, statistics, checkMasterVersions, matchRequest, true) {}

// The base keys come first, so a reply without the experience awards fails before the match result
// is looked at.
bool MessageStartCareerRaidMatchServer::Read(const Json& data) {
  return MessageStartCareerRaidMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

// Hands the base the address of the cup lineup. The base constructor reads it while building the
// request and keeps no pointer, so the argument need not outlive this call.
MessageStartCupMatchServer::MessageStartCupMatchServer(
    Callback callback, int cupType, std::optional<int> targetScheduleValue, std::optional<int> targetPhaseId,
    std::string transactionKey, const MatchStatistics& statistics, const MasterVersions& checkMasterVersions,
    const std::optional<MatchRequestData>& matchRequest, const std::optional<MatchRequestData>& cupMatchRequest,
    std::optional<std::vector<int>> useFriendIds)
    : MessageStartCupMatch(Command::StartCupMatchServer, std::move(callback), cupType, targetScheduleValue,
                           targetPhaseId, std::move(transactionKey), statistics, checkMasterVersions, matchRequest,
                           &cupMatchRequest, std::move(useFriendIds)) {}

// The regulation list is read ahead of the match result, so on a violation mRegulationCheck is
// filled even when the reply has no result, and the message then fails on the missing result.
bool MessageStartCupMatchServer::Read(const Json& data) {
  return MessageStartCupMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

// Takes no deck number, because the base constructor it picks sends the complete lineup in its
// place.
MessageStartGuildCupMatchServer::MessageStartGuildCupMatchServer(Callback callback, int nowPlayDay,
                                                                 std::string transactionKey,
                                                                 const MatchStatistics& statistics,
                                                                 const MasterVersions& checkMasterVersions,
                                                                 const std::optional<MatchRequestData>& matchRequest,
                                                                 std::optional<std::vector<int>> useFriendIds)
    : MessageStartGuildCupMatch(Command::StartGuildCupMatchServer, std::move(callback), nowPlayDay,
                                std::move(transactionKey), statistics, checkMasterVersions, matchRequest,
                                std::move(useFriendIds)) {}

// The computed result is the one thing taken from this reply.
bool MessageStartGuildCupMatchServer::Read(const Json& data) { return GetGameResult(data, m_GameResultData); }

MessageStartFriendMatchServer::MessageStartFriendMatchServer(Callback callback, int opponentId,
                                                             const std::optional<MatchRequestData>& matchRequest)
    : MessageStartFriendMatch(Command::StartFriendMatchServer, std::move(callback), opponentId, matchRequest) {}

// Both the transaction key and the result are required; the key is stored first and stays set if
// the result is missing.
bool MessageStartFriendMatchServer::Read(const Json& data) {
  return MessageStartFriendMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

// Takes the same arguments as the plain save, so a caller can switch between them without changing
// what it gathers. The difference lies in the command and the full lineup.
MessageSaveDummyCareerMatchServer::MessageSaveDummyCareerMatchServer(
    Callback callback, std::string transactionKey, int leagueId, int opponentType, int opponentId,
    const MatchStatistics& statistics, const std::optional<std::vector<Experience>>& experiences,
    const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveDummyCareerMatch(Command::SaveDummyCareerMatchServer, std::move(callback), std::move(transactionKey),
                                  leagueId, opponentType, opponentId, statistics, experiences, checkMasterVersions,
                                  matchRequest, true) {}

// Item stacks and footballers are read as in the plain save, and the message succeeds only if the
// computed result is there too.
bool MessageSaveDummyCareerMatchServer::Read(const Json& data) {
  return MessageSaveDummyCareerMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

// Selects the server command and the full lineup in the shared raid constructor; the statistics
// and experience are sent exactly as in the plain form.
MessageSaveDummyRaidMatchServer::MessageSaveDummyRaidMatchServer(
    Callback callback, std::string transactionKey, int careerRaidId, const MatchStatistics& statistics,
    const std::optional<std::vector<Experience>>& experiences, const MasterVersions& checkMasterVersions,
    const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveDummyRaidMatch(Command::SaveDummyRaidMatchServer, std::move(callback), std::move(transactionKey),
                                careerRaidId, statistics, experiences, checkMasterVersions, matchRequest, true) {}

bool MessageSaveDummyRaidMatchServer::Read(const Json& data) {
  return MessageSaveDummyRaidMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

// Unlike the other server saves it takes two lineups, the user's own footballers and the cup's.
// Passing the address, even of an empty optional, is what switches the base to the two-lineup
// form.
MessageSaveCupMatchServer::MessageSaveCupMatchServer(
    Callback callback, std::string transactionKey, int cupType, std::optional<int> targetScheduleValue,
    std::optional<int> targetPhaseId, const MatchStatistics& statistics,
    const std::optional<std::vector<RentedHelper>>& helpers, const std::optional<std::vector<Experience>>& experiences,
    const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest,
    const std::optional<MatchRequestData>& cupMatchRequest)
    : MessageSaveCupMatch(Command::SaveCupMatchServer, std::move(callback), std::move(transactionKey), cupType,
                          targetScheduleValue, targetPhaseId, statistics, helpers, experiences, checkMasterVersions,
                          matchRequest, &cupMatchRequest) {}

// The base already requires the drop, the cup result and the regulation list, so the match result
// is reached only after those.
bool MessageSaveCupMatchServer::Read(const Json& data) {
  return MessageSaveCupMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

MessageSaveGuildCupMatchServer::MessageSaveGuildCupMatchServer(
    Callback callback, std::string transactionKey, int nowPlayDay, const MatchStatistics& statistics,
    const std::optional<std::vector<RentedHelper>>& helpers, const std::optional<std::vector<Experience>>& experiences,
    const MasterVersions& checkMasterVersions, const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveGuildCupMatch(Command::SaveGuildCupMatchServer, std::move(callback), std::move(transactionKey),
                               nowPlayDay, statistics, helpers, experiences, checkMasterVersions, matchRequest, true) {}

// The weekly awards, points and cup results are handled by the base, including the case of null
// awards; the match result comes on top.
bool MessageSaveGuildCupMatchServer::Read(const Json& data) {
  return MessageSaveGuildCupMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

// As in the plain friend save there are no master versions to pass, though the server form does
// add the roles to the lineup.
MessageSaveFriendMatchServer::MessageSaveFriendMatchServer(Callback callback, std::string transactionKey,
                                                           int opponentId, const MatchStatistics& statistics,
                                                           const std::optional<std::vector<Experience>>& experiences,
                                                           const std::optional<MatchRequestData>& matchRequest)
    : MessageSaveFriendMatch(Command::SaveFriendMatchServer, std::move(callback), std::move(transactionKey), opponentId,
                             statistics, experiences, matchRequest, true) {}

// The footballers and the drop may already be stored when the result turns out to be missing, so
// the return value has to be checked before the fields are used.
bool MessageSaveFriendMatchServer::Read(const Json& data) {
  return MessageSaveFriendMatch::Read(data) && GetGameResult(data, m_GameResultData);
}

// Giving up, retiring and replaying.

MessageGiveUpCupMatch::MessageGiveUpCupMatch(Callback callback, std::string transactionKey)
    : MatchMessage(Command::GiveUpCupMatch, std::move(callback)) {
  // With this status mapped, the body of a violation is read as well, and the callback still
  // reports failure.
  m_mappedFailures = {StatusCode::CUP_REGULATION_VIOLATION};
  Param("transaction_key", transactionKey);
}

// A cup match that is given up still returns campaign items, the cup result and possibly a drop,
// read by the same rules as after a save but without footballers.
bool MessageGiveUpCupMatch::Read(const Json& data) {
  return GetListData(data, "get_campaign_items", mGetCampaignItems) &&
         GetData(data, "current_cup_result", mCurrentCupResult) && GetDropItems(data, mResultDropItems, false);
}

// Needs no parameters: the command alone tells the server what to do.
MessageRetireArenaMatch::MessageRetireArenaMatch(Callback callback)
    : MatchMessage(Command::RetireArenaMatch, std::move(callback)) {}

// The key sent is that of the match to be replayed, and the reply brings a key to go on with.
MessageUseRematchCareerMatch::MessageUseRematchCareerMatch(Callback callback, std::string transactionKey, int leagueId)
    : MatchMessage(Command::UseRematchCareerMatch, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("league_id", leagueId);
}

// The key in the reply is kept in the message; a caller that goes on with the replay should take
// it from here.
bool MessageUseRematchCareerMatch::Read(const Json& data) { return GetData(data, "transaction_key", mTransactionKey); }

// The raid form of the career replay above, identified by the raid id.
MessageUseRematchRaidMatch::MessageUseRematchRaidMatch(Callback callback, std::string transactionKey, int careerRaidId)
    : MatchMessage(Command::UseRematchRaidMatch, std::move(callback)) {
  Param("transaction_key", transactionKey);
  Param("career_raid_id", careerRaidId);
}

bool MessageUseRematchRaidMatch::Read(const Json& data) { return GetData(data, "transaction_key", mTransactionKey); }

// A guild cup replay is asked for by day, without a transaction key.
MessageUseRematchGuildCup::MessageUseRematchGuildCup(Callback callback, int nowPlayDay)
    : MatchMessage(Command::UseRematchGuildCup, std::move(callback)) {
  Param("now_play_day", nowPlayDay);
}

// No key comes back either. The reply holds the user's and the guild's cup results, and both are
// required.
bool MessageUseRematchGuildCup::Read(const Json& data) {
  return GetData(data, "current_user_guild_cup_result", mCurrentUserGuildCupResult) &&
         GetData(data, "current_guild_cup_result", mCurrentGuildCupResult);
}

}  // namespace Network
