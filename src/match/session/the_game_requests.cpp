// The match's side of the server: each half is reported before it is shown, on the device-computed path and on the
// one where the server computes the match.

#include <optional>
#include <string>
#include <utility>

#include "api/cup_records.h"
#include "api/network_manager.h"
#include "core/cup_info_all.h"
#include "core/game_state_manager.h"
#include "core/save_data.h"
#include "core/save_data_manager.h"
#include "core/session_types.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "masterdata/tables/constant_tables.h"
#include "masterdata/tables/npc_club_tables.h"
#include "masterdata/text_data.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/the_game.h"
#include "match/presentation/cut_scene.h"
#include "match/scene/match_scene.h"
#include "match/session/match_messages.h"
#include "match/session/match_request_data.h"
#include "match/session/match_scene_data.h"
#include "model/edit_team_data.h"
#include "model/opponent_data.h"
#include "model/owned_footballer_data.h"
#include "model/team.h"
#include "model/team_data.h"
#include "model/team_manager.h"
#include "modes/arena/arena_data_manager.h"
#include "modes/arena/arena_utility.h"
#include "modes/career/career_data_manager.h"
#include "modes/career/career_messages.h"
#include "modes/cup/cup_messages.h"
#include "platform/base/json.h"
#include "platform/base/json_mapper.h"
#include "platform/scene/world.h"
#include "ui/dialog_manager.h"
#include "union/cup/union_cup_data_manager.h"

namespace {

using GameMode = GameStateManager::GameMode;
using Network::Command;
using Network::Message;
using Network::StatusCode;

bool IsRaid() { return GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Raid; }

// Official and friend career matches share one request, keyed by the league id, while a raid has
// its own, keyed by the raid id. A career type that is neither sends no request.
bool IsLeagueMatch() {
  return GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Official ||
         GameStateManager::mIsCareerMatchType == GameStateManager::CareerMatchType::Friend;
}

// The cup of the selected type that the user has entered; with none, or one of another type than the cups that are
// played, the request cannot be sent and the start or save fails at once.
std::shared_ptr<CurrentCup> PlayedEntryCup() {
  const auto& cup = GameStateManager::mCurrentCupData;
  auto entry = cup->mPossibilityCup->GetEntryCup(cup->mSelectCupType);
  // The first test takes the types from NORMAL_CUP to CHALLENGE_CUP, both ends included;
  // BEGINNER_CUP is admitted by a test of its own.
  const bool played = entry && ((entry->cup_type >= static_cast<int>(CUP_TYPE::NORMAL_CUP) &&
                                 entry->cup_type <= static_cast<int>(CUP_TYPE::CHALLENGE_CUP)) ||
                                entry->cup_type == static_cast<int>(CUP_TYPE::BEGINNER_CUP));
  return played ? entry : nullptr;
}

int ArenaLeagueType() { return static_cast<int>(GameStateManager::mArenaMatchType); }

// Class 0 is sent as long as no arena info has been received.
int ArenaClass() {
  const auto& info = Arena::ArenaDataManager::Instance()->mResponseArenaInfo;
  return info ? info->m_Class : 0;
}

// Only a ranking match names a schedule, the cached ranking id; other arena types send 0.
int ArenaTargetSchedule() {
  return GameStateManager::mArenaMatchType == GameStateManager::ArenaMatchType::Ranking
             ? Arena::ArenaDataManager::Instance()->GetCachedArenaRankingID()
             : 0;
}

int FriendlyOpponentId() {
  const auto& opponent = MatchSceneData::GetInstance()->m_FriendlyMatchOpponentData;
  return opponent && opponent->user ? opponent->user->user_id : 0;
}

// Keyed by the owned-footballer id, the same key by which KeepGrowthUntilReported looks up the
// session's footballers.
OwnedFootballerMap MapOf(const Network::Footballers& footballers) {
  OwnedFootballerMap map;
  for (const auto& footballer : footballers) map.emplace(footballer->id, footballer);
  return map;
}

// A reply's footballers replace the hand-over's only when it lists any.
void TakeFootballers(const Network::Footballers& footballers) {
  if (!footballers.empty()) MatchSceneData::GetInstance()->mUser_footballers = MapOf(footballers);
}

std::shared_ptr<UserData> ClubOf(const Message& message) { return message.mUserData; }

// The opponent's record in the phase, as the draw reported it, takes the match that the reply counted: the club's own
// record before and after it, seen from the other side. A reply that moved the club to another phase, or counted
// other than one match, leaves it as it was.
void CountTheMatchForTheOpponent(CupInfoAll& cup, const std::shared_ptr<CupResult>& before) {
  const auto& after = cup.mCurrentResult;
  // The counts can be subtracted only within one phase, and only when the club's record is known
  // both before and after the match and the opponent has a record to add to.
  if (!before || !after || !cup.mOpponentResult || before->GetCurrentPhase() != after->GetCurrentPhase()) return;
  const int won = after->GetCurrentWin() - before->GetCurrentWin();
  const int drawn = after->GetCurrentDraw() - before->GetCurrentDraw();
  const int lost = after->GetCurrentLose() - before->GetCurrentLose();
  // The sum alone would not do: two more wins and one loss fewer also add up to 1, so a count that
  // fell is refused first.
  if (won < 0 || drawn < 0 || lost < 0 || won + drawn + lost != 1) return;
  // The change goes into a copy that then replaces the record, so another holder of the old shared
  // record does not see it change.
  auto theirs = std::make_shared<OtherResult>(*cup.mOpponentResult);
  // A win is the opponent's loss. If the club goes from 2 wins and a goal difference of +4 to 3
  // wins and +6, the opponent gets one more loss and its difference drops by 2.
  theirs->win_count += lost;
  theirs->draw_count += drawn;
  theirs->lose_count += won;
  theirs->score_diff -= after->GetCurrentGoalDiff() - before->GetCurrentGoalDiff();
  cup.mOpponentResult = std::move(theirs);
}

// A result screen laid out before the reply came shows the standing that the reply brought.
void RefreshResultScreen() {
  // Without a match scene there is nothing laid out yet, and the call does nothing.
  if (const Ref<MatchScene> scene = platform::World::Find<MatchScene>()) scene->RefreshStandings();
}

// What a cup match's end, saved or given up, hands to the result screens and the cup.
template <class Reply>
void TakeCupEnd(const Reply& cup, const Message& message, bool given_up) {
  // Reply is the cup save or the cup give-up message; it must offer mGetCampaignItems and
  // mCurrentCupResult, the two fields read here.
  MatchSceneData& data = *MatchSceneData::GetInstance();
  data.mNewUserData = ClubOf(message);
  // The result tells the campaigns that the match reached, which the cup then need not announce. A give-up has no
  // result: the cup that it goes back to announces them.
  data.mGetCampaignItems = given_up ? std::nullopt : std::optional(cup.mGetCampaignItems);
  if (!given_up && !cup.mGetCampaignItems.empty())
    Network::MessageGetPossibilityCup::NoteCampaignsToldOnTheDevice(cup.mGetCampaignItems);
  CupInfoAll& current = *GameStateManager::mCurrentCupData;
  if (given_up && !cup.mGetCampaignItems.empty()) current.mReadAgainAtRest = true;
  // The old record has to be taken before the next line replaces it, because the opponent's count
  // is worked out from the difference between the two. The screen is refreshed last, when both
  // clubs' records are up to date.
  const auto before = current.mCurrentResult;
  current.mCurrentResult = cup.mCurrentCupResult;
  CountTheMatchForTheOpponent(current, before);
  RefreshResultScreen();
}

// The level-ups that a save brought are kept on the device until the result has reported them, as the game may
// close during the second half. The session still holds the club and the footballers as they were before the save.
void KeepGrowthUntilReported(const Message& message, const Network::Footballers& footballers,
                             const std::vector<std::shared_ptr<GetCampaignItem>>& campaigns = {},
                             std::vector<AwardItem> items = {}) {
  // Gathers what is to be reported later: granted items, campaigns as JSON text, and the state
  // before the save of each footballer that rose.
  SaveData::MatchGrowth growth;
  growth.items = std::move(items);
  if (!campaigns.empty()) {
    // This array holds the campaigns; the parameter of the same name has already been moved into
    // the growth record.
    platform::Json items = platform::Json::Array();
    for (const auto& item : campaigns) {
      if (item) items.Add(platform::ToJson(*item));
    }
    growth.campaign_items = items.Dump();
  }
  const auto& before = GameStateManager::mUserData.mValue();
  // A session club at level 7 and a reply at level 8 count as a rise. Without a session club or a
  // club in the reply there is nothing to compare, and no rise is noted.
  const bool club_rose = before && message.mUserData && message.mUserData->level > before->level;
  for (const auto& after : footballers) {
    const auto was = after ? GameStateManager::mOwnedFootballerData.mValue().get(after->id) : nullptr;
    // A footballer that the session does not hold has no earlier level to compare with and is
    // passed over, as is one that gained experience but no level.
    if (!was || after->level <= was->level) continue;
    // The values stored are those from before the save, so that the report still knows where the
    // growth began once the session has moved on.
    growth.before.push_back({.user_footballer_id = was->id,
                             .footballer_id = was->footballer_id,
                             .level = was->level,
                             .level_experience = was->level_experience,
                             .experience = was->experience,
                             .limit_break = was->limit_break});
  }
  // With nothing to report, the save data is neither changed nor written.
  if (!club_rose && growth.before.empty() && growth.campaign_items.empty() && growth.items.empty()) return;
  // This is the club's level before the save, noted also when only footballers rose. If items or
  // campaigns are the only content, the field keeps its default.
  if (club_rose || !growth.before.empty()) growth.club_level = before ? before->level : 0;
  // The record must be in the save data before Save writes it. The save callbacks get here before
  // they start the second half, so the growth is on the device by the time that half is shown.
  SaveDataManager::Data()->m_UnreportedMatchGrowth = std::move(growth);
  SaveDataManager::Save();
}

// What a union cup match's save granted, as its result's Match Rewards show it: the pennants that it brought, then the
// week-total awards that it reached.
std::vector<AwardItem> ItemsOf(const Message& message, const std::vector<std::shared_ptr<GetItem>>& granted) {
  std::vector<AwardItem> items;
  const auto& before = GameStateManager::mUserData.mValue();
  // The reply brings the new total, so the gain is its difference from the session's: 120 before
  // and 150 after give 30 pennants. This holds only while the session still has the club from
  // before the save.
  const int pennants = before && message.mUserData ? message.mUserData->guild_point - before->guild_point : 0;
  // A total that stayed the same or fell adds no pennant entry.
  if (pennants > 0) {
    // The pennants' item type and id come from the constant table; both rows must exist, as the
    // results are used without a check.
    items.push_back({GameConstantDataManager::Get("TARGET_TYPE_ITEM")->intValue,
                     GameConstantDataManager::Get("GUILD_POINT_ITEM_ID")->intValue, pennants});
  }
  for (const auto& item : granted) {
    if (item) items.push_back({item->target_type, item->target_value, item->cnt});
  }
  return items;
}

// What a finished save hands to the result screens; a give-up's goes to the mode's screen, with no result.
void TakeSaveReply(Message& message, bool given_up = false) {
  // Works in two passes: the first keeps growth on the device, the second fills the hand-over.
  // Friendly and arena replies have no part in the first pass, and a reply of none of these types
  // changes nothing.
  MatchSceneData& data = *MatchSceneData::GetInstance();
  if (const auto career = message.As<Network::MessageSaveDummyCareerMatch>()) {
    KeepGrowthUntilReported(message, career->mUserFootballers);
  } else if (const auto raid = message.As<Network::MessageSaveDummyRaidMatch>()) {
    KeepGrowthUntilReported(message, raid->mUserFootballers);
  } else if (const auto cup = message.As<Network::MessageSaveCupMatch>()) {
    // For a give-up the campaigns are held back from the kept growth too, since the cup announces
    // them itself; the footballers' level-ups are still kept.
    KeepGrowthUntilReported(message, cup->mUserFootballers,
                            given_up ? std::vector<std::shared_ptr<GetCampaignItem>>{} : cup->mGetCampaignItems);
  } else if (const auto guild = message.As<Network::MessageSaveGuildCupMatch>()) {
    KeepGrowthUntilReported(message, guild->mUserFootballers, {}, ItemsOf(message, guild->mGetItems));
  }
  // The reply's type decides which fields of the hand-over are written; the others keep what an
  // earlier match left in them.
  if (const auto career = message.As<Network::MessageSaveDummyCareerMatch>()) {
    data.mNewUserData = ClubOf(message);
    data.mUserItemStack = career->mUserItemStacks;
    TakeFootballers(career->mUserFootballers);
  } else if (const auto raid = message.As<Network::MessageSaveDummyRaidMatch>()) {
    data.mNewUserData = ClubOf(message);
    data.mUserItemStack = raid->mUserItemStacks;
    TakeFootballers(raid->mUserFootballers);
  } else if (const auto cup = message.As<Network::MessageSaveCupMatch>()) {
    TakeCupEnd(*cup, message, given_up);
    TakeFootballers(cup->mUserFootballers);
  } else if (const auto guild = message.As<Network::MessageSaveGuildCupMatch>()) {
    data.mNewUserData = ClubOf(message);
    data.mGuildCupGetItems = guild->mGetItems;
    data.mGuildCupWeekTotalPointAwards = guild->mWeekTotalPointAwards;
    data.mGuildCupResultGetPoint = guild->mResultGetPoint;
    UnionCupDataManager::GetInstance()->mMessanger->SetUnionCupResult(guild.get());
    TakeFootballers(guild->mUserFootballers);
    // The refresh comes after the union cup has taken the result, so that the screen reads the new
    // standing.
    RefreshResultScreen();
  } else if (const auto friendly = message.As<Network::MessageSaveFriendMatch>()) {
    // A friendly match hands over footballers only; the club record in the hand-over is left
    // alone.
    TakeFootballers(friendly->mUserFootballers);
  } else if (const auto arena = message.As<Network::MessageSaveArenaMatch>()) {
    data.mNewUserData = ClubOf(message);
    data.mArenaResultPlayAward = arena->mResultAwards;
    // The arena sets an empty map where TakeFootballers would have kept the old one, so
    // footballers from an earlier match do not linger in the hand-over.
    data.mUser_footballers = OwnedFootballerMap();
    data.mGetArenaLeaguePoint = arena->mGetPoint;
    data.mArenaStreakCount = arena->mStreakCount;
  }
}

// The id is an NPC club's or a user's, depending on the opponent, so the save sends the opponent
// type beside it. An opponent with neither source gives 0.
int CareerOpponentId(const Team& opponent) {
  if (opponent.mUserOrNPC == OpponentType::NpcTeam && opponent.mNpcTeamSource) return opponent.mNpcTeamSource->id;
  return opponent.mTeamSource && opponent.mTeamSource->user ? opponent.mTeamSource->user->user_id : 0;
}

}  // namespace

MatchRequestData TheGame::getMatchRequest(const Ref<Team>& team) { return MatchRequestData::getMatchRequest(team); }

MatchRequestData TheGame::getCupMatchRequest(const Ref<Team>& team) {
  return MatchRequestData::getCupMatchRequest(team);
}

// Starts and saves computed on the device.

void TheGame::startCareerMatch(const Ref<Team>& team) {
  // Rematches are switched off, so the key is always the one that came with the opponent.
  if (!GameStateManager::mIsReMatch || GameStateManager::DISABLE_REMATCH_FLG)
    m_TransactionKey = CareerDataManager::Instance()->mTransactionKey;
  const auto career = CareerDataManager::Instance();
  const auto deck = TeamManager::GetInstance()->GetNewMainDeckNum();
  const auto statistics = Network::MatchStatistics::Of(*this);
  const auto versions = Network::MasterVersionsOf(*this);
  // Both requests answer to the same callback, which starts the first half or ends in
  // FailedRequest.
  auto done = Bind(&TheGame::startTheGameCallback);
  // The branches differ in the message and in the id that names the match; deck, statistics,
  // versions and line-up are the same.
  if (IsRaid()) {
    Network::Send<Network::MessageStartCareerRaidMatch>(done, m_TransactionKey, career->GetLeagueRaidId(), deck,
                                                        statistics, versions, getMatchRequest(team));
  } else if (IsLeagueMatch()) {
    Network::Send<Network::MessageStartCareerMatch>(done, m_TransactionKey, career->GetLeagueId(), deck, statistics,
                                                    versions, getMatchRequest(team));
  }
}

void TheGame::startCupMatch(const Ref<Team>& team) {
  // The key stays in m_TransactionKey, so that the save or give-up later in the match names the
  // same transaction as this start.
  m_TransactionKey = GameStateManager::mCurrentCupData->mTransactionKey;
  const auto entry = PlayedEntryCup();
  if (!entry) {
    // No request goes out, so no reply will come to report the failure; the failure path is run
    // here with a null message.
    FailedRequest(nullptr, false);
    return;
  }
  Network::Send<Network::MessageStartCupMatch>(Bind(&TheGame::startTheGameCallback), entry->cup_type,
                                               entry->target_schedule_value, entry->target_phase_id, m_TransactionKey,
                                               Network::MatchStatistics::Of(*this), Network::MasterVersionsOf(*this),
                                               getMatchRequest(team), getUseFrienduserIds(team));
}

void TheGame::startGuildCupMatch(const Ref<Team>& team) {
  const auto union_cup = UnionCupDataManager::GetInstance();
  // As in the other cup, the key is known before the start and is kept for the save.
  m_TransactionKey = union_cup->mTransactionKey;
  // The deck number falls back to 0 when no current deck is found.
  const auto deck = TeamManager::GetInstance()->mEditTeam->m_CurrentTeamData();
  Network::Send<Network::MessageStartGuildCupMatch>(Bind(&TheGame::startTheGameCallback), union_cup->mGuildCupDay,
                                                    m_TransactionKey, Network::MatchStatistics::Of(*this),
                                                    Network::MasterVersionsOf(*this), getMatchRequest(team),
                                                    getUseFrienduserIds(team), deck ? deck->deck_num : 0);
}

// No transaction key is sent, because the reply to this request brings it. No line-up goes along
// either, while the server-computed start does send one.
void TheGame::startFriendlyMatch() {
  Network::Send<Network::MessageStartFriendMatch>(Bind(&TheGame::startTheGameCallback), FriendlyOpponentId(),
                                                  std::nullopt);
}

void TheGame::startArenaMatch(const Ref<Team>& team) {
  const auto& edit = TeamManager::GetInstance()->mEditTeam;
  const auto deck = edit->m_CurrentTeamData();
  // A deck without a role number sends -1 for it.
  const auto role = [&deck](auto TeamData::* field) -> int64_t {
    // Without a current deck, each of the six roles is sent as -1.
    if (!deck) return -1;
    const auto& value = (*deck).*field;
    // Some role fields are optional and some are plain numbers, so the branch is picked at compile
    // time by whether the field has has_value. An optional holding 4 gives 4, an empty one gives
    // -1, and a plain 7 gives 7.
    if constexpr (requires { value.has_value(); }) {
      return value ? static_cast<int64_t>(*value) : -1;
    } else {
      return static_cast<int64_t>(value);
    }
  };
  // This is the one start that binds an error callback as well, so that an expired ranking can
  // take the player out of the match. The roles must stay in this order: captain, short and long
  // free kick, left and right corner, penalty.
  Network::Send<Network::MessageStartArenaMatch>(
      Bind(&TheGame::startTheGameCallback), Bind(&TheGame::startTheGameErrorCallback), ArenaLeagueType(),
      ArenaTargetSchedule(), ArenaClass(), edit->GetCurrentEditDeckNum(), Network::MatchStatistics::Of(*this),
      Network::MasterVersionsOf(*this), getMatchRequest(team), role(&TeamData::role_captain_num),
      role(&TeamData::role_kicker_fk_short_num), role(&TeamData::role_kicker_fk_long_num),
      role(&TeamData::role_kicker_ck_left_num), role(&TeamData::role_kicker_ck_right_num),
      role(&TeamData::role_kicker_pk_num));
}

void TheGame::saveDummyCareerMatch(const Ref<Team>& team) {
  const auto career = CareerDataManager::Instance();
  const auto statistics = Network::MatchStatistics::Of(*this);
  const auto versions = Network::MasterVersionsOf(*this);
  auto done = Bind(&TheGame::saveTheGameCallbackMessage);
  // The raid branch returns by itself; below it only league matches are left to send.
  if (IsRaid()) {
    Network::Send<Network::MessageSaveDummyRaidMatch>(done, m_TransactionKey, career->GetLeagueRaidId(), statistics,
                                                      SendParamExpData(), versions, getMatchRequest(team));
    return;
  }
  if (!IsLeagueMatch()) return;
  // The opponent is named by type and id. CareerOpponentId takes the team by reference, so the
  // opposing team must still exist when the save is sent.
  Network::Send<Network::MessageSaveDummyCareerMatch>(
      done, m_TransactionKey, career->GetLeagueId(), static_cast<int>(career->mOpponentType),
      CareerOpponentId(*m_OpposingTeam), statistics, SendParamExpData(), versions, getMatchRequest(team));
}

void TheGame::saveCupMatch(const Ref<Team>& team) {
  // The entry is looked up again at the save and not remembered from the start; if it is gone, the
  // failure is handled as a failed save.
  const auto entry = PlayedEntryCup();
  if (!entry) {
    FailedRequest(nullptr, true);
    return;
  }
  Network::Send<Network::MessageSaveCupMatch>(
      Bind(&TheGame::saveTheGameCallbackMessage), m_TransactionKey, entry->cup_type, entry->target_schedule_value,
      entry->target_phase_id, Network::MatchStatistics::Of(*this), m_sendParam_HelperResultData, SendParamExpData(),
      Network::MasterVersionsOf(*this), getMatchRequest(team));
}

// This save and the cup's are the two that send the helpers' results, next to the footballers'
// experience.
void TheGame::saveGuildCupMatch(const Ref<Team>& team) {
  Network::Send<Network::MessageSaveGuildCupMatch>(
      Bind(&TheGame::saveTheGameCallbackMessage), m_TransactionKey, UnionCupDataManager::GetInstance()->mGuildCupDay,
      Network::MatchStatistics::Of(*this), m_sendParam_HelperResultData, SendParamExpData(),
      Network::MasterVersionsOf(*this), getMatchRequest(team));
}

// The key sent here is the one that the start's reply brought.
void TheGame::saveFriendlyMatch() {
  Network::Send<Network::MessageSaveFriendMatch>(Bind(&TheGame::saveTheGameCallbackMessage), m_TransactionKey,
                                                 FriendlyOpponentId(), Network::MatchStatistics::Of(*this),
                                                 SendParamExpData(), std::nullopt);
}

// The arena save carries neither experience nor helper results. League type, schedule and class
// are read anew and do not come from the start request.
void TheGame::saveArenaMatch(const Ref<Team>& team) {
  Network::Send<Network::MessageSaveArenaMatch>(
      Bind(&TheGame::saveTheGameCallbackMessage), ArenaLeagueType(), ArenaTargetSchedule(), ArenaClass(),
      m_TransactionKey, Network::MatchStatistics::Of(*this), Network::MasterVersionsOf(*this), getMatchRequest(team));
}

// The common end of a failed start or save. The start flags are cleared and the loading scene
// removed before the handler runs, so the handler finds a match that is no longer starting. The
// message is null when no request could be sent, and the handler must allow for that. The
// handler's answer is returned, or false without a handler.
bool TheGame::FailedRequest(Message* message, bool is_save) {
  m_IsStarting = false;
  // Only a failed save raises this flag; after a failed start it is left as it was.
  if (is_save) m_messageErrorFlag = true;
  GameStateManager::mIsStartGame = false;
  CutScene::DeleteLoadScene();
  return m_startGame ? m_startGame(false, message) : false;
}

bool TheGame::startTheGameCallback(Message& message) {
  if (!message.mIsSuccess) return FailedRequest(message, false);
  // Arena and friendly matches learn their key here, and the later save needs it; the other modes
  // set theirs before sending. A raid's reply brings instead the experience for a win, a loss and
  // a draw.
  if (const auto arena = message.As<Network::MessageStartArenaMatch>()) {
    m_TransactionKey = arena->m_TransactionKey;
  } else if (const auto friendly = message.As<Network::MessageStartFriendMatch>()) {
    m_TransactionKey = friendly->mTransactionKey;
  } else if (const auto raid = message.As<Network::MessageStartCareerRaidMatch>()) {
    m_AwardWinExp = raid->mAwardWinFootballerExp;
    m_AwardLoseExp = raid->mAwardLoseFootballerExp;
    m_AwardDrawExp = raid->mAwardDrawFootballerExp;
  }
  // The handler hears of the success before the first half is started. The rematch mark is cleared
  // only on this path, so a failed start leaves it set for the next try.
  if (m_startGame) m_startGame(true, nullptr);
  GameStateManager::mIsReMatch = false;
  StartTask(playTheGameFirstHalf());
  return true;
}

bool TheGame::startTheGameErrorCallback(Message& message, StatusCode status) {
  const auto arena = message.As<Network::MessageStartArenaMatch>();
  // The status alone is not enough: the request itself must have been for a ranking match. Any
  // other error changes nothing here and just returns false.
  if (arena && status == StatusCode::ARENA_RANKING_MATCH_EXPIRED &&
      arena->m_LeagueType() == static_cast<int>(GameStateManager::ArenaMatchType::Ranking)) {
    Arena::ArenaUtility::SceneChangeArenaLeague();
    // The opposing team may already be gone, so it is looked for before it is destroyed.
    if (TeamManager::FindOpposingTeam()) TeamManager::GetInstance()->DestroyOpposingTeam();
    m_GameResult->ResetThemAll();
    // Destroying the node comes last, as the steps above still use this object and its results.
    node()->Destroy();
  }
  return false;
}

bool TheGame::saveTheGameCallbackMessage(Message& message) {
  // A ranking that ran out during the match does not stop it: the reply counts as done, its
  // contents are taken over and the second half is played.
  const bool done = message.mIsSuccess || message.mStatusCode == StatusCode::ARENA_RANKING_MATCH_EXPIRED;
  if (!done) return FailedRequest(message, true);
  // The reply is taken over before the second half starts, so the hand-over is filled by the time
  // the result screens need it.
  TakeSaveReply(message);
  if (m_startGame) m_startGame(true, nullptr);
  StartTask(playTheGameSecondHalf());
  return true;
}

// The server computes the match.

Task TheGame::playTheGameUseServerLogic() {
  // Sends one request for the half at hand: the start before the first half, the save before the
  // second. The task does not wait for the reply; the bound callback loads the results and starts
  // playing the half.
  const Ref<Team> team = m_PlayerTeam;
  const auto statistics = Network::MatchStatistics::Of(*this);
  const auto career = CareerDataManager::Instance();
  if (!m_Is2ndHalf) {
    m_GameResult->FirstHalfResults = m_Chances;
    m_PlayerTeam->SaveParametersAndTacticalPointsInFirstHalf();
    m_OpposingTeam->SaveParametersAndTacticalPointsInFirstHalf();
    // The starts below pass none where the device-computed ones pass their master versions.
    auto done = Bind(&TheGame::startTheGameCallback_UseServerLogic);
    switch (GameStateManager::mGameMode) {
      case GameMode::Career:
        if (!GameStateManager::mIsReMatch || GameStateManager::DISABLE_REMATCH_FLG)
          m_TransactionKey = career->mTransactionKey;
        if (IsRaid()) {
          Network::Send<Network::MessageStartCareerRaidMatchServer>(done, m_TransactionKey, career->GetLeagueRaidId(),
                                                                    TeamManager::GetInstance()->GetNewMainDeckNum(),
                                                                    statistics, std::nullopt, getMatchRequest(team));
        } else if (IsLeagueMatch()) {
          Network::Send<Network::MessageStartCareerMatchServer>(done, m_TransactionKey, career->GetLeagueId(),
                                                                TeamManager::GetInstance()->GetNewMainDeckNum(),
                                                                statistics, std::nullopt, getMatchRequest(team));
        }
        break;
      case GameMode::Cup:
        m_TransactionKey = GameStateManager::mCurrentCupData->mTransactionKey;
        if (const auto entry = PlayedEntryCup()) {
          // Two line-ups are sent. A helper in a field slot leaves that slot empty in the first
          // and appears with an id in the second.
          Network::Send<Network::MessageStartCupMatchServer>(
              done, entry->cup_type, entry->target_schedule_value, entry->target_phase_id, m_TransactionKey, statistics,
              std::nullopt, getMatchRequest(team), getCupMatchRequest(team), getUseFrienduserIds(team));
        } else {
          // The task still runs on to its end after this; the failure has by then been passed to
          // the handler.
          FailedRequest(nullptr, false);
        }
        break;
      case GameMode::Guild:
        m_TransactionKey = UnionCupDataManager::GetInstance()->mTransactionKey;
        Network::Send<Network::MessageStartGuildCupMatchServer>(done, UnionCupDataManager::GetInstance()->mGuildCupDay,
                                                                m_TransactionKey, statistics, std::nullopt,
                                                                getMatchRequest(team), getUseFrienduserIds(team));
        break;
      case GameMode::FriendlyMatch:
        // The key is not known yet; startTheGameCallback_UseServerLogic takes it from the reply.
        Network::Send<Network::MessageStartFriendMatchServer>(done, FriendlyOpponentId(), getMatchRequest(team));
        break;
      default:
        break;
    }
  } else {
    m_GameResult->SecondHalfResults = m_Chances;
    // The saves below pass none for what only the device-computed path reports: experience and
    // versions in career, and the helper results too in both cups.
    auto done = Bind(&TheGame::saveTheGameCallback_UseServerLogic);
    switch (GameStateManager::mGameMode) {
      case GameMode::Career:
        if (IsRaid()) {
          Network::Send<Network::MessageSaveDummyRaidMatchServer>(done, m_TransactionKey, career->GetLeagueRaidId(),
                                                                  statistics, std::nullopt, std::nullopt,
                                                                  getMatchRequest(team));
        } else if (IsLeagueMatch()) {
          Network::Send<Network::MessageSaveDummyCareerMatchServer>(
              done, m_TransactionKey, career->GetLeagueId(), static_cast<int>(career->mOpponentType),
              CareerOpponentId(*m_OpposingTeam), statistics, std::nullopt, std::nullopt, getMatchRequest(team));
        }
        break;
      case GameMode::Cup:
        if (const auto entry = PlayedEntryCup()) {
          Network::Send<Network::MessageSaveCupMatchServer>(
              done, m_TransactionKey, entry->cup_type, entry->target_schedule_value, entry->target_phase_id, statistics,
              std::nullopt, std::nullopt, std::nullopt, getMatchRequest(team), getCupMatchRequest(team));
        } else {
          // Passing true marks this as a failed save, which raises the error flag that a failed
          // start leaves alone.
          FailedRequest(nullptr, true);
        }
        break;
      case GameMode::Guild:
        Network::Send<Network::MessageSaveGuildCupMatchServer>(
            done, m_TransactionKey, UnionCupDataManager::GetInstance()->mGuildCupDay, statistics, std::nullopt,
            std::nullopt, std::nullopt, getMatchRequest(team));
        break;
      case GameMode::FriendlyMatch:
        Network::Send<Network::MessageSaveFriendMatchServer>(done, m_TransactionKey, FriendlyOpponentId(), statistics,
                                                             std::nullopt, getMatchRequest(team));
        break;
      default:
        break;
    }
  }
  // The only co_await in the body, and so what makes this function a coroutine; nothing after it
  // depends on the reply.
  co_await platform::NextFrame();
}

namespace {

// Tries the listed message types in order and keeps the first result found; once there is one, the
// remaining types are not looked at. The outcome is null when the reply is of none of the types or
// carries no result. Each type listed must have m_GameResultData.
template <class... Messages>
std::shared_ptr<GameResultData> ServerResultOf(Message& message) {
  std::shared_ptr<GameResultData> result;
  ((result = result ? result : [&] {
     const auto typed = message.As<Messages>();
     return typed ? typed->m_GameResultData : nullptr;
   }()),
   ...);
  return result;
}

}  // namespace

bool TheGame::startTheGameCallback_UseServerLogic(Message& message) {
  // A failed reply and a successful one without a result both end as null, so a single test below
  // covers them.
  const auto result =
      message.mIsSuccess
          ? ServerResultOf<Network::MessageStartCareerMatchServer, Network::MessageStartCareerRaidMatchServer,
                           Network::MessageStartCupMatchServer, Network::MessageStartGuildCupMatchServer,
                           Network::MessageStartFriendMatchServer>(message)
          : nullptr;
  // A result that cannot be shown counts as a failed start.
  if (!result) return FailedRequest(message, false);
  if (const auto raid = message.As<Network::MessageStartCareerRaidMatchServer>()) {
    m_AwardWinExp = raid->mAwardWinFootballerExp;
    m_AwardLoseExp = raid->mAwardLoseFootballerExp;
    m_AwardDrawExp = raid->mAwardDrawFootballerExp;
  } else if (const auto friendly = message.As<Network::MessageStartFriendMatchServer>()) {
    m_TransactionKey = friendly->mTransactionKey;
  }
  // Loading can also fail on data that did arrive. It is tried before names, energy and cut scenes
  // are set up, since those steps work from the loaded results.
  if (!m_GameResult->LoadGameResultData(m_Is2ndHalf, *result)) return FailedRequest(message, false);
  m_GameResult->SetMatchMemberName(m_PlayerTeam, m_OpposingTeam);
  setupMatchMemberEnergy(m_Is2ndHalf);
  // The first half sets the chance count and the second adds to it: 4 chances and then 3 make 7.
  // Setting it here also drops a count left from an earlier match.
  m_PlayerEvaluationGrading.mPlayerChanceNum = m_GameResult->GetPlayerTeamChanceNum(m_Is2ndHalf, true);
  PrepareCutScenes();
  // The first chance's cut scene is loaded ahead of play. The list is read at index 0 without a
  // check, so the loaded half must contain at least one chance.
  CutScene::LoadScene(m_GameResult->FirstHalfResults[0]->m_FinishPatternID);
  if (m_startGame) m_startGame(true, nullptr);
  GameStateManager::mIsReMatch = false;
  StartTask(playTheGameFirstHalf());
  return true;
}

bool TheGame::saveTheGameCallback_UseServerLogic(Message& message) {
  // Unlike the device-computed save, this one does not let an expired ranking pass: only a
  // successful reply is searched for a result.
  const auto result =
      message.mIsSuccess
          ? ServerResultOf<Network::MessageSaveDummyCareerMatchServer, Network::MessageSaveDummyRaidMatchServer,
                           Network::MessageSaveCupMatchServer, Network::MessageSaveGuildCupMatchServer,
                           Network::MessageSaveFriendMatchServer>(message)
          : nullptr;
  // The null test comes first, so the result is dereferenced only when there is one. The half is
  // given as true because a save always belongs to the second half.
  if (!result || !m_GameResult->LoadGameResultData(true, *result)) return FailedRequest(message, true);
  // Taken over only once the results have loaded, so a reply that cannot be shown leaves no growth
  // on the device and nothing in the hand-over.
  TakeSaveReply(message);
  m_GameResult->SetMatchMemberName(m_PlayerTeam, m_OpposingTeam);
  setupMatchMemberEnergy(true);
  m_PlayerEvaluationGrading.mPlayerChanceNum += m_GameResult->GetPlayerTeamChanceNum(true, true);
  CutScene::LoadScene(m_GameResult->SecondHalfResults[0]->m_FinishPatternID);
  // Called once the second half is loaded, when the results of both halves are in place.
  m_GameResult->SetStatsData();
  removePlayersEvaluationLog();
  if (m_startGame) m_startGame(true, nullptr);
  StartTask(playTheGameSecondHalf());
  return true;
}

// Giving up at half time.

namespace {

// If no team is found, the give-up requests built from it still go out, with the default line-up:
// formation 0 and no ids.
Ref<Team> PlayerTeam() { return TeamManager::FindPlayerTeam(); }

}  // namespace

// A give-up uses another message than the played-out save and reports the score as it stands,
// without statistics or line-up.
void TheGame::giveUpCareerClient() {
  Network::Send<Network::MessageSaveCareerMatch>(Bind(&TheGame::CallbackMessageGiveUpCareer), m_TransactionKey,
                                                 CareerDataManager::Instance()->GetLeagueId(), 1,
                                                 m_GameResult->playerTeamScore, m_GameResult->opposingTeamScore);
}

void TheGame::giveUpCareerServer() { giveUpCareerClient(); }

void TheGame::giveUpCareerRaidClient() {
  Network::Send<Network::MessageSaveCareerRaidMatch>(Bind(&TheGame::CallbackMessageGiveUpCareerRaid), m_TransactionKey,
                                                     CareerDataManager::Instance()->GetLeagueRaidId(), 1,
                                                     m_GameResult->playerTeamScore, m_GameResult->opposingTeamScore);
}

void TheGame::giveUpCareerRaidServer() { giveUpCareerRaidClient(); }

void TheGame::giveUpCupClient() {
  SceneChanger::Instance()->DeleteScene(SceneName::CUP);
  const auto& cup = GameStateManager::mCurrentCupData;
  // The entry is taken without PlayedEntryCup's check of the type. With no entry the request is
  // still sent, with type 0 and empty schedule and phase, so that the player can leave the match.
  const auto entry = cup->mPossibilityCup->GetEntryCup(cup->mSelectCupType);
  Network::Send<Network::MessageSaveCupMatch>(
      Bind(&TheGame::CallbackMessageGiveUpCupClient), m_TransactionKey, entry ? entry->cup_type : 0,
      entry ? entry->target_schedule_value : std::nullopt, entry ? entry->target_phase_id : std::nullopt,
      Network::MatchStatistics::Of(*this), std::nullopt, SendParamExpData(), Network::MasterVersionsOf(*this),
      getMatchRequest(PlayerTeam()));
}

// Where the server computes the match, the key alone names the match to give up.
void TheGame::giveUpCupServer() {
  SceneChanger::Instance()->DeleteScene(SceneName::CUP);
  Network::Send<Network::MessageGiveUpCupMatch>(Bind(&TheGame::CallbackMessageGiveUpCupServer), m_TransactionKey);
}

void TheGame::giveUpGuildClient() {
  Network::Send<Network::MessageSaveGuildCupMatch>(
      Bind(&TheGame::CallbackMessageGiveUpGuildClient), m_TransactionKey,
      UnionCupDataManager::GetInstance()->mGuildCupDay, Network::MatchStatistics::Of(*this), std::nullopt,
      SendParamExpData(), Network::MasterVersionsOf(*this), getMatchRequest(PlayerTeam()));
}

// The server-computed union cup gives up through the same request.
void TheGame::giveUpGuildServer() { giveUpGuildClient(); }

void TheGame::giveUpArenaClient() {
  const auto& info = Arena::ArenaDataManager::Instance()->mResponseArenaInfo;
  const bool ranking = GameStateManager::mArenaMatchType == GameStateManager::ArenaMatchType::Ranking;
  // The ranking id is read from the arena info here, while start and save use the cached one. It
  // is 0 outside ranking matches or without arena info.
  Network::Send<Network::MessageSaveArenaMatch>(Bind(&TheGame::CallbackMessageGiveUpArenaClient), ArenaLeagueType(),
                                                ranking && info ? info->m_CurrentRankingId : 0, ArenaClass(),
                                                m_TransactionKey, Network::MatchStatistics::Of(*this),
                                                Network::MasterVersionsOf(*this), getMatchRequest(PlayerTeam()));
}

// A refused give-up leaves the formation screen as an accepted one does, and the player is also told why.
bool TheGame::AfterGiveUp(Message& message) {
  // The handler is called before success is looked at; joined directly into the return expression,
  // it would be skipped for a refused give-up. The answer is true only when the request succeeded
  // and the handler accepted it.
  const bool handled = m_giveupAfter ? m_giveupAfter(&message) : false;
  return message.mIsSuccess && handled;
}

bool TheGame::CallbackMessageGiveUpCareer(Message& message) {
  // The reply is taken over only on success, but AfterGiveUp runs either way.
  if (const auto commit = message.As<Network::MessageSaveCareerMatch>(); commit && message.mIsSuccess) {
    m_GameResult->mDropItem = commit->mResultDropItems;
    MatchSceneData::GetInstance()->mNewUserData = ClubOf(message);
    // What is handed over is the session's own map of footballers, not a list from the reply.
    MatchSceneData::GetInstance()->mUser_footballers = GameStateManager::mOwnedFootballerData.mValue();
    CareerDataManager::Instance()->SetSaveCareerMatchResponse(commit->mUserCareerLeagueResult, commit->mLeagueRankings,
                                                              commit->mNextMatchUser, commit->mResultLeagueAwards,
                                                              commit->mResultAreaAwards, commit->mAppearRaid);
  }
  return AfterGiveUp(message);
}

bool TheGame::CallbackMessageGiveUpCareerRaid(Message& message) {
  if (!message.mIsSuccess) {
    if (message.mStatusCode == StatusCode::CAREER_EVENT_AREA_EXPIRED) {
      // This refusal has a message of its own.
      CareerDataManager::Instance()->mIsLeagueClear = true;
      DialogManager::GetInstance()->CallAppliDialogBase(TextDataManager::Change("MSG_GAME_D_FINISHEVENT"),
                                                        BaseDialog::ButtonType::Ok, nullptr, true, {}, false,
                                                        platform::TextAlign::Top);
      // The handler's own answer is returned here. AfterGiveUp would turn it into false because
      // the request failed, although the dialog has already told the player why.
      return m_giveupAfter ? m_giveupAfter(&message) : false;
    }
    return AfterGiveUp(message);
  }
  const auto commit = message.As<Network::MessageSaveCareerRaidMatch>();
  // A success of another message type has nothing to take over, so the handler is run straight
  // away.
  if (!commit) return m_giveupAfter ? m_giveupAfter(&message) : false;
  m_GameResult->mDropItem = commit->mResultDropItems;
  MatchSceneData::GetInstance()->mNewUserData = ClubOf(message);
  MatchSceneData::GetInstance()->mUser_footballers = GameStateManager::mOwnedFootballerData.mValue();
  CareerDataManager::Instance()->SetCareerStatusResonse(commit->mCurrentNormalAreaId, commit->mCurrentEventAreaId,
                                                        commit->mOpenNormalAreas, commit->mOpenEventAreas, nullptr);
  // The normal area goes first and the event area is used only when there is no normal one: 3 and
  // 12 give 3, none and 12 give 12.
  const std::optional<int> area =
      commit->mCurrentNormalAreaId ? commit->mCurrentNormalAreaId : commit->mCurrentEventAreaId;
  // Without an area to ask about, the give-up is finished here.
  if (!area || *area == 0) return m_giveupAfter ? m_giveupAfter(&message) : false;
  // Starts a chain of requests: the area's state, then that of its current league. The give-up
  // handler waits until the chain ends, so that the screen it leads to finds the new league data.
  Network::Send<Network::MessageGetAreaStats>(Bind(&TheGame::CallbackMessage), *area);
  return true;
}

// Receives both replies of the chain that a raid's give-up starts. A failure at either step ends
// the chain through AfterGiveUp, which still runs the handler.
bool TheGame::CallbackMessage(Message& message) {
  if (!message.mIsSuccess) return AfterGiveUp(message);
  if (const auto area = message.As<Network::MessageGetAreaStats>()) {
    // An area without a current league, given as none or 0, ends the chain here, and the career
    // data keeps its league as it was.
    if (area->mCurrentLeagueId && *area->mCurrentLeagueId != 0) {
      // The reply comes back to this same method, where its type leads to the league branch.
      Network::Send<Network::MessageGetLeagueStats>(Bind(&TheGame::CallbackMessage), *area->mCurrentLeagueId);
      return true;
    }
  } else if (const auto league = message.As<Network::MessageGetLeagueStats>()) {
    const auto career = CareerDataManager::Instance();
    career->mUserCareerLeagueResult = league->mUserCareerLeagueResult;
    career->mLeagueRanking = league->mLeagueRankings;
    career->mNextMatchUser = league->mNextMatchUser;
  }
  return m_giveupAfter ? m_giveupAfter(&message) : false;
}

bool TheGame::CallbackMessageGiveUpCupClient(Message& message) {
  // The flag marks the end as a give-up, so the campaigns are left for the cup to announce.
  if (message.As<Network::MessageSaveCupMatch>() && message.mIsSuccess) TakeSaveReply(message, true);
  return AfterGiveUp(message);
}

bool TheGame::CallbackMessageGiveUpCupServer(Message& message) {
  // Goes to TakeCupEnd directly and not through TakeSaveReply, so no growth is kept and the
  // footballers in the hand-over are not replaced.
  if (const auto cup = message.As<Network::MessageGiveUpCupMatch>(); cup && message.mIsSuccess)
    TakeCupEnd(*cup, message, true);
  return AfterGiveUp(message);
}

bool TheGame::CallbackMessageGiveUpGuildClient(Message& message) {
  // The give-up flag is not passed, as it makes a difference only for cup replies; growth,
  // pennants and awards are taken as after a played match.
  if (message.As<Network::MessageSaveGuildCupMatch>() && message.mIsSuccess) TakeSaveReply(message);
  return AfterGiveUp(message);
}

bool TheGame::CallbackMessageGiveUpArenaClient(Message& message) {
  // Only an accepted give-up of a ranking match resets this mark. Nothing else from the arena
  // reply is taken over, so the hand-over keeps its awards and points.
  if (message.mIsSuccess && GameStateManager::mArenaMatchType == GameStateManager::ArenaMatchType::Ranking)
    Arena::ArenaDataManager::Instance()->mIsFinishedCurrentRankingMatch = false;
  return AfterGiveUp(message);
}
