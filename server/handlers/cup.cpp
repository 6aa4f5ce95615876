// The cups: who has entered which, the standings of every club in each phase, the opponents drawn, the phases
// decided with their awards, and the rankings, past records and match statistics that the cup screens show. A club
// and the rivals it meets share one table of standings, so every match moves both.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "api/cup_define.h"
#include "api/cup_records.h"
#include "core/other_user.h"
#include "masterdata/tables/cup_tables.h"
#include "masterdata/tables/minor_cup_tables.h"
#include "masterdata/tables/phase_tables.h"
#include "masterdata/tables/rival_club_tables.h"
#include "masterdata/tables/table_support.h"
#include "model/opponent_data.h"
#include "model/opponent_type.h"
#include "model/owned_footballer_data.h"
#include "model/team_data.h"
#include "platform/base/json_mapper.h"
#include "platform/base/random.h"
#include "server/club/other_club.h"
#include "server/club/rivals.h"
#include "server/handler.h"
#include "server/handlers/cup_entry.h"
#include "server/handlers/cup_grades.h"
#include "server/handlers/friends.h"
#include "server/handlers/left_matches.h"
#include "server/handlers/match_transactions.h"

namespace server {
namespace {

constexpr int kNormal = static_cast<int>(CUP_TYPE::NORMAL_CUP);
constexpr int kRegulation = static_cast<int>(CUP_TYPE::REGULATION_CUP);
constexpr int kChallenge = static_cast<int>(CUP_TYPE::CHALLENGE_CUP);
constexpr int kBeginner = static_cast<int>(CUP_TYPE::BEGINNER_CUP);
// The clubs that a beginner cup's first round is played among, the entrant and the rivals that join it.
constexpr size_t kBeginnerField = 12;
constexpr int kPageSize = 20;

SCHEMA(R"(CREATE TABLE IF NOT EXISTS cup_standings (user_id INTEGER, cup_type INTEGER, schedule_id INTEGER,
  phase_number INTEGER, phase_id INTEGER, rank_group INTEGER, is_halfway INTEGER, win INTEGER, draw INTEGER,
  lose INTEGER, goals_for INTEGER, goals_against INTEGER, ranking INTEGER, viewed INTEGER, decided INTEGER,
  PRIMARY KEY (user_id, cup_type, schedule_id, phase_number));
CREATE TABLE IF NOT EXISTS cup_matches (id INTEGER PRIMARY KEY, user_id INTEGER, opponent_id INTEGER,
  cup_type INTEGER, schedule_id INTEGER, phase_number INTEGER, stats TEXT);
CREATE TABLE IF NOT EXISTS cup_match_keys (transaction_key TEXT PRIMARY KEY, cup_type INTEGER, schedule_id INTEGER,
  phase_number INTEGER);
CREATE TABLE IF NOT EXISTS cup_finished (user_id INTEGER, cup_type INTEGER, schedule_id INTEGER,
  phase_number INTEGER, result TEXT, reported INTEGER, PRIMARY KEY (user_id, cup_type, schedule_id, phase_number));
CREATE TABLE IF NOT EXISTS cup_campaigns (id INTEGER PRIMARY KEY, user_id INTEGER, item TEXT, reported INTEGER);
CREATE TABLE IF NOT EXISTS cup_campaigns_reached (user_id INTEGER, cup_type INTEGER, schedule_id INTEGER,
  campaign_type INTEGER, hurdle INTEGER, PRIMARY KEY (user_id, cup_type, schedule_id, campaign_type, hurdle));
CREATE TABLE IF NOT EXISTS cup_grades (user_id INTEGER, world_cup_group INTEGER, world_cup_type INTEGER,
  rank_group INTEGER, PRIMARY KEY (user_id, world_cup_group, world_cup_type));
CREATE TABLE IF NOT EXISTS beginner_runs (schedule_id INTEGER PRIMARY KEY, day TEXT NOT NULL))");

// What the server needs of a phase of any kind of cup. A challenge cup's one phase is its schedule, and has no id.
struct Phase {
  int id = 0;
  int number = 1;
  int upper = 0;
  int lower = 0;  // Of a normal cup's phase: where its grade-down line lies.
  int max_games = 0;
  int cost = 0;
  int win_exp = 0;
  int lose_exp = 0;
  int draw_exp = 0;
  int time_zone = 0;
  std::string start_at;
  std::string end_at;
  int all_games_group = 0;  // The campaign of a club that plays every match of the phase.
};

template <class Row>
Phase PhaseFrom(const Row& row, int id, int number, int upper) {
  Phase phase{id,
              number,
              upper,
              0,
              row.max_games,
              row.match_point_cost,
              row.award_win_footballer_exp,
              row.award_lose_footballer_exp,
              row.award_draw_footballer_exp,
              row.time_zone_type,
              row.start_at,
              row.end_at};
  if constexpr (requires { row.lower_user_count; }) phase.lower = row.lower_user_count;
  if constexpr (requires { row.cup_all_games_campaign_award_group; })
    phase.all_games_group = row.cup_all_games_campaign_award_group;
  return phase;
}

bool ScheduleExists(int type, int schedule) {
  if (type == kNormal) return CupScheduleDataManager::Get(schedule) != nullptr;
  if (type == kRegulation) return RegulationCupScheduleDataManager::Get(schedule) != nullptr;
  if (type == kChallenge) return ChallengeCupScheduleDataManager::Get(schedule) != nullptr;
  if (type == kBeginner) return BeginnerCupScheduleDataManager::Get(schedule) != nullptr;
  return false;
}

int PhaseCount(int type, int schedule) {
  if (type == kNormal) {
    const auto row = CupScheduleDataManager::Get(schedule);
    return row ? row->GetPhaseMax() : 0;
  }
  if (type == kRegulation) {
    const auto row = RegulationCupScheduleDataManager::Get(schedule);
    return row ? row->GetPhaseMax() : 0;
  }
  if (type == kBeginner) return BeginnerCupScheduleDataManager::Get(schedule) ? 2 : 0;
  return type == kChallenge && ChallengeCupScheduleDataManager::Get(schedule) ? 1 : 0;
}

std::optional<Phase> PhaseOf(int type, int schedule, int number) {
  if (type == kNormal) {
    if (const auto row = CupPhaseDataManager::GetData(schedule, number))
      return PhaseFrom(*row, row->id, row->phase_number, row->upper_user_count);
  } else if (type == kRegulation) {
    if (const auto row = RegulationCupPhaseDataManager::GetData(schedule, number))
      return PhaseFrom(*row, row->id, row->phase_number, row->upper_user_count);
  } else if (type == kChallenge && number == 1) {
    if (const auto row = ChallengeCupScheduleDataManager::Get(schedule)) return PhaseFrom(*row, 0, 1, 0);
  } else if (type == kBeginner) {
    // A beginner round is played in its hours of the day.
    if (const auto row = BeginnerCupPhaseDataManager::GetData(schedule, number)) {
      Phase phase{row->id,
                  row->phase_number,
                  row->upper_user_count,
                  0,
                  row->max_games,
                  row->match_point_cost,
                  row->award_win_footballer_exp,
                  row->award_lose_footballer_exp,
                  row->award_draw_footballer_exp,
                  row->time_zone_type};
      row->GetBeginnerCupStartEndTime(phase.start_at, phase.end_at);
      return phase;
    }
  }
  return std::nullopt;
}

std::optional<platform::DateTime> At(int time_zone, const std::string& text) {
  return DataBase::ParseUtc(time_zone, text);
}

bool HasStarted(const Phase& phase) {
  const auto start = At(phase.time_zone, phase.start_at);
  return start && *start <= Now();
}

bool HasEnded(const Phase& phase) {
  const auto end = At(phase.time_zone, phase.end_at);
  return end && *end < Now();
}

// The time from the entries' opening to the last phase's end, in which a cup is offered.
bool IsOffered(int type, int schedule) {
  std::optional<platform::DateTime> open;
  if (type == kNormal) {
    if (const auto row = CupScheduleDataManager::Get(schedule)) open = At(row->time_zone_type, row->entry_start_at);
  } else if (type == kRegulation) {
    if (const auto row = RegulationCupScheduleDataManager::Get(schedule))
      open = At(row->time_zone_type, row->entry_start_at);
  } else if (type == kBeginner) {
    const auto row = BeginnerCupScheduleDataManager::Get(schedule);
    if (!row) return false;
    const auto start = At(row->time_zone_type, row->start_at), end = At(row->time_zone_type, row->end_at);
    return start && end && *start <= Now() && Now() <= *end;
  }
  const auto last = PhaseOf(type, schedule, PhaseCount(type, schedule));
  return open && last && *open <= Now() && !HasEnded(*last);
}

// The number of a phase of a normal, regulation or beginner cup, by the phase's id.
std::optional<int> PhaseNumberOf(int type, int phase_id) {
  if (type == kNormal) {
    if (const auto row = CupPhaseDataManager::Get(phase_id)) return row->phase_number;
  } else if (type == kRegulation) {
    if (const auto row = RegulationCupPhaseDataManager::Get(phase_id)) return row->phase_number;
  } else if (type == kBeginner) {
    if (const auto row = BeginnerCupPhaseDataManager::Get(phase_id)) return row->phase_number;
  }
  return std::nullopt;
}

// A club's record in one phase of one cup.
struct Standing {
  int user_id = 0;
  int cup_type = 0;
  int schedule_id = 0;
  int phase_number = 1;
  int phase_id = 0;
  int rank_group = 0;
  int is_halfway = 0;
  int win = 0;
  int draw = 0;
  int lose = 0;
  int goals_for = 0;
  int goals_against = 0;
  int ranking = 0;
  int viewed = 0;
  bool decided = false;

  int Points() const { return 3 * win + draw; }
  int Diff() const { return goals_for - goals_against; }
  int Games() const { return win + draw + lose; }
};

Standing ReadStanding(const SqlRow& row) {
  return Standing{row["user_id"].Int(),  row["cup_type"].Int(),   row["schedule_id"].Int(), row["phase_number"].Int(),
                  row["phase_id"].Int(), row["rank_group"].Int(), row["is_halfway"].Int(),  row["win"].Int(),
                  row["draw"].Int(),     row["lose"].Int(),       row["goals_for"].Int(),   row["goals_against"].Int(),
                  row["ranking"].Int(),  row["viewed"].Int(),     row["decided"].Int() != 0};
}

void StoreStanding(Database& db, const Standing& s) {
  db.Run("INSERT OR REPLACE INTO cup_standings VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", s.user_id,
         s.cup_type, s.schedule_id, s.phase_number, s.phase_id, s.rank_group, s.is_halfway, s.win, s.draw, s.lose,
         s.goals_for, s.goals_against, s.ranking, s.viewed, s.decided ? 1 : 0);
}

// A draw of the cup's rivals and opponents. A normal cup's stages are played in tables by phase group, whose draws
// number as the clubs fall into the groups: they come from a stream of their own, so that they never shift what the
// other modes draw from the shared one. The other kinds, each one table, draw from the shared stream as they always
// have.
int Draw(int type, int min, int max) {
  static platform::RandomStream normal = platform::Random::Stream(kNormal);
  return type == kNormal ? normal.Range(min, max) : platform::Random::Range(min, max);
}

bool Ahead(const Standing& a, const Standing& b) {
  if (a.Points() != b.Points()) return a.Points() > b.Points();
  if (a.Diff() != b.Diff()) return a.Diff() > b.Diff();
  if (a.goals_for != b.goals_for) return a.goals_for > b.goals_for;
  return a.user_id < b.user_id;
}

// The kind of phase group (a "phase_groups" column) whose clubs meet in a phase, and are ranked among themselves: in
// a normal cup's in-country stage the hometown's group of the phase's number, in a continent stage its continent
// group. A world stage, and a cup of any other kind, is played as one table.
std::optional<int> GroupKindOf(int type, int schedule, int number) {
  if (type != kNormal) return std::nullopt;
  const auto stage = CupScheduleDataManager::Get(schedule);
  if (!stage) return std::nullopt;
  if (stage->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY)) return number;
  if (stage->world_cup_type == static_cast<int>(CUP_STEP::CONTINENT)) return 5;
  return std::nullopt;
}

// One table of clubs that meet, in table order. A decided phase keeps its places; a running one is ranked as it
// stands, where a club that has not played yet has no place and comes last.
std::vector<Standing> Ranked(std::vector<Standing> table) {
  const bool decided = std::ranges::any_of(table, &Standing::decided);
  if (decided) {
    // Clubs without a place come last; two that share a place, as a club decided later beside one decided with the
    // table, stand by their records.
    std::ranges::sort(table, [](const Standing& a, const Standing& b) {
      const int ra = a.ranking > 0 ? a.ranking : 1 << 30, rb = b.ranking > 0 ? b.ranking : 1 << 30;
      return ra != rb ? ra < rb : Ahead(a, b);
    });
    return table;
  }
  std::ranges::sort(table, [](const Standing& a, const Standing& b) {
    if ((a.Games() > 0) != (b.Games() > 0)) return a.Games() > 0;
    return Ahead(a, b);
  });
  int place = 0;
  for (Standing& s : table) s.ranking = s.Games() > 0 ? ++place : 0;
  return table;
}

// The hometown of a club, 0 for none.
int HometownOf(Database& db, int user_id) {
  const SqlValue hometown = db.Value("SELECT json_extract(record, '$.hometown_id') FROM clubs WHERE id = ?", user_id);
  return hometown.IsNull() ? 0 : hometown.Int();
}

// The group whose table a club of that hometown plays in; -1 for a hometown that has none, 0 where the phase is one
// table.
int GroupOf(int type, int schedule, int number, int hometown) {
  const std::optional<int> kind = GroupKindOf(type, schedule, number);
  return kind ? PhaseGroupsDataManager::GetPhaseId(*kind, hometown) : 0;
}

// The tables of a phase, by the group of clubs that meet in each.
std::map<int, std::vector<Standing>> PhaseTables(Database& db, int type, int schedule, int number) {
  std::map<int, std::vector<Standing>> tables;
  for (const SqlRow& row : db.Rows("SELECT s.*, json_extract(c.record, '$.hometown_id') AS hometown FROM "
                                   "cup_standings s LEFT JOIN clubs c ON c.id = s.user_id WHERE s.cup_type = ? AND "
                                   "s.schedule_id = ? AND s.phase_number = ?",
                                   type, schedule, number)) {
    const int hometown = row["hometown"].IsNull() ? 0 : row["hometown"].Int();
    tables[GroupOf(type, schedule, number, hometown)].push_back(ReadStanding(row));
  }
  for (auto& [group, table] : tables) table = Ranked(std::move(table));
  return tables;
}

// The table of the phase that the club plays in, or would play in by its hometown.
std::vector<Standing> PhaseTable(Database& db, int type, int schedule, int number, int user_id) {
  std::map<int, std::vector<Standing>> tables = PhaseTables(db, type, schedule, number);
  const auto table = tables.find(GroupOf(type, schedule, number, HometownOf(db, user_id)));
  return table == tables.end() ? std::vector<Standing>() : std::move(table->second);
}

std::optional<Standing> StandingOf(Database& db, int user_id, int type, int schedule, int number) {
  for (const Standing& s : PhaseTable(db, type, schedule, number, user_id)) {
    if (s.user_id == user_id) return s;
  }
  return std::nullopt;
}

// The club's latest phase of the cup.
std::optional<Standing> CurrentStanding(Database& db, int user_id, int type, int schedule) {
  const auto number =
      db.Value("SELECT MAX(phase_number) FROM cup_standings WHERE user_id = ? AND cup_type = ? AND schedule_id = ?",
               user_id, type, schedule);
  if (number.IsNull()) return std::nullopt;
  return StandingOf(db, user_id, type, schedule, number.Int());
}

// A club's grade in a continent or world cup: the one its last stage of the series gave it, else the stage's lowest.
// An in-country cup and the other kinds have none.
int GradeFor(Database& db, int user_id, int type, int schedule) {
  if (type != kNormal) return 0;
  const auto row = CupScheduleDataManager::Get(schedule);
  if (!row || row->world_cup_type == static_cast<int>(CUP_STEP::IN_COUNTRY)) return 0;
  const auto kept =
      db.Value("SELECT rank_group FROM cup_grades WHERE user_id = ? AND world_cup_group = ? AND world_cup_type = ?",
               user_id, row->world_cup_group, row->world_cup_type);
  if (!kept.IsNull()) return kept.Int();
  return static_cast<int>(row->world_cup_type == static_cast<int>(CUP_STEP::CONTINENT)
                              ? CUP_GRADE::CONTINENT_CUP_MOST_LOW_GRADE
                              : CUP_GRADE::WORLD_CUP_MOST_LOW_GRADE);
}

void KeepGrade(Database& db, int user_id, const CupScheduleData& stage, int rank_group) {
  db.Run("INSERT OR REPLACE INTO cup_grades VALUES (?, ?, ?, ?)", user_id, stage.world_cup_group, stage.world_cup_type,
         rank_group);
}

// Today's date where a beginner cup's first round is played.
std::string BeginnerToday(int schedule) {
  const auto first = BeginnerCupPhaseDataManager::GetData(schedule, 1);
  return DataBase::NowIn(first ? first->time_zone_type : 0).Date().ToString("yyyy-MM-dd");
}

// Places a club in the cup's first phase at its grade (or at `rank_group`), unless it has a standing already.
void EnsureEntered(Database& db, int user_id, int type, int schedule, int rank_group = -1) {
  if (CurrentStanding(db, user_id, type, schedule)) return;
  if (rank_group < 0) rank_group = GradeFor(db, user_id, type, schedule);
  const auto first = PhaseOf(type, schedule, 1);
  if (!first) return;
  Standing standing{.user_id = user_id,
                    .cup_type = type,
                    .schedule_id = schedule,
                    .phase_number = 1,
                    .phase_id = first->id,
                    .rank_group = rank_group};
  StoreStanding(db, standing);
  // A beginner cup's rounds are the day's on which its first club entered.
  if (type == kBeginner) db.Run("INSERT OR IGNORE INTO beginner_runs VALUES (?, ?)", schedule, BeginnerToday(schedule));
}

// The normal or regulation cup that the club has entered with a deck; none without one.
std::optional<std::pair<int, int>> EntryOf(Database& db, int user_id) {
  const auto row = db.Row(
      "SELECT cup_type, target_schedule_value FROM cup_entries WHERE user_id = ? ORDER BY cup_type LIMIT 1", user_id);
  if (!row) return std::nullopt;
  return std::pair((*row)["cup_type"].Int(), (*row)["target_schedule_value"].Int());
}

// The challenge cup that runs now, or else the next to open, for the club's division.
std::shared_ptr<ChallengeCupScheduleData> ChallengeCupFor(int division_id) {
  if (const auto running = ChallengeCupScheduleDataManager::GetHeldPeriodData(division_id)) return running;
  return ChallengeCupScheduleDataManager::GetNextOpeningData(Now(), division_id);
}

bool IsChallengeRunning(int schedule) {
  const auto phase = PhaseOf(kChallenge, schedule, 1);
  return phase && HasStarted(*phase) && !HasEnded(*phase);
}

std::optional<int> Field(const std::optional<Standing>& s, int Standing::* field) {
  return s ? std::optional((*s).*field) : std::nullopt;
}

// The club's standing in the cup as the game's screens read it: each phase it reached, and its present one.
CupResult ResultOf(Database& db, int user_id, int type, int schedule) {
  CupResult result;
  result.cup_type = type;
  result.target_schedule_value = schedule;
  std::optional<int>* fields[4][7] = {
      {&result.phase_1_point, &result.phase_1_goal_diff, &result.phase_1_ranking, &result.phase_1_win,
       &result.phase_1_lose, &result.phase_1_draw, &result.phase_1_result_viewed},
      {&result.phase_2_point, &result.phase_2_goal_diff, &result.phase_2_ranking, &result.phase_2_win,
       &result.phase_2_lose, &result.phase_2_draw, &result.phase_2_result_viewed},
      {&result.phase_3_point, &result.phase_3_goal_diff, &result.phase_3_ranking, &result.phase_3_win,
       &result.phase_3_lose, &result.phase_3_draw, &result.phase_3_result_viewed},
      {&result.phase_4_point, &result.phase_4_goal_diff, &result.phase_4_ranking, &result.phase_4_win,
       &result.phase_4_lose, &result.phase_4_draw, &result.phase_4_result_viewed}};
  for (int k = 1; k <= 4; ++k) {
    const std::optional<Standing> s = StandingOf(db, user_id, type, schedule, k);
    std::optional<int>* const* phase = fields[k - 1];
    *phase[0] = s ? std::optional(s->Points()) : std::nullopt;
    *phase[1] = s ? std::optional(s->Diff()) : std::nullopt;
    *phase[2] = Field(s, &Standing::ranking);
    *phase[3] = Field(s, &Standing::win);
    *phase[4] = Field(s, &Standing::lose);
    *phase[5] = Field(s, &Standing::draw);
    *phase[6] = Field(s, &Standing::viewed);
  }
  const std::optional<Standing> current = CurrentStanding(db, user_id, type, schedule);
  result.target_phase_id = type == kChallenge ? std::nullopt
                           : current          ? std::optional(current->phase_id)
                                              : [&] {
                                         const auto first = PhaseOf(type, schedule, 1);
                                         return first ? std::optional(first->id) : std::nullopt;
                                       }();
  result.target_rank_group = current ? current->rank_group : GradeFor(db, user_id, type, schedule);
  return result;
}

OtherResult OtherResultOf(const Standing& s) { return OtherResult(s.ranking, s.win, s.draw, s.lose, s.Diff()); }

// The awards of a range of ranks in one group of a kind's award table.
template <class Manager>
std::vector<AwardItem> AwardsOf(int group, int rank) {
  std::vector<AwardItem> items;
  if (group < 0 || rank <= 0) return items;
  for (const auto& row : Manager::AllData()) {
    if (row->group == group && row->rank_min <= rank && rank <= row->rank_max) {
      DataBase::ReadList(row->cup_award_items, items);
      break;
    }
  }
  return items;
}

// The phase's awards for a place, and the cup's when the phase is its last.
void AwardsFor(const Standing& s, bool final_phase, FinishedCupResult& result) {
  const int rank = s.ranking;
  if (s.cup_type == kNormal) {
    const auto schedule = CupScheduleDataManager::Get(s.schedule_id);
    const auto phase = CupPhaseDataManager::Get(s.phase_id);
    std::vector<CupScheAward> groups;
    if (phase) DataBase::ReadList(phase->cup_phase_award_groups, groups);
    for (const CupScheAward& group : groups) {
      if (group.rank_group == 0 || group.rank_group == s.rank_group)
        result.cup_phase_award_items = AwardsOf<CupAwardDataManager>(group.cup_award_group, rank);
    }
    if (final_phase && schedule)
      result.cup_award_items = AwardsOf<CupAwardDataManager>(schedule->GetAwardGroupId(s.rank_group), rank);
  } else if (s.cup_type == kRegulation) {
    const auto schedule = RegulationCupScheduleDataManager::Get(s.schedule_id);
    if (const auto phase = RegulationCupPhaseDataManager::Get(s.phase_id))
      result.cup_phase_award_items =
          AwardsOf<RegulationCupAwardDataManager>(phase->regulation_cup_phase_award_group, rank);
    if (final_phase && schedule)
      result.cup_award_items = AwardsOf<RegulationCupAwardDataManager>(schedule->regulation_cup_award_group, rank);
  } else if (s.cup_type == kBeginner) {
    const auto schedule = BeginnerCupScheduleDataManager::Get(s.schedule_id);
    if (const auto phase = BeginnerCupPhaseDataManager::Get(s.phase_id))
      result.cup_phase_award_items = AwardsOf<BeginnerCupAwardDataManager>(phase->beginner_cup_phase_award_group, rank);
    if (final_phase && schedule)
      result.cup_award_items = AwardsOf<BeginnerCupAwardDataManager>(schedule->beginner_cup_award_group, rank);
  } else if (s.cup_type == kChallenge) {
    if (const auto schedule = ChallengeCupScheduleDataManager::Get(s.schedule_id)) {
      result.cup_award_items = AwardsOf<ChallengeCupAwardsDataManager>(schedule->challenge_cup_award_group, rank);
      if (s.Games() > 0)
        result.cup_phase_award_items =
            AwardsOf<ChallengeCupAwardsDataManager>(schedule->challenge_cup_base_award_group, 1);
    }
  }
}

// A club placed in a stage's final goes on to the next stage at `grade`: a rival club enters it as it would, and a
// club that held its entry for this stage holds it for the next, with the same deck.
void PassOn(Database& db, int user_id, const CupScheduleData& stage, const CupScheduleData& onward, int grade) {
  KeepGrade(db, user_id, onward, grade);
  if (db.Row("SELECT 1 FROM rivals WHERE user_id = ?", user_id)) EnsureEntered(db, user_id, kNormal, onward.id, grade);
  db.Run(
      "UPDATE cup_entries SET target_schedule_value = ? WHERE user_id = ? AND cup_type = ? AND "
      "target_schedule_value = ?",
      onward.id, user_id, kNormal, stage.id);
}

// Ends a phase: in each of its tables each club takes its place (none without a match), receives the awards of it
// once, and goes on to the next phase when the place is among those that do. `announce` leaves the result for the club
// to be shown. The `caller`'s club is the one that its request or hook will store, so its awards go there. A past cup
// that a new setup plays out (`grant` false) keeps its results and awards on record without handing the awards out
// again.
int DecidePhase(Database& db, int type, int schedule, int number, bool announce, Club* caller = nullptr,
                bool grant = true) {
  std::map<int, std::vector<Standing>> tables = PhaseTables(db, type, schedule, number);
  const auto undecided = [](const std::vector<Standing>& table) {
    return std::ranges::any_of(table, [](const Standing& s) { return !s.decided; });
  };
  if (std::ranges::none_of(tables, [&](const auto& group) { return undecided(group.second); })) return 0;
  const int count = PhaseCount(type, schedule);
  const std::optional<Phase> next = number < count ? PhaseOf(type, schedule, number + 1) : std::nullopt;
  const std::optional<Phase> phase = PhaseOf(type, schedule, number);
  int placed = 0;
  for (auto& [group, table] : tables) {
    // A table decided before keeps its places. A club that comes to it later is decided on its own: with no match
    // played it has no place; with matches, as a club set up later that played its past cup against clubs already
    // placed, it takes the place that its record gives it among those that played, as the table's first decision
    // ranked them.
    const bool late = std::ranges::any_of(table, &Standing::decided);
    const auto late_place = [&](const Standing& s) {
      if (s.Games() == 0) return 0;
      return 1 + static_cast<int>(std::ranges::count_if(table, [&](const Standing& other) {
               return other.user_id != s.user_id && other.Games() > 0 && Ahead(other, s);
             }));
    };
    int place = 0;
    for (Standing& s : table) {
      if (s.decided) continue;
      ++placed;
      s.ranking = late ? late_place(s) : s.Games() > 0 ? ++place : 0;
      s.decided = true;
      // A result that is not announced, such as a past cup's, counts as seen.
      if (!announce) s.viewed = 1;
      StoreStanding(db, s);

      FinishedCupResult result{.cup_type = type,
                               .target_schedule_value = schedule,
                               .target_phase_id = type == kChallenge ? std::nullopt : std::optional(s.phase_id),
                               .phase_ranking = s.ranking,
                               .rank_group = s.rank_group};
      AwardsFor(s, !next, result);
      std::vector<AwardItem> all = result.cup_award_items;
      all.insert(all.end(), result.cup_phase_award_items.begin(), result.cup_phase_award_items.end());
      std::optional<Club> other;
      Club& club = caller && caller->id() == s.user_id ? *caller : other.emplace(db, s.user_id);
      if (grant && !all.empty()) club.Grant(all);
      if (other) club.Save();
      db.Run("INSERT OR REPLACE INTO cup_finished VALUES (?, ?, ?, ?, ?, ?)", s.user_id, type, schedule, number,
             platform::ToJson(result).Dump(), announce ? 0 : 1);
      // A continent or world cup is never lost: every club that played goes on, a grade up or down by its place.
      const auto stage = type == kNormal ? CupScheduleDataManager::Get(schedule) : nullptr;
      const bool later_stage = stage && stage->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY);
      const bool goes_on =
          next && s.ranking > 0 && phase && (later_stage || phase->upper == 0 || s.ranking <= phase->upper);
      const int grade = stage && phase ? cup_grades::After(stage->world_cup_type, phase->number, phase->upper,
                                                           phase->lower, s.rank_group, s.ranking)
                                       : s.rank_group;
      if (later_stage && grade != s.rank_group) KeepGrade(db, s.user_id, *stage, grade);
      if (stage && !next && s.ranking > 0 && phase) {
        // A stage's final sends its places on to the series' next stage: from the in-country final the first to grade
        // S, the next to A and the others to the continent's lowest; from the continent final each at its grade.
        if (const auto onward = CupScheduleDataManager::GetNextCup(stage); onward && (later_stage || phase->upper != 0))
          PassOn(db, s.user_id, *stage, *onward,
                 later_stage ? grade : cup_grades::Passage(s.ranking, phase->upper, phase->lower));
      }
      if (goes_on) {
        StoreStanding(db, Standing{.user_id = s.user_id,
                                   .cup_type = type,
                                   .schedule_id = schedule,
                                   .phase_number = number + 1,
                                   .phase_id = next->id,
                                   .rank_group = grade,
                                   .is_halfway = s.is_halfway});
      }
    }
  }
  return placed;
}

// A campaign reward of a cup's schedule that the club reaches, granted once; it is announced with the cup's next
// result unless `reported` (said in the reply that reached it).
std::optional<GetCampaignItem> Reach(Database& db, Club& club, int type, int schedule, CUP_CAMPAIGN_TYPE campaign,
                                     int hurdle, const std::string& awards, bool reported) {
  GetCampaignItem item{.cup_campaign_type = static_cast<int>(campaign), .achieve_hurdle = hurdle};
  DataBase::ReadList(awards, item.award_items);
  if (item.award_items.empty()) return std::nullopt;
  if (db.Run("INSERT OR IGNORE INTO cup_campaigns_reached VALUES (?, ?, ?, ?, ?)", club.id(), type, schedule,
             static_cast<int>(campaign), hurdle) == 0)
    return std::nullopt;
  club.Grant(item.award_items);
  db.Run("INSERT INTO cup_campaigns (user_id, item, reported) VALUES (?, ?, ?)", club.id(),
         platform::ToJson(item).Dump(), reported ? 1 : 0);
  return item;
}

// The entry campaign of the cup's schedule: the first row of its award group.
template <class Manager>
std::optional<GetCampaignItem> ReachEntry(Database& db, Club& club, int type, int schedule, int group) {
  if (group <= 0) return std::nullopt;
  for (const auto& row : Manager::AllData()) {
    if (row->group == group)
      return Reach(db, club, type, schedule, CUP_CAMPAIGN_TYPE::ENTRY, 0, row->cup_award_items, true);
  }
  return std::nullopt;
}

// The match-count and win-count campaigns of a normal cup that the club's matches in it have reached: each row of the
// schedule's games and wins award groups rewards the number of matches, or of wins, that its lowest rank names. Those
// newly reached are added to `reached`.
void ReachPlayCampaigns(Database& db, Club& club, int type, int schedule, bool reported,
                        std::vector<GetCampaignItem>& reached) {
  if (type != kNormal) return;
  const auto row = CupScheduleDataManager::Get(schedule);
  if (!row) return;
  const auto totals = db.Row(
      "SELECT SUM(win + draw + lose) AS games, SUM(win) AS wins FROM cup_standings WHERE user_id = ? AND "
      "cup_type = ? AND schedule_id = ?",
      club.id(), type, schedule);
  if (!totals || (*totals)["games"].IsNull()) return;
  const std::pair<int, CUP_CAMPAIGN_TYPE> counts[] = {
      {row->cup_games_campaign_award_group, CUP_CAMPAIGN_TYPE::MATCH_COUNT},
      {row->cup_wins_campaign_award_group, CUP_CAMPAIGN_TYPE::WIN_COUNT}};
  for (const auto& [group, campaign] : counts) {
    const int count = campaign == CUP_CAMPAIGN_TYPE::MATCH_COUNT ? (*totals)["games"].Int() : (*totals)["wins"].Int();
    if (group <= 0) continue;
    for (const auto& award : CupAwardDataManager::AllData()) {
      if (award->group != group || award->rank_min <= 0 || award->rank_min > count) continue;
      if (auto item = Reach(db, club, type, schedule, campaign, award->rank_min, award->cup_award_items, reported))
        reached.push_back(std::move(*item));
    }
  }
}

// The campaign of the first row of an award group, reached once at `hurdle`.
template <class Manager>
void ReachGroup(Database& db, Club& club, int type, int schedule, CUP_CAMPAIGN_TYPE campaign, int hurdle, int group,
                bool reported, std::vector<GetCampaignItem>& reached) {
  if (group <= 0) return;
  for (const auto& row : Manager::AllData()) {
    if (row->group != group) continue;
    if (auto item = Reach(db, club, type, schedule, campaign, hurdle, row->cup_award_items, reported))
      reached.push_back(std::move(*item));
    return;
  }
}

// The stages of the series of a normal cup, in table order.
std::vector<std::shared_ptr<CupScheduleData>> SeriesOf(const CupScheduleData& stage) {
  std::vector<std::shared_ptr<CupScheduleData>> stages;
  for (const auto& row : CupScheduleDataManager::AllData()) {
    if (row->world_cup_group == stage.world_cup_group) stages.push_back(row);
  }
  return stages;
}

// Whether the phase is the last of its series' last stage, whose all-games campaign crowns the whole series.
bool IsSeriesFinal(int type, int schedule, int number) {
  if (type != kNormal) return false;
  const auto stage = CupScheduleDataManager::Get(schedule);
  return stage && !CupScheduleDataManager::GetNextCup(stage) && number == PhaseCount(type, schedule) &&
         SeriesOf(*stage).size() > 1;
}

// The campaigns of playing a cup through: a club that has played every match of a phase reaches the phase's
// all-games campaign (all matches); a club that has played in every stage of a normal cup's series reaches the
// all-games campaign of the series' last phase instead (all stages), its hurdle the number of stages. Those newly
// reached are added to `reached`.
void ReachAllPlayCampaigns(Database& db, Club& club, int type, int schedule, int number, bool reported,
                           std::vector<GetCampaignItem>& reached) {
  const auto phase = PhaseOf(type, schedule, number);
  if (!phase || phase->all_games_group <= 0) return;
  const auto standing = StandingOf(db, club.id(), type, schedule, number);
  if (!standing) return;
  if (IsSeriesFinal(type, schedule, number)) {
    const auto stages = SeriesOf(*CupScheduleDataManager::Get(schedule));
    const bool everywhere = std::ranges::all_of(stages, [&](const auto& stage) {
      return db.Value(
                   "SELECT COUNT(*) FROM cup_standings WHERE user_id = ? AND cup_type = ? AND schedule_id = ? AND "
                   "win + draw + lose > 0",
                   club.id(), kNormal, stage->id)
                 .Int() > 0;
    });
    if (everywhere)
      ReachGroup<CupAwardDataManager>(db, club, type, schedule, CUP_CAMPAIGN_TYPE::ALL_STEP,
                                      static_cast<int>(stages.size()), phase->all_games_group, reported, reached);
    return;
  }
  if (phase->max_games <= 0 || standing->Games() < phase->max_games) return;
  if (type == kNormal)
    ReachGroup<CupAwardDataManager>(db, club, type, schedule, CUP_CAMPAIGN_TYPE::ALL_MATCH, number,
                                    phase->all_games_group, reported, reached);
  else if (type == kRegulation)
    ReachGroup<RegulationCupAwardDataManager>(db, club, type, schedule, CUP_CAMPAIGN_TYPE::ALL_MATCH, number,
                                              phase->all_games_group, reported, reached);
  else if (type == kChallenge)
    ReachGroup<ChallengeCupAwardsDataManager>(db, club, type, schedule, CUP_CAMPAIGN_TYPE::ALL_MATCH, number,
                                              phase->all_games_group, reported, reached);
}

void RecordMatch(Database& db, int type, int schedule, int number, int user_id, int opponent_id, int user_score,
                 int opponent_score, const Request* request);

// The rivals and country clubs of each phase that has begun play the matches that its time has brought: by any moment,
// as many of the phase's matches as the share of its time gone by, and all of them once it is over, each against a
// rival that is as far behind, on the score of a quick draw. Clubs of players play only the matches that they start.
void PlayDueRivalMatches(Database& db) {
  const std::vector<SqlRow> phases = db.Rows(
      "SELECT DISTINCT cup_type, schedule_id, phase_number FROM cup_standings WHERE decided = 0 AND user_id IN "
      "(SELECT user_id FROM rivals UNION ALL SELECT user_id FROM country_clubs)");
  for (const SqlRow& row : phases) {
    const int type = row["cup_type"].Int(), schedule = row["schedule_id"].Int(), number = row["phase_number"].Int();
    const auto phase = PhaseOf(type, schedule, number);
    if (!phase || !HasStarted(*phase) || phase->max_games <= 0) continue;
    const auto start = At(phase->time_zone, phase->start_at), end = At(phase->time_zone, phase->end_at);
    if (!start || !end || *end <= *start) continue;
    const double share = std::clamp((Now() - *start).TotalSeconds() / (*end - *start).TotalSeconds(), 0.0, 1.0);
    const int due = static_cast<int>(share * phase->max_games);
    const std::vector<int> rivals = Rivals::ServerPlayedClubs(db);
    for (int round = 0; round < due; ++round) {
      bool played = false;
      for (const auto& [group, table] : PhaseTables(db, type, schedule, number)) {
        std::vector<Standing> behind;
        for (const Standing& s : table) {
          if (!s.decided && s.Games() < due && std::ranges::count(rivals, s.user_id)) behind.push_back(s);
        }
        if (behind.size() < 2) continue;
        std::ranges::sort(behind, {}, [](const Standing& s) { return std::pair(s.Games(), s.user_id); });
        // A new draw each round, so that the rivals meet one another in turn.
        for (size_t i = behind.size() - 1; i > 0; --i)
          std::swap(behind[i], behind[static_cast<size_t>(Draw(type, 0, static_cast<int>(i) + 1))]);
        for (size_t k = 0; k + 1 < behind.size(); k += 2)
          RecordMatch(db, type, schedule, number, behind[k].user_id, behind[k + 1].user_id, Draw(type, 0, 4),
                      Draw(type, 0, 4), nullptr);
        played = true;
      }
      if (!played) break;
    }
  }
}

// A beginner cup is played afresh each day. The rounds of an earlier day end with it: each is decided as it stood
// then, and its table, matches and entries make way for today's, so that a club entering today meets today's field.
void EndEarlierBeginnerRuns(Database& db, Club* caller) {
  for (const SqlRow& row : db.Rows("SELECT schedule_id, day FROM beginner_runs")) {
    const int schedule = row["schedule_id"].Int();
    if (row["day"].Text() == BeginnerToday(schedule)) continue;
    for (int number = 1; number <= PhaseCount(kBeginner, schedule); ++number)
      DecidePhase(db, kBeginner, schedule, number, true, caller);
    db.Run("DELETE FROM cup_standings WHERE cup_type = ? AND schedule_id = ?", kBeginner, schedule);
    db.Run("DELETE FROM cup_matches WHERE cup_type = ? AND schedule_id = ?", kBeginner, schedule);
    db.Run("DELETE FROM cup_entries WHERE cup_type = ? AND target_schedule_value = ?", kBeginner, schedule);
    db.Run("DELETE FROM beginner_runs WHERE schedule_id = ?", schedule);
  }
}

// Decides each phase of the club's cups whose time has run out, once the rivals have played theirs.
void DecideEnded(Database& db, Club& caller) {
  EndEarlierBeginnerRuns(db, &caller);
  PlayDueRivalMatches(db);
  const int user_id = caller.id();
  // A club that entered in time but never came to the cup while its first phase ran stands in that phase with no
  // match, decided with it as the others were: it hears that it is out, not that the cup is not being played.
  if (const auto entry = EntryOf(db, user_id); entry && entry->first != kBeginner) {
    const auto first = PhaseOf(entry->first, entry->second, 1);
    if (first && HasEnded(*first)) EnsureEntered(db, user_id, entry->first, entry->second);
  }
  for (const SqlRow& row : db.Rows("SELECT DISTINCT cup_type, schedule_id, phase_number FROM cup_standings "
                                   "WHERE user_id = ? AND decided = 0",
                                   user_id)) {
    const int type = row["cup_type"].Int(), schedule = row["schedule_id"].Int(), number = row["phase_number"].Int();
    const auto phase = PhaseOf(type, schedule, number);
    if (phase && HasEnded(*phase)) DecidePhase(db, type, schedule, number, true, &caller);
  }
}

// The score and figures of a match from one side, as the statistics window reads them.
CupStats StatsFrom(const Request* request, const Standing& at, const OtherUser& opponent, int user_score,
                   int opponent_score) {
  CupStats stats;
  stats.cup_type = at.cup_type;
  stats.target_schedule_value = at.schedule_id;
  stats.target_phase_id = at.cup_type == kChallenge ? std::nullopt : std::optional(at.phase_id);
  stats.other_user = std::make_shared<OtherUser>(opponent);
  stats.user_score = user_score;
  stats.opponent_score = opponent_score;
  stats.user_possession = 50;
  stats.opponent_possession = 50;
  if (!request) return stats;
  const auto number = [request](const char* key) { return request->OptionalArg(key).value_or(0); };
  stats.user_formation = number("user_formation");
  stats.opponent_formation = number("opponent_formation");
  stats.user_possession = number("user_possession");
  stats.opponent_possession = number("opponent_possession");
  stats.user_skill = number("user_skill");
  stats.opponent_skill = number("opponent_skill");
  stats.user_shoot = number("user_shoot");
  stats.opponent_shoot = number("opponent_shoot");
  stats.user_set_play = number("user_set_play");
  stats.opponent_set_play = number("opponent_set_play");
  stats.user_scorer_footballers = request->OptionalArg<std::vector<ScorerFootballer>>("user_scorer_footballers");
  stats.opponent_scorer_footballers =
      request->OptionalArg<std::vector<ScorerFootballer>>("opponent_scorer_footballers");
  stats.user_rating_footballers = request->OptionalArg<std::vector<Rating>>("user_rating_footballers");
  stats.opponent_rating_footballers = request->OptionalArg<std::vector<Rating>>("opponent_rating_footballers");
  return stats;
}

// The same match from the other side.
CupStats Mirrored(const CupStats& stats, const OtherUser& first) {
  CupStats other = stats;
  other.other_user = std::make_shared<OtherUser>(first);
  std::swap(other.user_score, other.opponent_score);
  std::swap(other.user_formation, other.opponent_formation);
  std::swap(other.user_possession, other.opponent_possession);
  std::swap(other.user_skill, other.opponent_skill);
  std::swap(other.user_shoot, other.opponent_shoot);
  std::swap(other.user_set_play, other.opponent_set_play);
  std::swap(other.user_scorer_footballers, other.opponent_scorer_footballers);
  std::swap(other.user_rating_footballers, other.opponent_rating_footballers);
  return other;
}

void AddResult(Standing& s, int scored, int conceded) {
  s.goals_for += scored;
  s.goals_against += conceded;
  (scored > conceded ? s.win : scored == conceded ? s.draw : s.lose) += 1;
}

// Counts a match of the phase for both clubs, and keeps its figures for both match lists.
void RecordMatch(Database& db, int type, int schedule, int number, int user_id, int opponent_id, int user_score,
                 int opponent_score, const Request* request) {
  EnsureEntered(db, opponent_id, type, schedule);
  std::optional<Standing> own = StandingOf(db, user_id, type, schedule, number);
  std::optional<Standing> other = StandingOf(db, opponent_id, type, schedule, number);
  if (!own) return;
  AddResult(*own, user_score, opponent_score);
  StoreStanding(db, *own);
  if (other && !other->decided) {
    AddResult(*other, opponent_score, user_score);
    StoreStanding(db, *other);
  }
  const OtherUser user = DescribeClub(Club(db, user_id));
  const OtherUser opponent = DescribeClub(Club(db, opponent_id));
  const CupStats stats = StatsFrom(request, *own, opponent, user_score, opponent_score);
  db.Run(
      "INSERT INTO cup_matches (user_id, opponent_id, cup_type, schedule_id, phase_number, stats) VALUES (?, ?, ?, "
      "?, ?, ?)",
      user_id, opponent_id, type, schedule, number, platform::ToJson(stats).Dump());
  db.Run(
      "INSERT INTO cup_matches (user_id, opponent_id, cup_type, schedule_id, phase_number, stats) VALUES (?, ?, ?, "
      "?, ?, ?)",
      opponent_id, user_id, type, schedule, number, platform::ToJson(Mirrored(stats, user)).Dump());
}

std::vector<int> RivalIds(Database& db) { return db.Ints("SELECT user_id FROM rivals ORDER BY rival_id"); }

// A beginner cup's first round is played among its entrants and as many rivals as fill its field, the youngest clubs
// (of the lowest levels) first, which join it when the round is under way.
void FillBeginnerField(Database& db, int schedule) {
  const std::vector<Standing> table = PhaseTable(db, kBeginner, schedule, 1, 0);
  if (table.empty() || table.front().decided || table.size() >= kBeginnerField) return;
  std::vector<std::pair<int, int>> rivals;  // Level, club.
  for (const int id : RivalIds(db)) {
    if (std::ranges::find(table, id, &Standing::user_id) == table.end())
      rivals.emplace_back(Club(db, id).user.level, id);
  }
  std::ranges::stable_sort(rivals, {}, &std::pair<int, int>::first);
  for (size_t i = 0; i < rivals.size() && table.size() + i < kBeginnerField; ++i)
    EnsureEntered(db, rivals[i].second, kBeginner, schedule);
}

// An in-country stage's first phase is played in each country among the clubs that entered it and every other club of
// the country that the server keeps: its rivals, and the country's own clubs of the content, made as the first club of
// the country comes to the cup, so that a club of any country meets clubs of its own. They join a phase that is under
// way, and play the matches that its time has brought at the next look.
void FillCountryGroup(Database& db, Club& club, int schedule) {
  const auto stage = CupScheduleDataManager::Get(schedule);
  const auto first = PhaseOf(kNormal, schedule, 1);
  if (!stage || stage->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY) || !first || HasEnded(*first)) return;
  const int group = GroupOf(kNormal, schedule, 1, club.user.hometown_id);
  const std::vector<Standing> table = PhaseTable(db, kNormal, schedule, 1, club.id());
  if (group <= 0 || table.empty() || table.front().decided) return;
  const auto join = [&](int user_id) {
    if (std::ranges::find(table, user_id, &Standing::user_id) == table.end())
      EnsureEntered(db, user_id, kNormal, schedule);
  };
  for (const int id : RivalIds(db)) {
    if (GroupOf(kNormal, schedule, 1, HometownOf(db, id)) == group) join(id);
  }
  for (const auto& row : CountryClubDataManager::AllData()) {
    if (GroupOf(kNormal, schedule, 1, row->hometown_id) == group) join(Rivals::CountryClub(db, *row));
  }
  // Making a club makes it the one that the tables look at.
  club.MakeCurrent();
}

// The cup of the caller's request, checked as every command of a running cup checks it.
struct CupOfRequest {
  int type = 0;
  int schedule = 0;
  Standing standing;
  Phase phase;
};

CupOfRequest RequireRunningCup(Request& request) {
  Club& club = request.club();
  club.MakeCurrent();
  const int type = request.Arg("cup_type");
  const int schedule = request.Arg("target_schedule_value");
  Require(ScheduleExists(type, schedule), StatusCode::CUP_SCHEDULE_NOT_FOUND);
  DecideEnded(request.db, club);
  Require(!request.db.Row("SELECT 1 FROM cup_finished WHERE user_id = ? AND reported = 0", club.id()),
          StatusCode::CUP_AWARD_NOT_RECEIVED_JOIN);
  if (type == kChallenge) {
    Require(IsChallengeRunning(schedule), StatusCode::CUP_NOT_OPEN);
    EnsureEntered(request.db, club.id(), type, schedule);
  } else {
    const auto entry = EntryOf(request.db, club.id());
    Require(entry && entry->first == type && entry->second == schedule, StatusCode::CUP_USER_NOT_JOINED);
    const auto first = PhaseOf(type, schedule, 1);
    Require(first && HasStarted(*first), StatusCode::NOT_PHASE_OPEN);
    // A club that enters a beginner cup after the day's first round plays the next day's.
    Require(type != kBeginner || !HasEnded(*first) || CurrentStanding(request.db, club.id(), type, schedule),
            StatusCode::CUP_NOT_OPEN);
    EnsureEntered(request.db, club.id(), type, schedule);
    if (type == kBeginner) FillBeginnerField(request.db, schedule);
    if (type == kNormal) FillCountryGroup(request.db, club, schedule);
  }
  const auto standing = CurrentStanding(request.db, club.id(), type, schedule);
  Require(standing, StatusCode::CUP_USER_NOT_JOINED);
  const auto phase = PhaseOf(type, schedule, standing->phase_number);
  Require(phase, StatusCode::CUP_SCHEDULE_NOT_FOUND);
  return {type, schedule, *standing, *phase};
}

// The past records keep the normal, regulation and challenge cups; a beginner cup is left behind.
std::vector<std::shared_ptr<CupResult>> PastResults(Database& db, int user_id) {
  std::vector<std::shared_ptr<CupResult>> results;
  for (const SqlRow& row :
       db.Rows("SELECT DISTINCT cup_type, schedule_id FROM cup_standings WHERE user_id = ? AND decided = 1 "
               "AND cup_type != ? ORDER BY cup_type, schedule_id",
               user_id, kBeginner)) {
    results.push_back(
        std::make_shared<CupResult>(ResultOf(db, user_id, row["cup_type"].Int(), row["schedule_id"].Int())));
  }
  return results;
}

}  // namespace

// Which cups are open and entered, and, once each, the phases decided since the last look and the campaigns reached.
// The result of a phase counts as seen once it is sent.
API_HANDLER(GetPossibilityCup) {
  Club& club = request.club();
  club.MakeCurrent();
  Database& db = request.db;
  DecideEnded(db, club);
  const int division = club.user.division_id;

  std::vector<CurrentCup> current;
  if (const auto entry = EntryOf(db, club.id())) {
    const auto standing = CurrentStanding(db, club.id(), entry->first, entry->second);
    const auto first = PhaseOf(entry->first, entry->second, 1);
    current.push_back(
        CurrentCup{.cup_type = entry->first,
                   .target_schedule_value = entry->second,
                   .target_phase_id = standing ? std::optional(standing->phase_id)
                                      : first  ? std::optional(first->id)
                                               : std::nullopt,
                   .rank_group = standing ? standing->rank_group : GradeFor(db, club.id(), entry->first, entry->second),
                   .is_halfway = standing && standing->is_halfway ? std::optional(1) : std::nullopt,
                   .status = static_cast<int>(CurrentCup::STATUS::READY)});
  }
  const auto challenge = ChallengeCupFor(division);
  if (challenge && IsChallengeRunning(challenge->id)) {
    current.push_back(CurrentCup{.cup_type = kChallenge,
                                 .target_schedule_value = challenge->id,
                                 .status = static_cast<int>(CurrentCup::STATUS::READY)});
  }
  std::vector<int> normal, regulation;
  for (const auto& row : CupScheduleDataManager::AllData()) {
    if (DataBase::IsOffered(*row, division) && IsOffered(kNormal, row->id)) normal.push_back(row->id);
  }
  for (const auto& row : RegulationCupScheduleDataManager::AllData()) {
    if (DataBase::IsOffered(*row, division) && IsOffered(kRegulation, row->id)) regulation.push_back(row->id);
  }

  Json finished = Json::Array();
  for (const SqlRow& row :
       db.Rows("SELECT * FROM cup_finished WHERE user_id = ? AND reported = 0 ORDER BY rowid", club.id())) {
    finished.Add(*Json::Parse(row["result"].Text()));
    db.Run(
        "UPDATE cup_standings SET viewed = 1 WHERE user_id = ? AND cup_type = ? AND schedule_id = ? AND "
        "phase_number = ?",
        club.id(), row["cup_type"].Int(), row["schedule_id"].Int(), row["phase_number"].Int());
  }
  db.Run("UPDATE cup_finished SET reported = 1 WHERE user_id = ?", club.id());
  Json campaigns = Json::Array();
  for (const SqlRow& row :
       db.Rows("SELECT item FROM cup_campaigns WHERE user_id = ? AND reported = 0 ORDER BY id", club.id()))
    campaigns.Add(*Json::Parse(row["item"].Text()));
  db.Run("UPDATE cup_campaigns SET reported = 1 WHERE user_id = ?", club.id());

  request.Reply("current_cups", current);
  request.Reply("cup_schedule_ids", normal);
  request.Reply("regulation_cup_schedule_ids", regulation);
  request.Reply("challenge_cup_schedule_id", challenge ? Json(challenge->id) : Json());
  // The beginner cup is for clubs that have just begun, and stays open for those that have entered it.
  std::optional<int> beginner;
  if (const auto row = BeginnerCupScheduleDataManager::GetHeldPeriodData(division)) {
    const auto entry = EntryOf(db, club.id());
    const bool entered = entry && entry->first == kBeginner && entry->second == row->id;
    if (entered || club.user.level <= Constant("ROOKIE_LIMIT_CLUB_LEVEL")) beginner = row->id;
  }
  request.Reply("beginner_cup_schedule_id", beginner ? Json(*beginner) : Json());
  request.Reply("finished_cup_results", finished);
  request.Reply("get_campaign_items", campaigns);
  // The series on offer whose last phase crowns a club that plays all their stages.
  std::vector<int> all_play;
  for (const int id : normal) {
    const auto stage = CupScheduleDataManager::Get(id);
    for (const auto& row : SeriesOf(*stage)) {
      const auto last = PhaseOf(kNormal, row->id, PhaseCount(kNormal, row->id));
      if (last && last->all_games_group > 0 && IsSeriesFinal(kNormal, row->id, last->number) &&
          !std::ranges::count(all_play, stage->world_cup_group))
        all_play.push_back(stage->world_cup_group);
    }
  }
  request.Reply("cup_all_play_campaign_award_world_cup_groups", all_play);
}

API_HANDLER(GetCupInfo) {
  const CupOfRequest cup = RequireRunningCup(request);
  Require(cup.type == kChallenge || !HasEnded(cup.phase) || cup.standing.decided, StatusCode::CUP_NOT_OPEN);
  request.Reply("current_cup_result", ResultOf(request.db, request.club().id(), cup.type, cup.schedule));
}

// Draws a club of the same phase, preferring those met least, and issues the match.
API_HANDLER(GetCupMatchOpponent) {
  // A club that has not yet grown into the cups plays none, as its game's locked entry keeps it out.
  Require(request.club().HasOpened(UnlockContentStageManager::UnlockStage::FINAL), StatusCode::CUP_NOT_OPEN);
  const CupOfRequest cup = RequireRunningCup(request);
  Require(HasStarted(cup.phase), StatusCode::NOT_PHASE_OPEN);
  Require(!HasEnded(cup.phase) && !cup.standing.decided, StatusCode::CUP_NOT_OPEN);
  Require(cup.standing.Games() < cup.phase.max_games, StatusCode::CUP_NOT_OPEN);
  Database& db = request.db;
  const int own = request.club().id();
  std::vector<std::pair<int, int>> candidates;  // Matches met so far, club.
  for (const Standing& s : PhaseTable(db, cup.type, cup.schedule, cup.standing.phase_number, own)) {
    if (s.user_id == own) continue;
    const int met = db.Value(
                          "SELECT COUNT(*) FROM cup_matches WHERE user_id = ? AND opponent_id = ? AND cup_type = ? "
                          "AND schedule_id = ? AND phase_number = ?",
                          own, s.user_id, cup.type, cup.schedule, cup.standing.phase_number)
                        .Int();
    candidates.emplace_back(met, s.user_id);
  }
  Require(!candidates.empty(), StatusCode::CUP_BYE_PER_NOT_MATCH);
  std::ranges::sort(candidates);
  size_t least = 0;
  while (least < candidates.size() && candidates[least].first == candidates.front().first) ++least;
  const int opponent_id = candidates[Draw(cup.type, 0, static_cast<int>(least))].second;

  const Club other(db, opponent_id);
  // As the caller sees him, a friend or not, as every other match's opponent is described.
  const Opponent opponent = MatchOpponent(other, Seen(request, opponent_id));
  const auto standing = StandingOf(db, opponent_id, cup.type, cup.schedule, cup.standing.phase_number);

  const std::string key =
      IssueMatchTransaction(db, MatchTransaction{.user_id = own,
                                                 .mode = "cup",
                                                 .league_id = cup.schedule,
                                                 .opponent_type = static_cast<int>(OpponentType::UserTeam),
                                                 .opponent_id = opponent_id,
                                                 .match_point_cost = cup.phase.cost,
                                                 .win_experience = cup.phase.win_exp,
                                                 .lose_experience = cup.phase.lose_exp,
                                                 .draw_experience = cup.phase.draw_exp});
  db.Run("INSERT INTO cup_match_keys VALUES (?, ?, ?, ?)", key, cup.type, cup.schedule, cup.standing.phase_number);
  request.Reply("opponent", opponent);
  request.Reply("other_result", standing ? OtherResultOf(*standing) : OtherResult());
  request.Reply("transaction_key", key);
}

// One page of a phase's table; with "own_rank" the page that holds the caller. A phase whose time is over is being
// reckoned until it is decided.
API_HANDLER(GetCupRankUsers) {
  Club& club = request.club();
  club.MakeCurrent();
  Database& db = request.db;
  PlayDueRivalMatches(db);
  const int type = request.Arg("cup_type");
  const int schedule = request.Arg("target_schedule_value");
  Require(ScheduleExists(type, schedule), StatusCode::CUP_SCHEDULE_NOT_FOUND);
  int number = 1;
  if (const std::optional<int> phase_id = request.OptionalArg("target_phase_id"); phase_id && type != kChallenge) {
    const std::optional<int> found = PhaseNumberOf(type, *phase_id);
    Require(found.has_value(), StatusCode::CUP_SCHEDULE_NOT_FOUND);
    number = *found;
  }
  const auto phase = PhaseOf(type, schedule, number);
  Require(phase, StatusCode::CUP_SCHEDULE_NOT_FOUND);
  std::vector<Standing> table = PhaseTable(db, type, schedule, number, club.id());
  Require(!HasEnded(*phase) || table.empty() || table.front().decided, StatusCode::RANKING_AGGREGATING);
  // The ranking lists the clubs that have a place.
  std::erase_if(table, [](const Standing& s) { return s.ranking <= 0; });

  const int pages = std::max(1, (static_cast<int>(table.size()) + kPageSize - 1) / kPageSize);
  int page = std::clamp(request.OptionalArg("page").value_or(1), 1, pages);
  const bool own_rank = request.OptionalArg("own_rank").value_or(0) == 1;
  bool on_own_page = false;
  if (own_rank) {
    const auto own = std::ranges::find(table, club.id(), &Standing::user_id);
    if (own != table.end()) {
      page = static_cast<int>(own - table.begin()) / kPageSize + 1;
      on_own_page = true;
    }
  }
  std::vector<CupRanking> rows;
  for (size_t i = static_cast<size_t>((page - 1) * kPageSize); i < table.size() && rows.size() < kPageSize; ++i) {
    const Standing& s = table[i];
    rows.emplace_back(s.ranking, std::make_shared<OtherUser>(ShownClub(request, Club(db, s.user_id))),
                      std::make_shared<OtherResult>(OtherResultOf(s)));
  }
  CupResult result = ResultOf(db, club.id(), type, schedule);
  if (type != kChallenge) result.target_phase_id = phase->id;
  request.Reply("cup_result", result);
  request.Reply("cup_rankings", rows);
  request.Reply("ranking_total_page", pages);
  request.Reply("page", page);
  request.Reply("is_own_rank", on_own_page ? 1 : 0);
}

API_HANDLER(GetUserCupResults) {
  const auto results = PastResults(request.db, request.club().id());
  Require(!results.empty(), StatusCode::CUP_NOT_RECORD);
  request.Reply("cup_results", results);
}

// The caller's matches in one phase, with the figures and ratings of both sides.
API_HANDLER(GetUserCupStats) {
  const int type = request.Arg("cup_type");
  const int schedule = request.Arg("target_schedule_value");
  int number = 1;
  if (const std::optional<int> phase_id = request.OptionalArg("target_phase_id"); phase_id && type != kChallenge)
    number = PhaseNumberOf(type, *phase_id).value_or(number);
  Json stats = Json::Array();
  for (const SqlRow& row : request.db.Rows("SELECT opponent_id, stats FROM cup_matches WHERE user_id = ? AND "
                                           "cup_type = ? AND schedule_id = ? AND phase_number = ? ORDER BY id",
                                           request.club().id(), type, schedule, number)) {
    stats.Add(*Json::Parse(row["stats"].Text()));
    NoteShown(request, row["opponent_id"].Int());
  }
  Require(stats.size() > 0, StatusCode::CUP_NOT_STATS);
  request.Reply("cup_stats", stats);
}

// Each draw issues a match of its own, and the phase's count is checked at the draw: a kick-off takes one of the
// matches that the phase has left, counting those already kicked off and not yet saved, so that drawn opponents
// kicked off side by side play no more than the phase's matches.
HOOK(OnCupMatchKickOff, Request& request, const MatchTransaction& transaction) {
  const auto keyed = request.db.Row("SELECT * FROM cup_match_keys WHERE transaction_key = ?", transaction.key);
  Require(keyed, StatusCode::TRANSACTION_NOT_FOUND);
  const int type = (*keyed)["cup_type"].Int(), schedule = (*keyed)["schedule_id"].Int();
  const int number = (*keyed)["phase_number"].Int();
  const auto phase = PhaseOf(type, schedule, number);
  Require(phase, StatusCode::CUP_NOT_OPEN);
  const std::optional<Standing> standing = StandingOf(request.db, transaction.user_id, type, schedule, number);
  // An opponent drawn while the phase ran is played while it runs: a phase decided or over keeps its table.
  Require(HasStarted(*phase) && !HasEnded(*phase) && !(standing && standing->decided), StatusCode::CUP_NOT_OPEN);
  const int under_way =
      request.db
          .Value(
              "SELECT COUNT(*) FROM match_transactions t JOIN cup_match_keys k ON k.transaction_key = "
              "t.transaction_key WHERE t.user_id = ? AND t.mode = 'cup' AND t.state = ? AND k.cup_type = ? AND "
              "k.schedule_id = ? AND k.phase_number = ?",
              transaction.user_id, static_cast<int>(MatchTransaction::STARTED), type, schedule, number)
          .Int();
  Require((standing ? standing->Games() : 0) + under_way < phase->max_games, StatusCode::CUP_NOT_OPEN);
}

// A cup match has been committed with its final score: both clubs' standings move, and the reply carries the new one.
HOOK(OnCupMatchCommitted, Request& request, const MatchTransaction& transaction) {
  const auto keyed = request.db.Row("SELECT * FROM cup_match_keys WHERE transaction_key = ?", transaction.key);
  Require(keyed, StatusCode::TRANSACTION_NOT_FOUND);
  const int type = (*keyed)["cup_type"].Int(), schedule = (*keyed)["schedule_id"].Int();
  RecordMatch(request.db, type, schedule, (*keyed)["phase_number"].Int(), transaction.user_id, transaction.opponent_id,
              transaction.user_score, transaction.opponent_score, &request);
  // The campaigns that the match reaches are granted with it and told by its result, which shows the reply's. The
  // hub's next look announces them too, for a game that the answer never reached; one that showed them leaves that
  // announcement out.
  std::vector<GetCampaignItem> reached;
  ReachPlayCampaigns(request.db, request.club(), type, schedule, false, reached);
  ReachAllPlayCampaigns(request.db, request.club(), type, schedule, (*keyed)["phase_number"].Int(), false, reached);
  request.Reply("current_cup_result", ResultOf(request.db, transaction.user_id, type, schedule));
  request.Reply("get_campaign_items", reached);
}

// A cup match that the game left unfinished is given up when the game starts again: its match points are spent, so
// it counts, as a give-up at half time would have: a defeat by a goal more than the first half's score gave.
HOOK(OnLogin, Request& request) {
  if (request.OptionalArg("is_relogin").has_value()) return;
  const std::vector<SqlRow> left = request.db.Rows(
      "SELECT * FROM match_transactions WHERE user_id = ? AND mode = 'cup' AND state IN (?, ?) ORDER BY rowid",
      request.club().id(), static_cast<int>(MatchTransaction::STARTED), static_cast<int>(MatchTransaction::SAVED));
  for (const SqlRow& row : left) {
    MatchTransaction transaction = ReadTransaction(row);
    const int left_user_score = transaction.user_score, left_opponent_score = transaction.opponent_score;
    if (transaction.state == MatchTransaction::STARTED) {
      Forfeit(request.db, transaction);
    } else {
      CommitMatchTransaction(request.db, transaction, MatchTransaction::PLAYED);
    }
    TellLeftMatch(request, transaction, left_user_score, left_opponent_score);
    const auto keyed = request.db.Row("SELECT * FROM cup_match_keys WHERE transaction_key = ?", transaction.key);
    if (!keyed) continue;
    RecordMatch(request.db, (*keyed)["cup_type"].Int(), (*keyed)["schedule_id"].Int(), (*keyed)["phase_number"].Int(),
                transaction.user_id, transaction.opponent_id, transaction.user_score, transaction.opponent_score,
                nullptr);
    // No result shows what a settled match reaches: the cup's next look announces it.
    std::vector<GetCampaignItem> reached;
    ReachPlayCampaigns(request.db, request.club(), (*keyed)["cup_type"].Int(), (*keyed)["schedule_id"].Int(), false,
                       reached);
    ReachAllPlayCampaigns(request.db, request.club(), (*keyed)["cup_type"].Int(), (*keyed)["schedule_id"].Int(),
                          (*keyed)["phase_number"].Int(), false, reached);
  }
}

// A result that maintenance refused, at the end of a match or at a server-computed half time, never reached the
// cup, through no doing of the club: its match is void rather than lost at the next log-in, and the match points of
// its kick-off come back, so that the club plays it again, with a new draw, for what it had paid. A give-up was the
// club's own doing: its forfeit report, which rates nobody, is left to the next log-in, which gives the match up.
HOOK(OnMaintenanceRefusal, Request& request) {
  if (request.command != Network::Command::SaveCupMatch && request.command != Network::Command::SaveCupMatchServer)
    return;
  if (request.command == Network::Command::SaveCupMatch && ReportsGiveUp(request)) return;
  if (const auto voided = VoidRefusedMatch(request, "cup")) {
    request.club().ReturnMatchPoints(voided->match_point_cost);
    request.club().Save();
  }
}

namespace {

// The pairings of rounds among `count` clubs, in which each club plays at most once, against another that many
// places along the list each round: `pair(k, j, plays)` for each pairing tried, where `plays` is false for one that
// meets a club that has played already in the round (with an odd count of clubs), which then rests.
template <class Pair>
void ForEachPairing(size_t count, int rounds, Pair pair) {
  for (int round = 1; round <= rounds && count > 1; ++round) {
    const size_t offset = static_cast<size_t>(2 * round - 1) % count;
    std::vector<bool> played(count, false);
    for (size_t k = 0; k + 1 < count; k += 2) {
      const size_t j = (k + offset) % count;
      if (j == k) continue;
      const bool plays = !played[k] && !played[j];
      if (plays) played[k] = played[j] = true;
      pair(k, j, plays);
    }
  }
}

// The clubs of a phase play rounds among those of their table, on the score of a quick draw. A pairing in which a
// club rests has its scores drawn all the same, so that the draws that follow stay as they are. A club whose place in
// the phase is decided has played its rounds already: it is met by one that has not, on that club's record alone, and
// two such clubs do not meet again.
void PlayRounds(Database& db, int type, int schedule, int number, const std::vector<int>& clubs, int rounds) {
  std::set<int> decided;
  for (const auto& [group, table] : PhaseTables(db, type, schedule, number)) {
    for (const Standing& s : table) {
      if (s.decided) decided.insert(s.user_id);
    }
  }
  std::map<int, std::vector<int>> tables;
  for (const int id : clubs) tables[GroupOf(type, schedule, number, HometownOf(db, id))].push_back(id);
  for (const auto& [group, table] : tables) {
    ForEachPairing(table.size(), rounds, [&](size_t k, size_t j, bool plays) {
      const int scored = Draw(type, 0, 4), conceded = Draw(type, 0, 4);
      if (!plays || (decided.contains(table[k]) && decided.contains(table[j]))) return;
      if (decided.contains(table[k]))
        RecordMatch(db, type, schedule, number, table[j], table[k], conceded, scored, nullptr);
      else
        RecordMatch(db, type, schedule, number, table[k], table[j], scored, conceded, nullptr);
    });
  }
}

// The draws that the rounds of a normal cup's first `phases` took from the shared stream when all their clubs played
// in one table, before the normal cup had a stream of its own: two for each pairing tried, in each phase among the
// clubs that the phase before passed on. The set-up still moves the shared stream on by as many, so that the clubs it
// sets up scout, meet their opponents and field their squads as they did.
uint64_t OneTableDraws(int schedule, int phases, size_t clubs, int rounds) {
  uint64_t draws = 0;
  for (int number = 1; number <= phases && clubs > 1; ++number) {
    std::vector<bool> placed(clubs, false);
    ForEachPairing(clubs, rounds, [&](size_t k, size_t j, bool plays) {
      draws += 2;
      if (plays) placed[k] = placed[j] = true;
    });
    const auto phase = PhaseOf(kNormal, schedule, number);
    const auto count = static_cast<size_t>(std::ranges::count(placed, true));
    clubs = phase && phase->upper > 0 ? std::min(count, static_cast<size_t>(phase->upper)) : count;
  }
  return draws;
}

// The rounds of each phase of a past cup.
constexpr int kPastRounds = 4;

// A past cup, every phase played and decided, with the club among the rivals. Its awards were had long ago: they are
// part of what the clubs hold already.
void PlayPastCup(Club& club, int type, int schedule, std::vector<int> clubs) {
  Database& db = club.db;
  for (int number = 1; number <= PhaseCount(type, schedule); ++number) {
    std::vector<int> in_phase;
    for (const int id : clubs) {
      if (number == 1) EnsureEntered(db, id, type, schedule);
      if (StandingOf(db, id, type, schedule, number)) in_phase.push_back(id);
    }
    if (in_phase.size() < 2) break;
    PlayRounds(db, type, schedule, number, in_phase, kPastRounds);
    DecidePhase(db, type, schedule, number, false, &club, false);
  }
}

}  // namespace

// The rivals have entered the running cups and played their first rounds; the seasoned club has records of past cups.
HOOK(OnSeasonedClub, Club& club) {
  Database& db = club.db;
  const std::vector<int> rivals = RivalIds(db);
  if (rivals.empty()) return;
  const auto enter = [&](int type, int schedule, size_t count, int rounds) {
    if (!ScheduleExists(type, schedule)) return;
    std::vector<int> entrants(rivals.begin(), rivals.begin() + static_cast<long>(std::min(count, rivals.size())));
    for (const int id : entrants) EnsureEntered(db, id, type, schedule);
    PlayRounds(db, type, schedule, 1, entrants, rounds);
    if (type == kNormal) platform::Random::Skip(OneTableDraws(schedule, 1, entrants.size(), rounds));
  };
  if (db.Value("SELECT COUNT(*) FROM cup_standings WHERE cup_type = ? AND schedule_id = 1", kNormal).Int() == 0) {
    enter(kNormal, 1, rivals.size(), 1);
    enter(kRegulation, 1, 12, 1);
    enter(kRegulation, 3, 16, 1);
    enter(kChallenge, 1, rivals.size(), 1);
  }
  // The Lantern Continental's entrants, each at its grade of the stage; its first phase is ahead.
  if (db.Value("SELECT COUNT(*) FROM cup_standings WHERE cup_type = ? AND schedule_id = 6", kNormal).Int() == 0)
    enter(kNormal, 6, rivals.size(), 0);
  std::vector<int> past{club.id()};
  past.insert(past.end(), rivals.begin(), rivals.end());
  for (const auto& [type, schedule] :
       {std::pair(kNormal, 4), std::pair(kRegulation, 2), std::pair(kChallenge, 2), std::pair(kChallenge, 3)}) {
    if (!ScheduleExists(type, schedule) || StandingOf(db, club.id(), type, schedule, 1)) continue;
    PlayPastCup(club, type, schedule, past);
    if (type == kNormal)
      platform::Random::Skip(OneTableDraws(schedule, PhaseCount(type, schedule), past.size(), kPastRounds));
  }
}

// A new entry is taken only while the cup takes entries, and only for a cup offered to the club's division.
HOOK(OnCupEntryAsked, Request& request, int cup_type, int schedule) {
  Require(request.club().HasOpened(UnlockContentStageManager::UnlockStage::FINAL), StatusCode::CUP_NOT_OPEN);
  const auto within = [](int zone, const std::string& from, const std::string& to) {
    const auto start = At(zone, from), end = At(zone, to);
    return start && end && *start <= Now() && Now() < *end;
  };
  const int division = request.club().user.division_id;
  bool open = false;
  if (cup_type == kNormal) {
    const auto row = CupScheduleDataManager::Get(schedule);
    Require(row && DataBase::IsOffered(*row, division), StatusCode::CUP_SCHEDULE_NOT_FOUND);
    const auto entry = EntryOf(request.db, request.club().id());
    const bool late = row->world_cup_type != static_cast<int>(CUP_STEP::IN_COUNTRY) &&
                      !(entry && entry->first == kRegulation) &&
                      within(row->time_zone_type, row->middle_entry_start_at, row->middle_entry_end_at);
    open = late || within(row->time_zone_type, row->entry_start_at, row->entry_end_at);
  } else if (cup_type == kRegulation) {
    const auto row = RegulationCupScheduleDataManager::Get(schedule);
    Require(row && DataBase::IsOffered(*row, division), StatusCode::CUP_SCHEDULE_NOT_FOUND);
    open = within(row->time_zone_type, row->entry_start_at, row->entry_end_at);
  } else {
    Require(cup_type == kBeginner && BeginnerCupScheduleDataManager::Get(schedule), StatusCode::CUP_SCHEDULE_NOT_FOUND);
    // Offered, as the cups' list offers it, to a club that has just begun or has entered it already.
    const auto held = BeginnerCupScheduleDataManager::GetHeldPeriodData(division);
    const auto entry = EntryOf(request.db, request.club().id());
    const bool entered = entry && entry->first == kBeginner && entry->second == schedule;
    Require(
        held && held->id == schedule && (entered || request.club().user.level <= Constant("ROOKIE_LIMIT_CLUB_LEVEL")),
        StatusCode::CUP_SCHEDULE_NOT_FOUND);
    open = IsOffered(kBeginner, schedule);
  }
  Require(open, StatusCode::CUP_ENTRY_OUT_OF_PERIOD);
}

// A club has entered a cup with a deck: the entry campaign of its schedule, said in the entry's reply.
HOOK(OnCupEntered, Request& request, int cup_type, int schedule, Json& campaigns) {
  std::optional<GetCampaignItem> entry;
  if (cup_type == kNormal) {
    if (const auto row = CupScheduleDataManager::Get(schedule))
      entry = ReachEntry<CupAwardDataManager>(request.db, request.club(), cup_type, schedule,
                                              row->cup_entry_campaign_award_group);
  } else if (cup_type == kRegulation) {
    if (const auto row = RegulationCupScheduleDataManager::Get(schedule))
      entry = ReachEntry<RegulationCupAwardDataManager>(request.db, request.club(), cup_type, schedule,
                                                        row->cup_entry_campaign_award_group);
  }
  if (entry) campaigns.Add(platform::ToJson(*entry));
}

// Decides the present phase of each cup that the newest club plays, or of that one cup: "cup-decide" or
// "cup-decide 1 1". Answers the number of clubs placed.
CONTROL("cup-decide", "[CUP_TYPE SCHEDULE]") {
  Database& db = control.db;
  int placed = 0;
  if (control.words.size() >= 2) {
    const int type = control.Number(0), schedule = control.Number(1);
    const auto number =
        db.Value("SELECT MIN(phase_number) FROM cup_standings WHERE cup_type = ? AND schedule_id = ? AND decided = 0",
                 type, schedule);
    if (!number.IsNull()) placed = DecidePhase(db, type, schedule, number.Int(), true);
  } else {
    const int user_id = Club::Newest(db).id();
    for (const SqlRow& row : db.Rows("SELECT DISTINCT cup_type, schedule_id, phase_number FROM cup_standings "
                                     "WHERE user_id = ? AND decided = 0",
                                     user_id))
      placed += DecidePhase(db, row["cup_type"].Int(), row["schedule_id"].Int(), row["phase_number"].Int(), true);
  }
  control.answer = std::to_string(placed);
}

// Enters the newest club in a cup with its main deck, as the deck screen's entry would: "cup-enter 1 1".
CONTROL("cup-enter", "CUP_TYPE SCHEDULE") {
  const int type = control.Number(0), schedule = control.Number(1);
  Require(type == kNormal || type == kRegulation);
  Require(ScheduleExists(type, schedule), StatusCode::CUP_SCHEDULE_NOT_FOUND);
  Club club = Club::Newest(control.db);
  control.db.Run("DELETE FROM cup_entries WHERE user_id = ?", club.id());
  control.db.Run("INSERT INTO cup_entries VALUES (?, ?, ?)", club.id(), type, schedule);
  const int deck_type = Constant(type == kNormal ? "DECK_TYPE_CUP" : "DECK_TYPE_REGULATION_CUP");
  const int main_deck = club.MainDeck().deck_num;
  for (TeamData deck : club.Decks()) {
    int* flag = deck.DeckFlag(deck_type);
    if (!flag || deck.deck_num > 100 || *flag == (deck.deck_num == main_deck ? 1 : 0)) continue;
    *flag = deck.deck_num == main_deck ? 1 : 0;
    club.Store(deck);
  }
}

// The matches that the newest club has played in the present phase of the cup it entered.
CONTROL("cup-games", "") {
  const int user_id = Club::Newest(control.db).id();
  const auto entry = EntryOf(control.db, user_id);
  const auto standing = entry ? CurrentStanding(control.db, user_id, entry->first, entry->second) : std::nullopt;
  control.answer = std::to_string(standing ? standing->Games() : 0);
}

}  // namespace server
