// The club's five decks (and five arena decks): listing, saving, creating, and entering a cup with one.

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "api/cup_define.h"
#include "formation/deck_limit.h"
#include "formation/team_messages.h"
#include "masterdata/language_data.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/footballer_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/regulation_tables.h"
#include "model/team_data.h"
#include "platform/base/text.h"
#include "server/club/other_club.h"
#include "server/club/starter_club.h"
#include "server/handler.h"
#include "server/handlers/cup_entry.h"

namespace server {
namespace {

SCHEMA(
    "CREATE TABLE IF NOT EXISTS cup_entries (user_id INTEGER, cup_type INTEGER, target_schedule_value INTEGER, "
    "PRIMARY KEY (user_id, cup_type))");

constexpr int kNormalCup = 1;
constexpr int kRegulationCup = 2;
constexpr int kBeginnerCup = static_cast<int>(CUP_TYPE::BEGINNER_CUP);
// The kinds of cup that a club enters with a deck; it holds one entry of them at a time.
constexpr int kEntryKinds[] = {kNormalCup, kRegulationCup, kBeginnerCup};
// The name box takes eight characters, the names that the game gives decks itself a few more ("First team"); a deck
// travels to other clubs as an opponent's, so a name is held to twice the box.
constexpr int kDeckNameUnits = 16;
constexpr int kArenaFirstDeck = 101;
constexpr int kArenaLastDeck = 105;

template <size_t N>
void ReadSlots(Request& request, const std::string& key, std::array<int64_t, N>& slots) {
  for (size_t i = 0; i < N; ++i) slots[i] = request.OptionalArg<int64_t>(key + std::to_string(i + 1)).value_or(0);
}

bool IsKeeper(const OwnedFootballerData& footballer) {
  const auto master = PcFootballerDataManager::Get(footballer.footballer_id);
  return master && master->IsGoalKeeper();
}

// Every deck needs all eleven, a keeper in goal and none in the field, an owned formation and footballers of its own
// squad, each once; one in the club house, away studying abroad or held by a running trade is refused as such. The
// bench is packed from the front.
void RequireOwnLineUp(const Club& club, TeamData& deck) {
  std::vector<int64_t> members = deck.PlayersOnThePitch();
  Require(std::ranges::count(members, 0) == 0);
  const size_t eleven = members.size();
  std::ranges::stable_partition(deck.subPlayers, [](int64_t id) { return id != 0; });
  std::ranges::copy_if(deck.subPlayers, std::back_inserter(members), [](int64_t id) { return id != 0; });
  std::map<int64_t, OwnedFootballerData> unused;
  for (auto& footballer : club.Footballers()) unused.emplace(footballer.id, std::move(footballer));
  std::set<int64_t> in_club_house;
  for (const auto& footballer : club.Footballers(Place::ClubHouse)) in_club_house.insert(footballer.id);
  for (size_t i = 0; i < members.size(); ++i) {
    const int64_t id = members[i];
    Require(!in_club_house.contains(id), StatusCode::CANNOT_TEAM_SAVE_ON_CLUBHOUSE);
    const auto found = unused.find(id);
    Require(found != unused.end());
    Require(!found->second.IsAbroad(), StatusCode::CANNOT_TEAM_SAVE_ON_ABROAD);
    Require(!found->second.IsTrade(), StatusCode::CANNOT_TEAM_SAVE_ON_TRADE);
    if (i < eleven) Require(IsKeeper(found->second) == (id == deck.goalKeeper));
    unused.erase(found);
  }
  Require(std::ranges::count(club.Formations(), deck.formation_id));
}

// The first deck keeps its bench full while the squad has footballers outside it, as every start of the game would
// make it: a bench place left empty there takes one of them, those just taken off the deck last. So the eighteen that
// the first deck needs stay in a deck, where no sale can take them, and the start's bench fill never has to sign
// footballers for a club that sold its own.
void CompleteFirstBench(const Club& club, TeamData& deck, const std::optional<TeamData>& stored) {
  const std::vector<TeamData> decks = club.Decks();
  if (!decks.empty() && deck.deck_num > decks.front().deck_num) return;
  std::vector<int64_t> taken_off;
  if (stored) {
    for (const int64_t id : stored->PlayersOnThePitch())
      if (!deck.IsPlayerInTeam(id)) taken_off.push_back(id);
    for (const int64_t id : stored->subPlayers)
      if (id != 0 && !deck.IsPlayerInTeam(id)) taken_off.push_back(id);
  }
  CompleteBench(club, deck, taken_off);
}

bool IsDeckNumber(int deck_num) {
  return (deck_num >= 1 && deck_num <= Constant("MAX_DECK_NUM")) ||
         (deck_num >= kArenaFirstDeck && deck_num <= kArenaLastDeck);
}

// Gives the flag of a deck type to one deck and takes it from the others of its kind.
void MoveFlag(Club& club, TeamData& chosen, int deck_type) {
  const bool arena = chosen.deck_num >= kArenaFirstDeck;
  for (TeamData other : club.Decks()) {
    if (other.deck_num == chosen.deck_num || (other.deck_num >= kArenaFirstDeck) != arena) continue;
    int* flag = other.DeckFlag(deck_type);
    if (!flag || *flag == 0) continue;
    *flag = 0;
    club.Store(other);
  }
  if (int* flag = chosen.DeckFlag(deck_type)) *flag = 1;
}

// Arena decks: the main one holds spare flag 1 as 1, the others as 2.
void MarkArenaDecks(Club& club, int main_deck_num) {
  for (TeamData deck : club.Decks()) {
    if (deck.deck_num < kArenaFirstDeck) continue;
    deck.spare_deck_flag1 =
        deck.deck_num == main_deck_num ? TeamDefine::ARENA_DECK_FLAG_MAIN : TeamDefine::ARENA_DECK_FLAG_SUB;
    club.Store(deck);
  }
}

std::shared_ptr<RegulationData> CupRegulation(int cup_type, int schedule) {
  std::shared_ptr<EntryCupScheduleRow> row;
  if (cup_type == kNormalCup) row = CupScheduleDataManager::Get(schedule);
  if (cup_type == kRegulationCup) row = RegulationCupScheduleDataManager::Get(schedule);
  return row && row->regulation_id > 0 ? RegulationDataManager::Get(row->regulation_id) : nullptr;
}

// What breaks the cup's regulation, as the game's regulation check names it.
std::vector<RegulationCheck> Violations(const Club& club, const TeamData& deck, const RegulationData& regulation) {
  std::vector<RegulationCheck> found;
  const auto add = [&](const char* type, std::string data) { found.push_back({Constant(type), std::move(data)}); };
  const int level = club.user.level;
  if (regulation.club_level_max > 0 && level > regulation.club_level_max) add("REGULATION_TYPE_LEVEL_LIMIT", "max");
  if (regulation.club_level_min > 0 && level < regulation.club_level_min) add("REGULATION_TYPE_LEVEL_LIMIT", "min");

  std::vector<std::shared_ptr<PcFootballerData>> eleven;
  for (const int64_t id : deck.PlayersOnThePitch())
    eleven.push_back(PcFootballerDataManager::Get(club.Footballer(id).footballer_id));
  std::erase(eleven, nullptr);
  int total = 0, highest = 0, lowest = 99;
  for (const auto& footballer : eleven) {
    total += footballer->rarity_id;
    highest = std::max(highest, footballer->rarity_id);
    lowest = std::min(lowest, footballer->rarity_id);
  }
  if (regulation.pitch_limit_rarity_max > 0 && highest > regulation.pitch_limit_rarity_max)
    add("REGULATION_TYPE_RARITY_LIMIT", "max");
  if (regulation.pitch_limit_rarity_min > 0 && lowest < regulation.pitch_limit_rarity_min)
    add("REGULATION_TYPE_RARITY_LIMIT", "min");
  const int total_max = regulation.pitch_limit_total_rarity_max > 0 ? regulation.pitch_limit_total_rarity_max
                                                                    : DeckLimit::DEFAULT_MAX_COST;
  if (total > total_max) add("REGULATION_TYPE_TOTAL_RARITY_LIMIT", "max");
  if (regulation.pitch_limit_total_rarity_min > 0 && total < regulation.pitch_limit_total_rarity_min)
    add("REGULATION_TYPE_TOTAL_RARITY_LIMIT", "min");
  if (regulation.pitch_limit_total_nationality > 0) {
    int count = 0;
    for (const int nationality : regulation.GetTotalNationalitiesList().value_or(std::vector<int>{}))
      count += static_cast<int>(std::ranges::count(eleven, nationality, &PcFootballerData::nationality_id));
    if (count < regulation.pitch_limit_total_nationality) add("REGULATION_TYPE_NATIONALITY_LIMIT", "");
  }
  for (const auto& limit : regulation.GetIndividualSpecialtiesList().value_or(std::vector<PitchLimitSpecialties>{})) {
    const auto count = std::ranges::count(eleven, limit.pc_footballer_specialty_id,
                                          &PcFootballerData::other_pc_footballers_specialty_id);
    if (count > limit.limit_value)
      add("REGULATION_TYPE_SPECIALITY_LIMIT", std::to_string(limit.pc_footballer_specialty_id));
  }
  return found;
}

// No deck is entered in that kind of cup any more. A beginner cup is played with the cup deck.
int CupDeckType(int cup_type) {
  return Constant(cup_type == kRegulationCup ? "DECK_TYPE_REGULATION_CUP" : "DECK_TYPE_CUP");
}

void ClearCupFlags(Club& club, int cup_type) {
  const int deck_type = CupDeckType(cup_type);
  for (TeamData deck : club.Decks()) {
    int* flag = deck.DeckFlag(deck_type);
    if (!flag || *flag == 0) continue;
    *flag = 0;
    club.Store(deck);
  }
}

void ReplyEntry(Request& request) {
  const auto entry = request.db.Row(
      "SELECT cup_type, target_schedule_value FROM cup_entries WHERE user_id = ? ORDER BY cup_type LIMIT 1",
      request.club().id());
  request.Reply("cup_type", entry ? (*entry)["cup_type"].Int() : 0);
  request.Reply("target_schedule_value", entry ? Json((*entry)["target_schedule_value"].Int()) : Json());
}

}  // namespace

API_HANDLER(GetUserTeam) {
  const std::optional<int> other = request.OptionalArg("user_id");
  if (other && *other != request.club().id()) {
    // Another club's main deck, and the footballers in it, which its information window shows as its starting members:
    // that window opens only on a club that a list showed the caller. Club ids run in order, and any other is answered
    // as a club that does not exist.
    Require(WasShown(request.db, request.club().id(), *other), StatusCode::USER_NOT_FOUND);
    Club club(request.db, *other);
    const TeamData deck = club.MainDeck();
    std::vector<OwnedFootballerData> members;
    for (const auto& footballer : club.Footballers())
      if (deck.IsPlayerInTeam(footballer.id)) members.push_back(footballer);
    request.Reply("cup_type", 0);
    request.Reply("target_schedule_value", Json());
    request.Reply("user_teams", std::vector<TeamData>{deck});
    request.Reply("user_footballers", members);
    return;
  }
  // All decks, whatever the deck type asked for: the client replaces its decks with the reply's.
  Club& club = request.club();
  ReplyEntry(request);
  request.Reply("user_teams", club.Decks());
  request.Reply("user_footballers", club.Footballers());
  Json formations = Json::Array();
  for (const int id : club.Formations()) formations.Add(Json::Object({{"formation_id", id}}));
  request.Reply("formation_ids", formations);
}

API_HANDLER(SaveUserTeam) {
  Club& club = request.club();
  const int deck_num = request.Arg("deck_num");
  Require(IsDeckNumber(deck_num));
  std::optional<TeamData> stored = club.Deck(deck_num);
  TeamData deck = stored.value_or(TeamData{});
  deck.deck_num = deck_num;
  if (const auto name = request.OptionalArg<std::string>("deck_name")) {
    Require(platform::Utf16Length(*name) <= kDeckNameUnits && LanguageDataManager::IsTypedText(*name));
    deck.deck_name = *name;
  }
  if (deck.deck_name.empty()) deck.deck_name = "Deck " + std::to_string(deck_num % 100);
  deck.formation_id = request.Arg("formation_id");
  Require(deck.formation_id >= 1 && deck.formation_id <= 38);
  deck.goalKeeper = request.Arg<int64_t>("user_footballer_id_keeper");
  ReadSlots(request, "user_footballer_id", deck.fieldPlayers);
  ReadSlots(request, "user_footballer_id_bench", deck.subPlayers);
  RequireOwnLineUp(club, deck);
  CompleteFirstBench(club, deck, stored);
  for (const auto& [key, role] : {std::pair{"role_kicker_fk_short_num", &deck.role_kicker_fk_short_num},
                                  {"role_kicker_fk_long_num", &deck.role_kicker_fk_long_num},
                                  {"role_kicker_ck_left_num", &deck.role_kicker_ck_left_num},
                                  {"role_kicker_ck_right_num", &deck.role_kicker_ck_right_num},
                                  {"role_kicker_pk_num", &deck.role_kicker_pk_num},
                                  {"role_captain_num", &deck.role_captain_num}}) {
    *role = request.OptionalArg<int64_t>(key);
    // The game sends a set piece without its taker as -1.
    if (*role == TeamDefine::ROLE_NONE) role->reset();
    Require(!*role || (**role >= 1 && **role <= TeamDefine::FIELD_PLAYER_NUM + 1));
  }

  // With no type the deck keeps its flags. A cup type enters the cup with it.
  Json campaigns = Json::Array();
  const std::optional<int> deck_type = request.OptionalArg("deck_type");
  const int cup_type = request.OptionalArg("cup_type").value_or(0);
  const std::optional<int> schedule = request.OptionalArg("target_schedule_value");
  std::vector<RegulationCheck> violations;
  if (deck_type && (*deck_type == Constant("DECK_TYPE_CUP") || *deck_type == Constant("DECK_TYPE_REGULATION_CUP"))) {
    // The cup deck serves a normal cup and a beginner cup: the one named, else the one the club holds.
    int entry_type = kRegulationCup;
    if (*deck_type == Constant("DECK_TYPE_CUP")) {
      const bool holds_beginner =
          request.db.Row("SELECT 1 FROM cup_entries WHERE user_id = ? AND cup_type = ?", club.id(), kBeginnerCup)
              .has_value();
      entry_type = cup_type == kBeginnerCup || (cup_type != kNormalCup && holds_beginner) ? kBeginnerCup : kNormalCup;
    }
    // A deck already entered keeps its entry: the cup that the client last looked at may be another one.
    const int* flag = deck.DeckFlag(*deck_type);
    const auto entered = request.db.Row(
        "SELECT target_schedule_value FROM cup_entries WHERE user_id = ? AND cup_type = ?", club.id(), entry_type);
    int target = 0;
    if (flag && *flag != 0 && entered) {
      target = (*entered)["target_schedule_value"].Int();
    } else {
      Require(cup_type == entry_type);
      Require(schedule && *schedule > 0);
      target = *schedule;
    }
    const bool new_entry = !entered || (*entered)["target_schedule_value"].Int() != target;
    if (new_entry) OnCupEntryAsked::Run(request, entry_type, target);
    if (const auto regulation = CupRegulation(entry_type, target)) violations = Violations(club, deck, *regulation);
    if (violations.empty()) {
      // The kinds share the one entry: entering one withdraws from the others.
      for (const int other_type : kEntryKinds) {
        if (other_type == entry_type ||
            request.db.Run("DELETE FROM cup_entries WHERE user_id = ? AND cup_type = ?", club.id(), other_type) == 0)
          continue;
        if (CupDeckType(other_type) == *deck_type) continue;
        ClearCupFlags(club, other_type);
        if (int* other_flag = deck.DeckFlag(CupDeckType(other_type))) *other_flag = 0;
      }
      request.db.Run("REPLACE INTO cup_entries VALUES (?, ?, ?)", club.id(), entry_type, target);
      MoveFlag(club, deck, *deck_type);
      if (new_entry) OnCupEntered::Run(request, entry_type, target, campaigns);
    }
  } else if (deck_type && *deck_type == Constant("DECK_TYPE_ARENA_FORMATION")) {
    Require(deck_num >= kArenaFirstDeck);
    if (!stored) deck.spare_deck_flag1 = TeamDefine::ARENA_DECK_FLAG_SUB;
  } else if (deck_type && deck.DeckFlag(*deck_type)) {
    MoveFlag(club, deck, *deck_type);
  }

  if (!violations.empty()) {
    // A refused entry keeps the deck as it was, and says why.
    request.status = StatusCode::CUP_REGULATION_VIOLATION;
    request.Reply("get_campaign_items", Json::Array());
    request.Reply("regulation_check", violations);
    request.Reply("user_teams", club.Decks());
    return;
  }
  deck.WorkToParam();
  club.Store(deck);
  if (deck_num >= kArenaFirstDeck) {
    const auto decks = club.Decks();
    const auto main = std::ranges::find(decks, TeamDefine::ARENA_DECK_FLAG_MAIN, &TeamData::spare_deck_flag1);
    MarkArenaDecks(club, main != decks.end() ? main->deck_num : deck_num);
  }

  request.Reply("get_campaign_items", campaigns);
  request.Reply("regulation_check", Json::Array());
  request.Reply("user_teams", club.Decks());
}

API_HANDLER(CancelCupEntry) {
  Club& club = request.club();
  const int cup_type = request.Arg("cup_type");
  Require(std::ranges::count(kEntryKinds, cup_type) > 0);
  request.db.Run("DELETE FROM cup_entries WHERE user_id = ? AND cup_type = ?", club.id(), cup_type);
  ClearCupFlags(club, cup_type);
  request.Reply("user_teams", club.Decks());
}

}  // namespace server
