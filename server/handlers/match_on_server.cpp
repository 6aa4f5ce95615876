// Matches that the server computes: the start plays the first half with the match core and sends it, the save plays
// the second with the line-up of half time. One match is held at a time, between its start and its save.
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/npc_club_tables.h"
#include "match/engine/game_result_data.h"
#include "match/engine/match_simulation.h"
#include "model/opponent_data.h"
#include "model/opponent_type.h"
#include "model/team_builder.h"
#include "server/content.h"
#include "server/handler.h"
#include "server/handlers/match_on_server.h"
#include "server/handlers/match_transactions.h"

namespace server {
namespace {

// Player teams live on nodes of their own, which go with the match.
struct ServerMatch : MatchSimulation {
  ServerMatch() = default;
  ServerMatch(const ServerMatch&) = delete;
  ~ServerMatch() {
    for (const Ref<Team>& team : {m_PlayerTeam, m_OpposingTeam}) {
      if (team) team->node()->DestroyNow();
    }
  }
  std::string key;
};

std::unique_ptr<ServerMatch> held;

const char* const kMembers[] = {
    "user_footballer_id1", "user_footballer_id2", "user_footballer_id3", "user_footballer_id4", "user_footballer_id5",
    "user_footballer_id6", "user_footballer_id7", "user_footballer_id8", "user_footballer_id9", "user_footballer_id10"};

// The deck that the request's full line-up describes. Its roles are 0-based slots, the deck's 1-based numbers.
std::shared_ptr<TeamData> DeckOf(const Request& request) {
  auto deck = std::make_shared<TeamData>();
  deck->formation_id = request.Arg("formation_id");
  for (int slot = 0; slot < TeamDefine::FIELD_PLAYER_NUM; ++slot)
    deck->fieldPlayers[slot] = request.OptionalArg<int64_t>(kMembers[slot]).value_or(0);
  deck->goalKeeper = request.OptionalArg<int64_t>("user_footballer_id_keeper").value_or(0);
  for (int slot = 0; slot < TeamDefine::SUB_PLAYER_NUM; ++slot)
    deck->subPlayers[slot] =
        request.OptionalArg<int64_t>("user_footballer_id_bench" + std::to_string(slot + 1)).value_or(0);
  const auto role = [&request](const char* key) -> std::optional<int64_t> {
    const int slot = request.OptionalArg(key).value_or(-1);
    if (slot < 0) return std::nullopt;
    return slot == TeamDefine::FIELD_PLAYER_NUM + 1 ? slot : slot + 1;
  };
  deck->role_captain_num = role("captain");
  deck->role_kicker_fk_short_num = role("short_fk");
  deck->role_kicker_fk_long_num = role("long_fk");
  deck->role_kicker_ck_left_num = role("left_ck");
  deck->role_kicker_ck_right_num = role("right_ck");
  deck->role_kicker_pk_num = role("pk");
  deck->WorkToParam();
  return deck;
}

std::shared_ptr<OpponentData> ClubOf(const Club& club, std::shared_ptr<TeamData> deck) {
  std::vector<std::shared_ptr<OwnedFootballerData>> footballers;
  for (const OwnedFootballerData& footballer : club.Footballers())
    footballers.push_back(std::make_shared<OwnedFootballerData>(footballer));
  return std::make_shared<OpponentData>(std::make_shared<UserData>(club.user), std::move(deck), std::move(footballers));
}

Ref<Team> OpponentOf(Request& request, const MatchTransaction& transaction) {
  if (transaction.opponent_type == static_cast<int>(OpponentType::UserTeam)) {
    const Club other(request.db, transaction.opponent_id);
    return BuildTeam(ClubOf(other, std::make_shared<TeamData>(other.MainDeck())), TeamDefine::TEAM::OPPOSE);
  }
  auto club = NpcClubDataManager::Get(transaction.opponent_id);
  if (!club) club = NpcClubDataManager::First([](const NpcClubData&) { return true; });
  Require(club, StatusCode::INVALID_TRANSACTION_STATE);
  return BuildTeam(club, TeamDefine::TEAM::OPPOSE);
}

void ReplyResult(Request& request, const ServerMatch& match) {
  GameResultData data = match.m_GameResult->GetGameResultData();
  data.is_victory = false;  // The client shows every match.
  request.Reply("match_result_data", data);
}

// A match between the club, in the given deck, and the transaction's opponent, before its kick-off.
std::unique_ptr<ServerMatch> NewMatch(Request& request, const MatchTransaction& transaction,
                                      std::shared_ptr<TeamData> deck) {
  auto match = std::make_unique<ServerMatch>();
  match->key = transaction.key;
  match->m_PlayerTeam = BuildTeam(ClubOf(request.club(), std::move(deck)), TeamDefine::TEAM::PLAYER);
  match->m_OpposingTeam = OpponentOf(request, transaction);
  match->m_AwardWinExp = transaction.win_experience;
  match->m_AwardLoseExp = transaction.lose_experience;
  match->m_AwardDrawExp = transaction.draw_experience;
  match->ResetMatch();
  return match;
}

// The match whose first half the start played. One that the server no longer holds, because it was started again at
// half time, plays its first half again for its records with the line-up that the save sends (or the main deck),
// and goes on from the score that the start stored and the game showed.
ServerMatch& HeldMatch(Request& request, const MatchTransaction& transaction) {
  if (held && held->key == transaction.key) return *held;
  held = NewMatch(
      request, transaction,
      request.OptionalArg("formation_id") ? DeckOf(request) : std::make_shared<TeamData>(request.club().MainDeck()));
  held->PlayHalf();
  GameResult& result = *held->m_GameResult;
  result.playerTeamScore = result.playerTeamScoreInCutScenes = transaction.user_score;
  result.opposingTeamScore = result.opposingTeamScoreInCutScenes = transaction.opponent_score;
  return *held;
}

}  // namespace

void PlayFirstHalfOnServer(Request& request, MatchTransaction& transaction) {
  auto match = NewMatch(request, transaction, DeckOf(request));
  match->PlayHalf();
  transaction.user_score = match->m_GameResult->playerTeamScore;
  transaction.opponent_score = match->m_GameResult->opposingTeamScore;
  ReplyResult(request, *match);
  held = std::move(match);
}

SecondHalf PlaySecondHalfOnServer(Request& request, MatchTransaction& transaction) {
  ServerMatch& match = HeldMatch(request, transaction);
  match.m_Is2ndHalf = true;
  match.PlayHalf();

  Club& club = request.club();
  SecondHalf second{.user_possession = match.m_sendParam_PlayerPossessionCnt,
                    .opponent_possession = match.m_sendParam_OpponentPossessionCnt};
  for (const Experience& gain : match.SendParamExpData().value_or(std::vector<Experience>())) {
    OwnedFootballerData footballer = club.Footballer(gain.user_footballer_id);
    club.AddExperience(footballer, WithExperienceBoost(club, gain.experience));
    second.grown.push_back(club.Footballer(footballer.id));
  }
  transaction.user_score = match.m_GameResult->playerTeamScore;
  transaction.opponent_score = match.m_GameResult->opposingTeamScore;
  ReplyResult(request, match);
  held.reset();
  return second;
}

SecondHalf TakeSecondHalf(Request& request, MatchTransaction& transaction, bool on_server) {
  if (on_server) return PlaySecondHalfOnServer(request, transaction);
  SecondHalf second{.grown = GrowReportedFootballers(request, transaction),
                    .user_possession = request.OptionalArg("user_possession").value_or(0),
                    .opponent_possession = request.OptionalArg("opponent_possession").value_or(0)};
  transaction.user_score = request.OptionalArg("user_score").value_or(0);
  transaction.opponent_score = request.OptionalArg("opponent_score").value_or(0);
  return second;
}

namespace {

// Charges the start, and plays and sends the first half.
void StartOnServer(Request& request, std::string_view mode) {
  MatchTransaction transaction = RequireMatchTransaction(request, mode, MatchTransaction::ISSUED);
  if (mode == "cup") OnCupMatchKickOff::Run(request, transaction);
  request.club().SpendMatchPoints(transaction.match_point_cost);
  transaction.main_deck_num = request.OptionalArg("main_deck_num");
  transaction.state = MatchTransaction::STARTED;
  PlayFirstHalfOnServer(request, transaction);
  StoreMatchTransaction(request.db, transaction);
}

// Plays the second half, and grows the footballers by what the match core gave them.
void SaveOnServer(Request& request, std::string_view mode) {
  MatchTransaction transaction = RequireMatchTransaction(request, mode, MatchTransaction::STARTED);
  const SecondHalf second = PlaySecondHalfOnServer(request, transaction);
  const int won = transaction.user_score > transaction.opponent_score;
  const int drawn = transaction.user_score == transaction.opponent_score;
  Club& club = request.club();
  club.AddSupporters(Constant(won ? "MATCH_SUPPORTER_WIN" : drawn ? "MATCH_SUPPORTER_DRAW" : "MATCH_SUPPORTER_LOSE"));
  transaction.state = MatchTransaction::SAVED;
  StoreMatchTransaction(request.db, transaction);
  request.Reply("user_item_stacks", club.Items());
  request.Reply("user_footballers", second.grown);
}

API_HANDLER(StartCareerMatchServer) { StartOnServer(request, "career"); }

API_HANDLER(StartCareerRaidMatchServer) {
  StartOnServer(request, "raid");
  ReplyRaidExperience(request);
}

API_HANDLER(SaveDummyCareerMatchServer) { SaveOnServer(request, "career"); }

API_HANDLER(SaveDummyRaidMatchServer) { SaveOnServer(request, "raid"); }

API_HANDLER(StartCupMatchServer) {
  StartOnServer(request, "cup");
  request.Reply("regulation_check", Json::Array());
}

// The second half's save commits a cup match, and the cup's standings move at once.
API_HANDLER(SaveCupMatchServer) {
  SaveOnServer(request, "cup");
  MatchTransaction transaction = RequireMatchTransaction(request, "cup", MatchTransaction::SAVED);
  CommitMatchTransaction(request.db, transaction, MatchTransaction::PLAYED);
  OnCupMatchCommitted::Run(request, transaction);
  request.Reply("result_drop_items", Json());
  request.Reply("regulation_check", Json::Array());
}

// Lets a journey have the server compute a mode's matches: "match-on-server MATCH_TYPE_CAREER_ON_SERVER 1". The game
// sees it with its next download of the tables.
CONTROL("match-on-server", "CONSTANT VALUE") {
  Content().OverrideCell("game_constants", "name", control.Word(0), "value", control.Word(1));
}

}  // namespace
}  // namespace server
