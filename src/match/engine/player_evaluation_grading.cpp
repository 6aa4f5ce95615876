/*
 * Turns evaluation logs and the outcome of the match into ratings, and into experience for the
 * user's team. Points gather in each member's mRatingOnThePlay: first from the log's counts, then,
 * after the second half, from conditions such as the winning goal or a clean sheet. Experience is
 * chosen from these raw points, and only then does resultGrading shift, limit and round them by
 * goal difference. Each step builds on the value left by the one before, so their order in Grading
 * must stay.
 */
#include "match/engine/player_evaluation_grading.h"

#include <algorithm>
#include <vector>

#include "masterdata/tables/match_stats_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_result.h"
#include "match/engine/match_constants.h"
#include "match/engine/match_members.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team.h"
#include "platform/base/text.h"

namespace {

// The offset itself still belongs to the user's side. So does 0, which stands for nobody in places
// such as the shooter check, and a caller for whom that matters has to test for it.
bool IsUsers(int member_id) { return member_id <= Team::OFFSET_OPPONENT_MEMBER_ID; }

// Everybody who was a candidate for a role in any chance.
std::vector<int> InvolvedMembers(const GameResult& result) {
  // A member is listed once for each group he was in. The duplicates do no harm, since the list is
  // only searched.
  std::vector<int> involved;
  for (const auto* half : {&result.FirstHalfResults, &result.SecondHalfResults}) {
    for (const auto& chance : *half) {
      if (!chance) continue;
      const ChanceResultLog& log = chance->m_ChanceResultLog;
      for (const auto* group : {&log.m_GroupOffencePlayer, &log.m_GroupDefencePlayer, &log.m_GroupOffencePlayerInFoul,
                                &log.m_GroupDefencePlayerInFoul}) {
        involved.insert(involved.end(), group->begin(), group->end());
      }
    }
  }
  return involved;
}

}  // namespace

// The id alone decides which team is searched. An id that is not found there gets no points and is
// no error.
void PlayerEvaluationGrading::Match::AddPoints(int member_id, float points) const {
  if (const Ref<Player> member = Side(IsUsers(member_id)).SearchPlayerData(member_id))
    member->mRatingOnThePlay += points;
}

void PlayerEvaluationGrading::Grading(const GameResult& game_result, const Ref<Team>& player_team,
                                      const Ref<Team>& opponent_team, int exp_base, bool is_second_half) {
  // Without both teams nothing is graded, and old ratings and experience stay in place.
  if (!player_team || !opponent_team) return;
  const Match match{game_result, *player_team, *opponent_team};
  init();
  playingResultGrading(match);
  // These points depend on the final result and on who played which half, so they cannot be given
  // at half time.
  if (is_second_half) conditionalGrading(match);
  // Must precede resultGrading: setExp compares the raw points with its two limits, and ratings
  // already adjusted to the goal difference would land in other grades.
  gainExp(*player_team, exp_base);
  resultGrading(match);
}

// Runs at the start of each Grading, so the points always come from the constants as they are at
// that time. Index 0 of m_resultChance is for one chance, index 3 for four.
void PlayerEvaluationGrading::init() {
  m_resultChance = {
      MatchConstantFloat("RESULT_1_CHANCE_POINT_PLAYER"), MatchConstantFloat("RESULT_2_CHANCE_POINT_PLAYER"),
      MatchConstantFloat("RESULT_3_CHANCE_POINT_PLAYER"), MatchConstantFloat("RESULT_4_CHANCE_POINT_PLAYER")};
  m_resultWinningGoalNarrowly = MatchConstantFloat("RESULT_WINNINGGOALNARROWLY_POINT_PLAYER");
  m_resultWinningGoal = MatchConstantFloat("RESULT_WINNINGGOAL_POINT_PLAYER");
  m_resultCleanSheetGK = MatchConstantFloat("RESULT_CLEANSHEETGK_POINT_PLAYER");
  m_resultCleanSheetDF = MatchConstantFloat("RESULT_CLEANSHEETDF_POINT_PLAYER");
  m_resultNoneSelectFull = MatchConstantFloat("RESULT_NONESELECTFULL_POINT_PLAYER");
  m_resultNoneSelect1st = MatchConstantFloat("RESULT_NONESELECT1ST_POINT_PLAYER");
  m_resultNoneSelect2nd = MatchConstantFloat("RESULT_NONESELECT2ND_POINT_PLAYER");
  m_resultLastGoalWin = MatchConstantFloat("RESULT_LASTGOALWIN_POINT_PLAYER");
  m_resultLastGoalDraw = MatchConstantFloat("RESULT_LASTGOALDRAW_POINT_PLAYER");
  m_resultLastClear = MatchConstantFloat("RESULT_LASTCLEAR_POINT_PLAYER");
  m_resultLastSave = MatchConstantFloat("RESULT_LASTSAVE_POINT_PLAYER");
  m_resultChangePlayerGoal = MatchConstantFloat("RESULT_CHANGEPLAYERGOAL_POINT_PLAYER");
  m_resultChangePlayerGivePK = MatchConstantFloat("RESULT_CHANGEPLAYERGIVEPK_POINT_PLAYER");
  m_highRatioDirection = MatchConstantFloat("HIGH_RATIO_DIRECTION");
  m_lowRatioDirection = MatchConstantFloat("LOW_RATIO_DIRECTION");
}

// Adds up the table's grade for each kind of event in the log. The table is given the count
// itself, so two events need not be worth twice as much as one. Without a log the grade is 0.
float PlayerEvaluationGrading::getPlayingGrade(const Player& player) {
  if (!player.m_EvaluationLog) return 0;
  const auto& counts = player.m_EvaluationLog->mCount;
  float grade = 0;
  for (int kind = 0; kind < std::ssize(counts); ++kind) {
    // Table ids start at 1 and the counts at 0: two last passes before goals, at index 2, are
    // looked up as id 3 with count 2.
    if (counts[kind] != 0) grade += MatchStatsDataManager::GetGradeFromID(kind + 1, counts[kind]);
  }
  return grade;
}

// Assigns instead of adding, which drops the previous half's rating. On the pitch a member without
// a log keeps his old value, while on the user's bench he is set to 0.
void PlayerEvaluationGrading::playingResultGrading(const Match& match) {
  for (const Team* team : {&match.player_team, &match.opponent_team}) {
    for (const auto& member : PitchMembers(*team)) {
      if (member->IsCreatedEvaluationLog()) member->mRatingOnThePlay = getPlayingGrade(*member);
    }
  }
  for (const auto& member : BenchMembers(match.player_team)) member->mRatingOnThePlay = getPlayingGrade(*member);
}

// A draw brings no points for goals, clean sheets or penalty fouls, but the last two steps apply
// to every result.
void PlayerEvaluationGrading::conditionalGrading(const Match& match) const {
  const GameResult& result = match.result;
  if (result.result == GameResult::Result::WIN) {
    GradeWinnersGoals(match, true);
    GradeCleanSheet(match, true);
    // The list has an entry for each goal, so a substitute who scored twice gets the points twice.
    for (const int scorer_id : result.playerTeamScoredPlayer) {
      const Ref<Player> scorer = match.player_team.SearchPlayerData(scorer_id);
      if (scorer && !scorer->IsStartingMember()) scorer->mRatingOnThePlay += m_resultChangePlayerGoal;
    }
  } else if (result.result == GameResult::Result::Loss) {
    for (const auto& chance : result.SecondHalfResults) {
      // A chance that is absent gives 0, which passes IsUsers and is then looked up like any other
      // id.
      const int fouler_id = chance ? chance->m_ChanceResultLog.m_PKFoul : 0;
      if (IsUsers(fouler_id)) match.AddPoints(fouler_id, m_resultChangePlayerGivePK);
    }
    GradeWinnersGoals(match, false);
    GradeCleanSheet(match, false);
  }
  GradeNeverInvolved(match);
  if (const auto& last = result.SecondHalfResults[HALF_LAST_CHANCE_OFFSET]) GradeLastChance(match, *last);
}

void PlayerEvaluationGrading::GradeWinnersGoals(const Match& match, bool is_player_team) const {
  const GameResult& result = match.result;
  const GameResult::ByGoal& scorers = is_player_team ? result.playerTeamScoredPlayer : result.opposingTeamScoredPlayer;
  const int chances = is_player_team ? mPlayerChanceNum : GAME_CHANCE_NUM - mPlayerChanceNum;
  // Points for scoring from few chances. If the user had 7 of the 10, a winning opponent had 3 and
  // each of his goals earns m_resultChance[2]. The check also keeps 0 chances from indexing before
  // the array.
  if (chances >= 1 && chances <= std::ssize(m_resultChance)) {
    for (const int scorer_id : scorers) match.AddPoints(scorer_id, m_resultChance[chances - 1]);
  }
  const int conceded = is_player_team ? result.opposingTeamScore : result.playerTeamScore;
  const bool narrow = result.GoalDifference(is_player_team) == MINIMUM_SCORE_DEFFERENCE;
  // The winning goal is the first one beyond what the other side scored: at 3-1 it is scorers[1],
  // the second goal. The scorer list must therefore be longer than the goals conceded, as at()
  // throws otherwise.
  match.AddPoints(scorers.at(conceded), narrow ? m_resultWinningGoalNarrowly : m_resultWinningGoal);
}

void PlayerEvaluationGrading::GradeCleanSheet(const Match& match, bool is_player_team) const {
  if ((is_player_team ? match.result.opposingTeamScore : match.result.playerTeamScore) != 0) return;
  const Team& team = match.Side(is_player_team);
  if (const Ref<GoalKeeper> keeper = team.GetGoalKeeperData()) {
    // Two keepers who played a half each share the points.
    const bool shared = is_player_team && !keeper->IsStartingMember();
    // The keeper on the pitch gets half if he came on as a substitute, and the keeper found among
    // the substitutes gets the other half. The opponent's keeper always takes the full points.
    const float points = shared ? m_resultCleanSheetGK * 0.5f : m_resultCleanSheetGK;
    keeper->mRatingOnThePlay += points;
    if (shared) match.AddPoints(team.GetFirstHalfKeeperFromSubPlayers(), points);
  }
  // The defenders now in the last line each get full points, whether they started or came on.
  for (const int slot : team.RoleSlots(Team::Roles::LastLine)) {
    match.AddPoints(team.GetFieldPlayerMemberID(slot), m_resultCleanSheetDF);
  }
}

// Gives points to those who were in no chance, by the time they played: both halves, only the
// second after coming on, or only the first before going off. Bench members who never started get
// none. The opponents on the pitch count as having played throughout.
void PlayerEvaluationGrading::GradeNeverInvolved(const Match& match) const {
  const std::vector<int> involved = InvolvedMembers(match.result);
  const auto grade = [&](Player& member, float points) {
    if (std::ranges::find(involved, member.mMemberID) == involved.end()) member.mRatingOnThePlay += points;
  };
  for (const auto& member : PitchMembers(match.player_team)) {
    grade(*member, member->IsStartingMember() ? m_resultNoneSelectFull : m_resultNoneSelect2nd);
  }
  for (const auto& member : BenchMembers(match.player_team)) {
    if (member->IsStartingMember()) grade(*member, m_resultNoneSelect1st);
  }
  for (const auto& member : PitchMembers(match.opponent_team)) grade(*member, m_resultNoneSelectFull);
}

// The ratings are reported to the server, so the odd cases here are kept as they are.
void PlayerEvaluationGrading::GradeLastChance(const Match& match, const FinishPattern& chance) const {
  using Result = FinishPattern::Result;
  // The final lead as the member's own side sees it: at 2-1 it is 1 for the user's footballers and
  // -1 for the opponent's.
  const auto lead_of = [&](int member_id) { return match.result.GoalDifference(IsUsers(member_id)); };
  const auto grade_goal = [&](int scorer_id) {
    // The final score already includes this goal. A lead of 1 means that it broke a tie, and 0
    // that it drew level; any other difference earns nothing.
    if (lead_of(scorer_id) == MINIMUM_SCORE_DEFFERENCE) match.AddPoints(scorer_id, m_resultLastGoalWin);
    if (lead_of(scorer_id) == 0) match.AddPoints(scorer_id, m_resultLastGoalDraw);
  };
  const int shooter_id = chance.m_ShooterID;
  if (chance.m_LevelOfSuccess == Result::Goaled) grade_goal(shooter_id);
  // A penalty has its own result and its own shooter, so it is judged apart from the shot.
  if (chance.m_Result_PK == Result::Goaled) grade_goal(chance.m_Shooter_PKID);

  // The test for 0 is needed because IsUsers takes 0 for a footballer of the user's.
  const bool shooter_leads = shooter_id != 0 && lead_of(shooter_id) == MINIMUM_SCORE_DEFFERENCE;
  if (chance.m_LevelOfSuccess == Result::ShotFailed && shooter_leads) {
    match.AddPoints(IsUsers(shooter_id) ? chance.m_ShooterOpponentID : shooter_id, m_resultLastClear);
  }
  const bool narrow = std::abs(match.result.GoalDifference(true)) == MINIMUM_SCORE_DEFFERENCE;
  if (chance.m_LevelOfSuccess == Result::ShotSaved ? shooter_leads
                                                   : chance.m_Result_PK == Result::ShotSaved && narrow) {
    match.AddPoints(chance.m_TheGoalKeeperID, m_resultLastSave);
  }
}

// A tenth on top, rounded down but at least 1: a base of 55 gives 60, a base of 5 gives 6, and a
// base below 1 gives 0.
int PlayerEvaluationGrading::HighestExp(int exp_base) {
  return exp_base < 1 ? 0 : exp_base + std::max(exp_base / EXP_BOUNUS_PERCENT, 1);
}

// The low grade lies as far below the base as the high one lies above it: 55 gives 60, 55 and 50.
// It never drops under 1, so a base of 1 gives 2, 1 and 1. A base below 1 leaves the members'
// experience unchanged. The bench and the helpers are included.
void PlayerEvaluationGrading::gainExp(const Team& player_team, int exp_base) const {
  if (exp_base < 1) return;
  const int spread = HighestExp(exp_base) - exp_base;
  for (const auto& member : AllMembers(player_team))
    setExp(*member, exp_base + spread, exp_base, std::max(exp_base - spread, 1));
}

// Reaching the high limit exactly is enough for the high grade, but a rating exactly at the low
// limit still gets the low one. A member without a log gets the low grade whatever his rating.
void PlayerEvaluationGrading::setExp(Player& player, int high, int mid, int low) const {
  const bool played = player.IsCreatedEvaluationLog();
  if (played && player.mRatingOnThePlay >= m_highRatioDirection) {
    player.mEXPinTheGame = high;
  } else {
    player.mEXPinTheGame = played && player.mRatingOnThePlay > m_lowRatioDirection ? mid : low;
  }
}

void PlayerEvaluationGrading::resultGrading(const Match& match) {
  const auto grade = [&](Player& member, bool is_player_team) {
    member.mRatingOnThePlay =
        calculateRatioFromResult(match.result.GoalDifference(is_player_team), member.mRatingOnThePlay);
  };
  for (const auto& member : PitchMembers(match.player_team)) grade(*member, true);
  for (const auto& member : BenchMembers(match.player_team)) {
    // A bench member who never played keeps his 0. Adjusting it could lift it into the table's
    // range, and setSendingHelperResultData would then report an unused helper.
    if (member->IsCreatedEvaluationLog()) grade(*member, true);
  }
  for (const auto& member : PitchMembers(match.opponent_team)) grade(*member, false);
}

float PlayerEvaluationGrading::calculateRatioFromResult(int gap, float rating) {
  // The table runs from ten goals down to ten goals up: a wider gap counts as the widest, not as no result at all.
  const auto row =
      MatchStatsResultDataManager::GetGradeFromResult(std::clamp(gap, -kMaxGoalDifference, kMaxGoalDifference));
  if (!row) return 0;
  // The adjustment comes before the limits, so the result stays within the row's range however
  // many points were gathered.
  const float value = std::min(std::max(rating + row->add_value, row->min), row->max);
  // Counts in whole steps of RATIO_UNIT and scales back: 13 steps make 6.5.
  return RATIO_UNIT * static_cast<float>(platform::ToInt(value / RATIO_UNIT));
}
