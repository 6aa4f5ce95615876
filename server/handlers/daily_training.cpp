// The daily training: the day's mini-game, its plays and the awards that the day's best and total clear.
#include <algorithm>

#include "core/game_state_manager.h"
#include "masterdata/tables/campaign_tables.h"
#include "masterdata/tables/table_support.h"
#include "masterdata/tables/training_tables.h"
#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "server/content.h"
#include "server/handler.h"
#include "services/ad_type.h"
#include "training/training_messages.h"

namespace server {
namespace {

// One row for a club's game day: the sum of its plays' scores and its best single play. The
// primary key lets a save replace the row instead of adding a second.
SCHEMA(
    "CREATE TABLE IF NOT EXISTS daily_training_days (user_id INTEGER, day INTEGER, total_point INTEGER, max_point "
    "INTEGER, PRIMARY KEY (user_id, day))");
// A started play that waits for its results. The day is kept with it so that a save can tell
// whether the game day has changed since the start.
SCHEMA(
    "CREATE TABLE IF NOT EXISTS daily_training_plays (user_id INTEGER, transaction_key TEXT, game_type INTEGER, day "
    "INTEGER)");
// The awards of a day that a club has had, by their place in the day's list.
SCHEMA("CREATE TABLE IF NOT EXISTS daily_training_awards (user_id INTEGER, day INTEGER, award_index INTEGER)");

constexpr size_t kMostResults = 200;

using Award = DailyTrainingAward;

// The schedule of the club's game day, which starts at 04:00.
std::shared_ptr<const DailyTrainingScheduleData> TodaysSchedule(Club& club) {
  // Taking the login hour off first keeps the small hours on the day before: Tuesday 03:30 becomes
  // Monday 23:30, so Monday's schedule still applies.
  const auto today = club.NationalTime(Now()).AddHours(-GameStateManager::LOGIN_HOUR);
  return DailyTrainingScheduleDataManager::OnWeekday(static_cast<int>(today.Weekday()));
}

// The day's total first and best play second, both 0 before the first save. IsReached takes them
// the other way round, and as both are int the compiler won't catch a swap.
std::pair<int, int> DayPoints(Club& club, int64_t day) {
  const auto row = club.db.Row("SELECT total_point, max_point FROM daily_training_days WHERE user_id = ? AND day = ?",
                               club.id(), day);
  return row ? std::pair((*row)["total_point"].Int(), (*row)["max_point"].Int()) : std::pair(0, 0);
}

int Coefficient(std::string_view type) { return CampaignSchedulesDataManager::RunningRate(Constant(type)); }

// The most that one scoring event can earn in this game: its best outcome and combo bonus, on the gold ball.
int MostPerEvent(int game_type) {
  // These are floors that the master rows can only raise, so a game with no rows still allows (20
  // + 20) * 2 = 80.
  int points = 20, combo = 20, rate = 2;
  for (const auto& row : DailyTrainingGameDataManager::Where(
           [&](const DailyTrainingGameData& row) { return row.daily_training_game_type == game_type; })) {
    // The iterator is dereferenced at once, so a row needs at least one status value.
    const int most = *std::ranges::max_element(row->status);
    if (row->setting_type == 4) points = std::max(points, most);
    if (row->setting_type >= 5 && row->setting_type <= 14) combo = std::max(combo, most);
    if (row->setting_type == 2) rate = std::max(rate, most);
  }
  // The three maxima may come from different rows, which makes this an upper bound: points 50,
  // combo 30 and rate 3 allow 240.
  return (points + combo) * rate;
}

// Only earn_point feeds the score, so it alone is held to the game's maximum; the combo count and
// ball rate just must not be negative.
bool Plausible(const DailyTrainingResult& result, int most) {
  return result.earn_point >= 0 && result.earn_point <= most && result.combo_count >= 0 && result.evaluation >= 1 &&
         result.evaluation <= 5 && (result.chance_ball == 1 || result.chance_ball == 2) && result.chance_ball_rate >= 0;
}

API_HANDLER(GetDailyTraining) {
  Club& club = request.club();
  const auto schedule = TodaysSchedule(club);
  Require(schedule != nullptr, StatusCode::DAILY_TRAINING_NOT_FOUND);
  const auto [total, best] = DayPoints(club, club.LoginDay(Now()));
  request.Reply("daily_training_game_type", schedule->daily_training_game_type);
  request.Reply("daily_total_point", total);
  request.Reply("daily_max_point", best);
}

API_HANDLER(StartDailyTraining) {
  Club& club = request.club();
  RequireMasterVersions(request, StatusCode::DAILY_TRAINING_MASTER_NOT_MATCH);
  const int game_type = request.Arg("daily_training_game_type");
  request.OptionalArg<std::vector<int>>("campaign_schedule_ids");
  const auto schedule = TodaysSchedule(club);
  Require(schedule && schedule->daily_training_game_type == game_type, StatusCode::INVALID_REQUEST_BODY);
  const std::string key = platform::ToHex(platform::SecureRandomBytes(16));
  // A club has one open play at most: starting again drops the earlier one, whose key then no
  // longer saves.
  club.db.Run("DELETE FROM daily_training_plays WHERE user_id = ?", club.id());
  club.db.Run("INSERT INTO daily_training_plays VALUES (?, ?, ?, ?)", club.id(), key, game_type, club.LoginDay(Now()));
  request.Reply("transaction_key", key);
}

API_HANDLER(SaveDailyTraining) {
  Club& club = request.club();
  // The key is looked up together with the club, so a key given to another club finds nothing.
  const auto play = club.db.Row("SELECT * FROM daily_training_plays WHERE user_id = ? AND transaction_key = ?",
                                club.id(), request.Arg<std::string>("transaction_key"));
  Require(play.has_value(), StatusCode::INVALID_REQUEST_BODY);
  const int game_type = (*play)["game_type"].Int();
  Require(request.Arg("daily_training_game_type") == game_type, StatusCode::INVALID_REQUEST_BODY);
  const int64_t day = club.LoginDay(Now());
  Require((*play)["day"].Long() == day, StatusCode::DAILY_TRAINING_CHANGE_DATE);
  const auto results = request.Arg<std::vector<DailyTrainingResult>>("daily_training_results");
  request.OptionalArg<Json>("check_master_versions");
  const int most = MostPerEvent(game_type);
  // An empty list passes: it scores 0, yet still writes the day's row and uses up the play.
  Require(results.size() <= kMostResults &&
              std::ranges::all_of(results, [&](const DailyTrainingResult& row) { return Plausible(row, most); }),
          StatusCode::INVALID_REQUEST_BODY);

  const int campaign = Coefficient("CAMPAIGN_TYPE_DAILY_SCORE_UP");
  const int rookie =
      club.user.level <= Constant("ROOKIE_LIMIT_CLUB_LEVEL") ? Coefficient("CAMPAIGN_TYPE_DAILY_ROOKIE_SCORE_UP") : 1;
  // Summed in 64 bits, as up to 200 results times two rates may not fit an int; the cap below
  // makes the narrowing fit.
  int64_t score = 0;
  for (const DailyTrainingResult& row : results) score += int64_t(row.earn_point) * campaign * rookie;
  const int play_score = static_cast<int>(std::min<int64_t>(score, 1'000'000'000));
  auto [total, best] = DayPoints(club, day);
  // The sum is widened before the cap: 1,500,000,000 plus 1,000,000,000 would overflow an int, and
  // is stored as 2,000,000,000. The best needs no cap of its own, since a play's score already has
  // one.
  total = static_cast<int>(std::min<int64_t>(int64_t(total) + play_score, 2'000'000'000));
  best = std::max(best, play_score);
  club.db.Run("INSERT OR REPLACE INTO daily_training_days VALUES (?, ?, ?, ?)", club.id(), day, total, best);

  std::vector<ResultBonus> bonuses;
  // Read once, so that one save raises all its items alike.
  const DailyTrainingAward::CoachRaise raise = DailyTrainingAward::RunningCoachRaise();
  const auto schedule = TodaysSchedule(club);
  const std::vector<Award> awards = schedule ? schedule->OpenAwards() : std::vector<Award>{};
  // An award is known in the table only by its index, so the order of the open awards must hold
  // through the day.
  for (size_t index = 0; index < awards.size(); ++index) {
    if (!awards[index].IsReached(best, total)) continue;
    // Later plays of the day still reach the awards cleared earlier; this row is what stops a
    // second grant.
    const bool had = club.db
                         .Row("SELECT 1 FROM daily_training_awards WHERE user_id = ? AND day = ? AND award_index = ?",
                              club.id(), day, int(index))
                         .has_value();
    if (had) continue;
    club.db.Run("INSERT INTO daily_training_awards VALUES (?, ?, ?)", club.id(), day, int(index));
    ResultBonus& bonus = bonuses.emplace_back();
    bonus.daily_training_award_type = int(awards[index].daily_training_award_type);
    // The coach campaigns that the list shows raise what the club gets.
    for (const DailyAwardItem& item : awards[index].daily_training_items) {
      // The raised item is both granted and replied, so the reply matches what the club received.
      const AwardItem raised = DailyTrainingAward::Raised(item, raise);
      club.Grant(raised);
      bonus.result_bonus_items.push_back(raised);
    }
  }
  // The play ends here, so sending the same key again is refused at the lookup instead of scoring
  // twice.
  club.db.Run("DELETE FROM daily_training_plays WHERE user_id = ?", club.id());
  request.Reply("result_bonuses", bonuses);
  request.Reply("now_daily_total_point", total);
  request.Reply("now_daily_max_point", best);
  request.Reply("result_drop_items", std::vector<GetItem>{});
  request.Reply("earn_point_campaign_coefficient", campaign);
  request.Reply("earn_point_rookie_campaign_coefficient", rookie);
}

// The daily-training advert gives the day another go once every prize of it is earned: the day's scores and prizes
// start again.
HOOK(OnAdvertWatched, Club& club, int ad_type) {
  if (ad_type != static_cast<int>(AD_TYPE::DAILY_TRAINING)) return;
  const int64_t day = club.LoginDay(Now());
  const auto [total, best] = DayPoints(club, day);
  const auto schedule = TodaysSchedule(club);
  const std::vector<Award> awards = schedule ? schedule->OpenAwards() : std::vector<Award>{};
  // With no schedule or no open awards the list is empty and the check passes.
  Require(std::ranges::all_of(awards, [&](const Award& award) { return award.IsReached(best, total); }),
          StatusCode::AD_REMAIN_DAILY_TRAINING);
  // Both tables must be cleared together. With the scores left, the next save would pay every
  // prize again at once; with the award rows left, the new go would pay none.
  club.db.Run("DELETE FROM daily_training_days WHERE user_id = ? AND day = ?", club.id(), day);
  club.db.Run("DELETE FROM daily_training_awards WHERE user_id = ? AND day = ?", club.id(), day);
}

}  // namespace
}  // namespace server
