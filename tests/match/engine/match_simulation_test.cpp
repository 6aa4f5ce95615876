/*
 * Plays simulated matches between sample clubs and checks the results, the reports and the grading
 * of players and coach. The Matches tests run whole matches or single halves through match_ and
 * read the shared result() afterwards; a lone half needs m_Is2ndHalf set first, and ResetMatch
 * where earlier play must not count. Some tests bound totals over many seeded matches, while
 * others narrow the constants or tables until one outcome is possible. The Grading tests play
 * nothing: their SetUp writes a finished 2-1 win by hand, and graders are run on it with small
 * tables whose sums can be followed.
 */
#include "match/engine/match_simulation.h"

#include <algorithm>
#include <set>

#include "masterdata/tables/formation_tables.h"
#include "masterdata/tables/match_stats_tables.h"
#include "match/engine/coach_evaluation_grading.h"
#include "match/engine/game_result_data.h"
#include "model/cup_helper.h"
#include "platform/base/format.h"
#include "platform/base/json_mapper.h"
#include "tests/match/engine/match_test.h"
#include "tests/support/tables.h"

namespace {

using platform::ToJson;
using Outcome = FinishPattern::Result;

using Matches = MatchTest;

// The assertions leave just this function when they fail, so a caller has to wrap it in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void ExpectSoundResult(const GameResult& result) {
  std::array<int, 2> goals{};
  int minute = 0;
  for (const auto* half : {&result.FirstHalfResults, &result.SecondHalfResults}) {
    for (const auto& chance : *half) {
      // The minute carries over from the first half to the second, so minutes rise strictly
      // through the whole match and no two chances share one.
      ASSERT_GT(chance->m_WhenItHappend, minute);
      minute = chance->m_WhenItHappend;
      for (const Outcome outcome : {chance->m_LevelOfSuccess, chance->m_Result_PK, chance->m_Result_IndirectFK}) {
        // The flag serves as the index: 0 collects the opponents' goals and 1 the user's, the
        // order of the array compared below. A chance may score directly, from its penalty or from
        // its indirect free kick, so three outcomes are looked at.
        goals[chance->m_IsPlayerTeamOffence] += outcome == Outcome::Goaled;
      }
    }
  }
  ASSERT_LT(minute, 90);
  ASSERT_EQ(goals, (std::array{result.opposingTeamScore, result.playerTeamScore}));
  ASSERT_EQ(result.playerStats.mPossession + result.opposingStats.mPossession, 10);
  for (int slot = 0; slot < 11; ++slot) {
    // One half is sampled from either team. Energy never falls below 1, even for a footballer who
    // is worn out.
    for (const float energy : {result.playerTeamFirstHalfEnergys[slot], result.opposingTeamSecondHalfEnergys[slot]}) {
      ASSERT_TRUE(energy >= 1 && energy <= 100) << energy;
    }
    // Ratings move in half points, so 6.5 passes and 6.7 does not.
    const float rating = result.playerTeamRatings[slot];
    ASSERT_TRUE(rating >= 3 && rating <= 10 && std::fmod(rating, 0.5f) == 0) << rating;
  }
}

TEST_F(Matches, LookLikeFootballBetweenEquals) {
  constexpr int kMatches = 120;
  int goals = 0;
  for (int i = 0; i < kMatches; ++i) {
    ASSERT_NO_FATAL_FAILURE(ExpectSoundResult(match_->Play()));
    goals += result().playerTeamScore + result().opposingTeamScore;
  }
  // Two to four goals a match on average, both ends excluded: 241 to 479 goals over the 120
  // matches.
  EXPECT_GT(goals, 2 * kMatches);
  EXPECT_LT(goals, 4 * kMatches);
}

// Neighbouring clubs are about as strong, and each pair meets from both sides. Chances show a bias long before wins do.
TEST_F(Matches, NeitherSideIsFavouredBetweenClubsOfALevel) {
  constexpr int kClubs = 40, kRounds = 5, kMatches = kClubs * kRounds;
  int chances = 0, lead = 0;
  for (int club = 1; club <= kClubs; ++club) {
    // Odd clubs meet the next one and even clubs the one before, as 1 with 2 and then 2 with 1. A
    // difference in strength inside a pair thus counts once for and once against the user, and
    // what remains is a bias of the side.
    harness::SampleMatch match(club, club % 2 == 1 ? club + 1 : club - 1);
    for (int round = 0; round < kRounds; ++round) {
      const GameResult::Result outcome = match.Play().result;
      lead += (outcome == GameResult::Result::WIN) - (outcome == GameResult::Result::Loss);
      chances += match.m_PlayerEvaluationGrading.mPlayerChanceNum;
    }
  }
  // Over 200 matches this allows 960 to 1040 chances for the user, half of the ten in a match, and
  // below it a lead of at most 30 wins or losses.
  EXPECT_NEAR(chances, 5 * kMatches, 0.2 * kMatches);
  EXPECT_NEAR(lead, 0, 0.15 * kMatches);
}

TEST_F(Matches, TheStrongerSideHasMoreChancesAndWinsMost) {
  constexpr int kMatches = 40;
  // The user's players alone are raised, so the two otherwise equal clubs differ in nothing else.
  for (const auto& player : users().Players()) player->SetFieldEffectRate(130);
  int wins = 0, chances = 0;
  for (int i = 0; i < kMatches; ++i) {
    wins += match_->Play().result == GameResult::Result::WIN;
    chances += match_->m_PlayerEvaluationGrading.mPlayerChanceNum;
  }
  // More than 24 of the 40 matches must be won, with more than 200 chances, above the even share
  // of five a match.
  EXPECT_GT(wins, kMatches * 6 / 10);
  EXPECT_GT(chances, kMatches * 5);
}

// This also shows that a first half which the server refused leaves nothing behind.
TEST_F(Matches, ASeedReplaysTheSameMatch) {
  GameRandom::SetSeed(9);
  const platform::Json first = ToJson(match_->Play().GetGameResultData());
  match_->m_Is2ndHalf = false;
  match_->ResetMatch();
  match_->PlayHalf();
  // The discarded half has used up draws, so the seed is set again for the second match to begin
  // at the same point of the sequence.
  GameRandom::SetSeed(9);
  EXPECT_EQ(ToJson(match_->Play().GetGameResultData()), first);
  int scored = 0;
  // The players' own counters must hold the goals of the last match alone. Goals left from the
  // first match or from the discarded half would make this sum too high.
  for (const auto& player : users().Players()) scored += player->mScore;
  EXPECT_EQ(scored, result().playerTeamScore);
}

TEST_F(Matches, TheReportGrowsFromHalfToHalf) {
  match_->mIsYaocho = match_->mIsNoneSkill = true;
  match_->m_AwardWinExp = 25;
  match_->ResetMatch();
  match_->PlayHalf();
  // Experience is handed out after the second half, so at half time the optional is still empty
  // and the newest user rating is 0.
  EXPECT_FALSE(match_->SendParamExpData());
  EXPECT_EQ(result().userRatingList->back().rate, 0);
  // There is no reset between the halves, because the second one builds on the score and the
  // statistics of the first.
  match_->m_Is2ndHalf = true;
  match_->PlayHalf();

  const platform::Json report = match_->GetMatchStatsPropertys();
  EXPECT_EQ(report.size(), 16u);
  EXPECT_EQ(report["user_score"], report["user_possession"]);
  EXPECT_EQ(std::ssize(report["user_scorer_footballers"].items()), result().playerTeamScore);
  EXPECT_TRUE(report["opponent_scorer_footballers"].IsNull());
  EXPECT_EQ(report["opponent_rating_footballers"].size(), 11u);
  EXPECT_TRUE(report["user_rating_footballers"].At(11)["footballer_name"].IsNull());
  EXPECT_GT(result().playerEvaluatingDirection, 6);
  std::set<int> gains;
  for (const Experience& gain : match_->SendParamExpData().value()) gains.insert(gain.experience);
  // An award of 25 spreads by a tenth, 2.5 cut to 2, so gains run from 23 to 27, and somebody must
  // have reached the top.
  EXPECT_TRUE(gains.contains(27) && *gains.begin() >= 23);
  EXPECT_FALSE(match_->m_sendParam_HelperResultData);
  EXPECT_FALSE(users().GetGoalKeeperData()->IsCreatedEvaluationLog());

  // A reset also drops the experience, so a new match cannot send that of the one before.
  match_->ResetMatch();
  EXPECT_FALSE(match_->SendParamExpData());
}

TEST_F(Matches, ChancesKeepToTheirMinutesAndTheAttackersPatterns) {
  match_->mIsNoneSkill = true;
  // Only the second pattern is liked; a pattern nobody likes never comes, however the defence invites it.
  for (const int formation : {users().mFormationID, opponents().mFormationID}) {
    // The row is changed in the table itself, so the match reads the new numbers without being
    // told.
    const auto row = FormationDataManager::Get(formation);
    row->offense_priority.fill(0);
    row->offense_priority[1] = 5;
    row->defense_adjustment.fill(0);
    row->defense_adjustment[0] = 1000;
    // Pattern 0 has no priority but a defence adjustment of 1000, and pattern 1 has priority 5
    // with an adjustment of -100. Pattern 1 must still come every time, so priority 0 excludes a
    // pattern, and a negative adjustment does not remove a liked one.
    row->defense_adjustment[1] = -100;
  }
  // One window for each of the five chances of a half, in order. They do not overlap, which keeps
  // the minutes rising, and the second half uses the same windows 45 minutes later, from 46 to 89.
  constexpr std::array<std::pair<int, int>, 5> kMinutes = {{{1, 8}, {9, 17}, {18, 26}, {27, 35}, {36, 44}}};
  for (int round = 0; round < 20; ++round) {
    match_->Play();
    for (const bool second_half : {false, true}) {
      const auto& half = second_half ? result().SecondHalfResults : result().FirstHalfResults;
      for (int index = 0; index < 5; ++index) {
        const auto [first, last] = kMinutes[index];
        const int minute = half[index]->m_WhenItHappend - (second_half ? 45 : 0);
        ASSERT_TRUE(minute >= first && minute <= last) << index << ": " << minute;
        ASSERT_EQ(half[index]->m_FinishPatternID, 1);
      }
    }
  }
}

// Equal sides share the ball exactly evenly in the first half, which then falls to the level below an even threshold.
TEST_F(Matches, PossessionLevelsAreStrictlyAboveTheirThresholds) {
  match_->mIsNoneSkill = true;
  // A share of the ball is at most 1, so a threshold of 2 puts these levels out of reach and
  // leaves the choice between levels 1 and 2.
  for (int level = 3; level <= 7; ++level) SetConstant(platform::Format("POSSESSION_LEVEL_{0}", level).c_str(), "2");
  SetConstant("LEVEL_1_MAX_CHANCES_HALF", "0");
  SetConstant("LEVEL_2_MAX_CHANCES_HALF", "4");
  const auto users_chances = [&](const char* threshold) {
    SetConstant("POSSESSION_LEVEL_2", threshold);
    match_->m_Is2ndHalf = false;
    match_->ResetMatch();
    match_->PlayHalf();
    return match_->m_PlayerEvaluationGrading.mPlayerChanceNum;
  };
  // The even share of 0.5 is above 0.49, so level 2 applies with its 4 chances. At 0.5 it is no
  // longer above the threshold and level 1 is left.
  EXPECT_EQ(users_chances("0.49"), 4);
  EXPECT_EQ(users_chances("0.5"), 1) << "level 1, whose 0 chances become 1";
  int own = 0;
  // The attacks written into the result must agree with the counter: one of the five chances is
  // the user's, and the others go to the opponents.
  for (const auto& chance : result().FirstHalfResults) own += chance->m_IsPlayerTeamOffence;
  EXPECT_EQ(own, 1);
}

TEST_F(Matches, HalfTimeReturnsSomeEnergyButNeverAll) {
  match_->mIsNoneSkill = true;
  // Equal minimum and maximum leave no choice to the dice, so the half-time loss is exactly 3.
  SetConstant("SUB_STAMINA_HALFTIME_MIN", "3");
  SetConstant("SUB_STAMINA_HALFTIME_MAX", "3");
  const auto energies_after = [&](bool second_half, int gain) {
    SetConstant("ADD_STAMINA_HALFTIME_MIN", std::to_string(gain));
    SetConstant("ADD_STAMINA_HALFTIME_MAX", std::to_string(gain));
    // The same seed makes each run spend the same energy during play, so two runs differ by the
    // gain alone.
    GameRandom::SetSeed(1);
    match_->m_Is2ndHalf = second_half;
    match_->ResetMatch();
    for (const auto& player : users().Players()) player->mEnergy = 60;
    match_->PlayHalf();
    return second_half ? result().playerTeamSecondHalfEnergys : result().playerTeamFirstHalfEnergys;
  };
  const auto spent = energies_after(false, 0), rested = energies_after(false, 15), full = energies_after(false, 100);
  for (int slot = 0; slot < 11; ++slot) {
    EXPECT_FLOAT_EQ(rested[slot], spent[slot] + 15) << slot;
    // A gain of 100 fills the energy to its limit of 100 before the loss of 3 is taken, which
    // gives 97. Taking the loss first would end at 100.
    EXPECT_FLOAT_EQ(full[slot], 97) << slot;
  }
  EXPECT_EQ(energies_after(true, 15), energies_after(true, 0)) << "nothing returns at full time";
}

TEST_F(Matches, HelpersWhoPlayedAreReportedAndEarnNoExperience) {
  const auto lend = [](Player& player, int lender, int footballer_id) {
    player.mHelperData = std::make_shared<CupHelper>();
    player.mHelperData->other_user = std::make_shared<OtherUser>();
    player.mHelperData->other_user->user_id = lender;
    player.mHelperData->user_footballer =
        std::make_shared<OwnedFootballerData>(500, lender, OwnedFootballerType::Pc, footballer_id);
  };
  const harness::SampleMatch other(kClub, kClub);
  // The bench is given a footballer from a second sample match of the same club, so that Members()
  // has an entry 11 behind the eleven on the field.
  users().mSubPlayers[0] = other.m_PlayerTeam->mFieldPlayers[0];
  const Ref<Player> striker = users().Members()[10], substitute = users().Members()[11];
  ASSERT_TRUE(striker && substitute);
  lend(*striker, 7, 300);
  lend(*substitute, 8, 301);
  match_->mIsYaocho = true;
  // The dice decide who scores, so matches are repeated, up to twenty, until the striker has a
  // goal to report.
  for (int i = 0; i < 20 && striker->mScore == 0; ++i) match_->Play();

  // Just the striker is reported, since the substitute never came on. Both are left out of the
  // experience, however, and both lenders are listed as used.
  ASSERT_EQ(match_->m_sendParam_HelperResultData.value().size(), 1u);
  const RentedHelper& report = match_->m_sendParam_HelperResultData->front();
  EXPECT_EQ((std::array{report.from_user_id, report.footballer_type, report.footballer_id, report.score}),
            (std::array{7, 1, 300, striker->mScore}));
  EXPECT_GT(report.score, 0);
  EXPECT_EQ(match_->SendParamExpData().value().size(), users().Players().size() - 2);
  EXPECT_EQ(MatchSimulation::getUseFrienduserIds(match_->m_PlayerTeam), (std::vector{7, 8}));
}

TEST_F(Matches, CharacterTellsOnlyInTheLastChanceOfASideThatIsBehind) {
  match_->mIsNoneSkill = true;
  // A situation for one chance: its half, its index from 0 to 4 within the half, and how far the
  // user is behind, negative when ahead. The last field says whether character makes a difference
  // there.
  struct Case {
    bool second_half;
    int chance_index, goals_down;
    bool tells;
  };
  // What comes of twenty seeded attacks by the user, with that much character in one of the teams.
  const auto outcomes = [&](const Case& when, Team& team, int mental) {
    for (const auto& player : team.Players()) player->mMental = mental;
    std::vector<Outcome> all;
    for (int seed = 1; seed <= 20; ++seed) {
      GameRandom::SetSeed(seed);
      match_->ResetMatch();
      match_->SetUpChances();
      match_->m_Is2ndHalf = false;
      // The half is begun as a first half in every case and the flag is changed afterwards, so the
      // case's half and score are seen by Resolve alone.
      match_->BeginHalf();
      match_->m_Is2ndHalf = when.second_half;
      result().playerTeamScore = 1;
      result().opposingTeamScore = 1 + when.goals_down;
      FinishPattern& chance = *match_->m_Chances[when.chance_index];
      chance.m_FinishPatternID = 0;
      chance.m_TheGoalKeeperID = opponents().GetGoalKeeperMemberID();
      chance.Resolve(*match_);
      all.push_back(chance.m_LevelOfSuccess);
    }
    return all;
  };
  const auto shift = [&](const Case& when, Team& team) {
    // Both counts use the same twenty seeds, so the difference comes from character and not from
    // luck.
    const auto with = std::ranges::count(outcomes(when, team, 10000), Outcome::Goaled);
    return with - std::ranges::count(outcomes(when, team, 0), Outcome::Goaled);
  };
  constexpr Case kLastChance{true, 4, 1, true};
  // The first case meets every condition. Each of the others breaks a single one: level, ahead,
  // the last chance but one, and the first half.
  for (const Case& when :
       {kLastChance, {true, 4, 0, false}, {true, 4, -1, false}, {true, 3, 1, false}, {false, 4, 1, false}}) {
    SCOPED_TRACE(testing::Message() << when.second_half << ' ' << when.chance_index << ' ' << when.goals_down);
    EXPECT_EQ(shift(when, users()) > 0, when.tells);
    // Character in the defending team works the other way and takes goals from the user's attack.
    EXPECT_EQ(shift(when, opponents()) < 0, when.tells);
  }

  std::string others = "name,value";
  // The table is built again from its own rows without the ratio, so the other constants keep
  // their values.
  for (const auto& row : MatchConstantDataManager::AllData()) {
    if (row->name != "MENTAL_TOUGHNESS_RATIO") others += "\n" + row->name + "," + row->value;
  }
  SetTable<MatchConstantDataManager>(others);
  EXPECT_EQ(shift(kLastChance, users()), 0) << "a missing ratio counts as 0";
}

TEST_F(Matches, GivingUpForgesADefeat) {
  // The forged score is one more than the higher of the two: 2-1 becomes 2-3, 0-1 becomes 0-2 and
  // 0-0 becomes 0-1. The user's own goals stay as they were.
  for (const auto& [own, other, forged] : {std::array{2, 1, 3}, {0, 1, 2}, {0, 0, 1}}) {
    result().playerTeamScore = own;
    result().opposingTeamScore = other;
    match_->SetGiveUpData();
    EXPECT_EQ(std::pair(match_->m_sendParam_PlayerScore, match_->m_sendParam_OpponentScore), std::pair(own, forged));
  }
  // After giving up, the lists of experience and ratings exist but are empty, whereas the scorers
  // are absent altogether.
  EXPECT_TRUE(match_->SendParamExpData().value().empty() && result().userRatingList.value().empty());
  EXPECT_FALSE(match_->m_sendParam_PlayerScorerData);
}

TEST_F(Matches, AScriptedHalfGameIsWonThreeTwo) {
  match_->mIsHalfGame = match_->mIsYaocho = match_->mIsNoneSkill = true;
  match_->ResetMatch();
  match_->PlayHalf();
  EXPECT_EQ(std::pair(result().playerTeamScore, result().opposingTeamScore), std::pair(3, 2));
}

TEST_F(Matches, AServersResultLoadsHalfByHalf) {
  // The trip through JSON gives the data the form in which a reply would bring it.
  GameResultData data = platform::FromJson<GameResultData>(ToJson(match_->Play().GetGameResultData()));
  data.player_team_score = 2;
  data.opposing_team_score = 1;
  // One goal falls in the first half, at minute 12. Those at 60 and 50 belong to the second and
  // must not count until it is loaded.
  data.player_team_scored_time = {12, 60};
  data.opposing_team_scored_time = {50};
  GameResult loaded;
  // Loading fills chances that are already there, so it is refused while the result has none, and
  // succeeds once empty ones are put in.
  EXPECT_FALSE(loaded.LoadGameResultData(false, data));
  for (auto* half : {&loaded.FirstHalfResults, &loaded.SecondHalfResults}) {
    for (auto& chance : *half) chance = std::make_shared<FinishPattern>();
  }
  const auto scores = [&] {
    return std::array{loaded.playerTeamScore, loaded.opposingTeamScore, loaded.playerTeamScoreInCutScenes,
                      loaded.opposingTeamScoreInCutScenes};
  };
  ASSERT_TRUE(loaded.LoadGameResultData(false, data));
  EXPECT_EQ(scores(), (std::array{1, 0, 0, 0}));

  GameResultData too_few = data, no_energy = data;
  too_few.secondhalf_results.pop_back();
  no_energy.opposing_team_second_half_energys.clear();
  // A half with a chance missing or without energies is refused, and the complete data can still
  // be loaded afterwards.
  EXPECT_FALSE(loaded.LoadGameResultData(true, too_few) || loaded.LoadGameResultData(true, no_energy));
  ASSERT_TRUE(loaded.LoadGameResultData(true, data));
  // The cut scenes start from the score before the loaded half, here 1-0, while the result itself
  // already stands at 2-1.
  EXPECT_EQ(scores(), (std::array{2, 1, 1, 0}));
  EXPECT_EQ(loaded.SecondHalfResults[4]->m_ShooterID, result().SecondHalfResults[4]->m_ShooterID);
}

// A 2-1 win from three chances, whose last was the winning goal of a substitute.
class Grading : public MatchTest {
 protected:
  static constexpr int kStarter = 10, kSubstitute = 11;

  // Writes the finished match by hand. The goals must be added before GetResult is asked, since
  // the outcome follows from the score, and the last chance is made to agree with the goal at
  // minute 88.
  void SetUp() override {
    match_->SetUpChances();
    match_->BeginHalf();
    for (Team* team : {&users(), &opponents()}) {
      // Member 11 is the one who did not start, which makes his goal a substitute's goal.
      for (const auto& player : team->Players()) player->IsStartingMember(player->mMemberID != kSubstitute);
    }
    result().AddGoal(true, 10, kStarter, 1);
    result().AddGoal(false, 20, 110, 0);
    result().AddGoal(true, 88, kSubstitute, 2);
    result().result = result().GetResult();
    result().SecondHalfResults = match_->m_Chances;
    FinishPattern& last = *match_->m_Chances[4];
    last.m_LevelOfSuccess = Outcome::Goaled;
    last.m_ShooterID = kSubstitute;
    // Starter, substitute and member 9 took part in the last chance. Member 2 did not, and the
    // tests use him as the footballer who did nothing.
    last.m_ChanceResultLog.m_GroupOffencePlayer = {kStarter, kSubstitute, 9};
  }

  Player& Member(int id) { return *users().SearchPlayerData(id); }
};

TEST_F(Grading, FootballersEarnTheirEventsAndTheMatchsMoments) {
  SetTable<MatchStatsDataManager>("id,count_1,count_10\n1,1,4");
  SetTable<MatchStatsResultDataManager>("id,result,add_value,min,max\n1,1,0.25,-20,100");
  // The bonuses are different powers of two, so a sum shows exactly which of them were given.
  for (const auto& [name, value] : {std::pair{"RESULT_3_CHANCE_POINT_PLAYER", "2"},
                                    {"RESULT_WINNINGGOALNARROWLY_POINT_PLAYER", "4"},
                                    {"RESULT_CHANGEPLAYERGOAL_POINT_PLAYER", "8"},
                                    {"RESULT_LASTGOALWIN_POINT_PLAYER", "16"},
                                    {"RESULT_NONESELECTFULL_POINT_PLAYER", "-3"}}) {
    SetConstant(name, value);
  }
  Member(kStarter).AddLogCount(PlayerEvaluationLog::Log::GOAL_SHOOTER, 1);
  // Eleven goals lie beyond the table's last column, count_10, and add nothing.
  Member(9).AddLogCount(PlayerEvaluationLog::Log::GOAL_SHOOTER, 11);
  PlayerEvaluationGrading grader;
  grader.mPlayerChanceNum = 3;
  grader.Grading(result(), match_->m_PlayerTeam, match_->m_OpposingTeam, 5, true);

  // The starter has 1 for his goal and 2 for the three chances; with 0.25 for the result that is
  // 3.25, cut to 3. The substitute has 2 + 4 + 8 + 16 = 30, and member 2 has -3 + 0.25 = -2.75,
  // cut toward zero to -2.5.
  for (const auto& [id, rating, experience] :
       {std::tuple{kStarter, 3.f, 6}, {kSubstitute, 30.f, 6}, {9, 0.f, 5}, {2, -2.5f, 4}}) {
    EXPECT_EQ(Member(id).mRatingOnThePlay, rating) << id;
    EXPECT_EQ(Member(id).mEXPinTheGame, experience) << id;
  }
}

// The spread of the experience is a tenth of the award, at least one either way, and never takes it below 1. A
// footballer on the bench who never came on played no part of the match and takes the low share, as one who did badly.
TEST_F(Grading, ExperienceSpreadsAroundTheAwardByRating) {
  SetTable<MatchStatsDataManager>("id,count_1,count_10\n1,1,4");
  SetConstant("RESULT_NONESELECTFULL_POINT_PLAYER", "-3");
  Member(kStarter).AddLogCount(PlayerEvaluationLog::Log::GOAL_SHOOTER, 1);
  const harness::SampleMatch other(kClub, kClub);
  users().mSubPlayers[0] = other.m_PlayerTeam->mFieldPlayers[0];
  const Ref<Player> unused = users().GetSubPlayerData(0);
  ASSERT_TRUE(unused && !unused->IsCreatedEvaluationLog());
  // A rating is put in beforehand to show that grading sets it back to 0 for someone who did not
  // play.
  unused->mRatingOnThePlay = 5;
  // A tenth of 25 is 2.5, cut to 2, and a tenth of 5 is raised to the least spread of 1. For an
  // award of 1 the low share would be 0 and is kept at 1.
  for (const auto& [award, high, mid, low] :
       {std::tuple{1, 2, 1, 1}, {5, 6, 5, 4}, {25, 27, 25, 23}, {30, 33, 30, 27}}) {
    PlayerEvaluationGrading grader;
    grader.Grading(result(), match_->m_PlayerTeam, match_->m_OpposingTeam, award, true);
    EXPECT_EQ(Member(kStarter).mEXPinTheGame, high) << award;
    EXPECT_EQ(Member(9).mEXPinTheGame, mid) << award;
    EXPECT_EQ(Member(2).mEXPinTheGame, low) << award;
    EXPECT_EQ(unused->mEXPinTheGame, low) << award;
    EXPECT_EQ(unused->mRatingOnThePlay, 0) << award;
  }
}

// The rating is moved by the goal difference, kept within its row's bounds and cut to a half point toward zero.
TEST_F(Grading, TheResultKeepsRatingsWithinBoundsInHalfPoints) {
  // A gap beyond the table's ten goals counts as ten; a gap the table leaves out counts for nothing.
  SetTable<MatchStatsResultDataManager>(
      "id,result,add_value,min,max\n1,1,0.3,3,9\n2,2,0.3,3,6.8\n3,-1,-0.9,-5,5\n4,10,0.3,3,6.8\n5,-10,-0.9,-5,5");
  // 6.74 + 0.3 = 7.04 gives 7, but under a maximum of 6.8 it gives 6.5, so the bounds come before
  // the cut. 0 - 0.9 becomes -0.5, not -1. A gap of 3 has no row and gives 0 whatever the raw
  // rating was; 12 uses the row of 10, and -11 that of -10.
  for (const auto& [gap, raw, rated] : {std::tuple{1, 6.74f, 7.f},
                                        {2, 6.74f, 6.5f},
                                        {1, 1.f, 3.f},
                                        {1, 9.9f, 9.f},
                                        {-1, 0.f, -0.5f},
                                        {-1, -0.4f, -1.f},
                                        {3, 6.74f, 0.f},
                                        {12, 6.74f, 6.5f},
                                        {-11, 0.f, -0.5f}}) {
    EXPECT_EQ(PlayerEvaluationGrading::calculateRatioFromResult(gap, raw), rated) << gap << " " << raw;
  }
}

TEST_F(Grading, TheCoachIsCreditedWithHisSubstitute) {
  const auto mark = [&](const std::string& rows) {
    SetTable<MatchStatsCoachResultDataManager>("id,result,add_value,min,max" + rows);
    // The mark is cleared first, so that what is returned comes from this grading alone.
    result().playerEvaluatingDirection = 0;
    CoachEvaluationGrading(3).Grading(result(), match_->m_PlayerTeam);
    return result().playerEvaluatingDirection;
  };
  // Three chances, the late winner, a substitute's winning goal and his goal.
  EXPECT_FLOAT_EQ(mark(""), 1 + 1 + 1 + 0.5f);
  // The result adds its 6 to the 3.5 from above, which makes 9.5. With a maximum of 8 in the row,
  // the next mark is held there.
  EXPECT_FLOAT_EQ(mark("\n1,1,6,0,10"), 9.5f);
  EXPECT_FLOAT_EQ(mark("\n1,1,6,0,8"), 8);
}

}  // namespace
