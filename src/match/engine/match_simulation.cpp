/*
 * Plays one half of a match, from the teams' strength to the report. PlayHalf creates the chances,
 * BeginHalf settles ids and starting scores, and ComputeHalf shares the chances between the sides,
 * resolves them in order of time and stores the energies. The draws here come from GameRandom's
 * shared generator, so their number and order are part of the outcome. ResetMatch clears what an
 * earlier match left behind; both teams and m_GameResult must be set before a half is played.
 */
#include "match/engine/match_simulation.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "masterdata/tables/formation_tables.h"
#include "match/engine/finish_pattern.h"
#include "match/engine/game_random.h"
#include "match/engine/match_constants.h"
#include "match/engine/match_members.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team.h"
#include "platform/base/text.h"

namespace {

constexpr int kHalfGameChances = 3;
constexpr int kHalfGameDeficit = 2;

// The keeper's coaching and everybody else's defence and control, as far as their energy goes.
int PossessionPower(const Team& team) {
  int power = 0;
  if (const Ref<GoalKeeper> keeper = team.GetGoalKeeperData()) {
    power += ScaledByEnergy(keeper->Coarching() + keeper->mCoarchingBonus, *keeper);
  }
  for (int slot = 0; slot < TeamDefine::FIELD_PLAYER_NUM; ++slot) {
    const Ref<FieldPlayer> player = team.GetFieldPlayerData(slot);
    if (!player) continue;
    power += ScaledByEnergy(player->Defense() + player->mDefenseBonus, *player);
    power += ScaledByEnergy(player->Control() + player->mControlBonus, *player);
  }
  if (!HasFiveBack(team)) return power;
  // The constant is a percentage: 90 would turn a power of 500 into 450.
  return platform::ToInt(static_cast<float>(power) * (MatchConstantFloat("5_BACK_POSSESION_REDUCER") / 100));
}

int ChancesForPossession(float ratio) {
  // Checked from the top, so the thresholds must fall with the level. The comparison is strict: a
  // ratio equal to a threshold gets the level below.
  if (ratio > MatchConstantFloat("POSSESSION_LEVEL_7")) return MatchConstantInt("LEVEL_7_MAX_CHANCES_HALF");
  if (ratio > MatchConstantFloat("POSSESSION_LEVEL_6")) return MatchConstantInt("LEVEL_6_MAX_CHANCES_HALF");
  if (ratio > MatchConstantFloat("POSSESSION_LEVEL_5")) return MatchConstantInt("LEVEL_5_MAX_CHANCES_HALF");
  if (ratio > MatchConstantFloat("POSSESSION_LEVEL_4")) return MatchConstantInt("LEVEL_4_MAX_CHANCES_HALF");
  if (ratio > MatchConstantFloat("POSSESSION_LEVEL_3")) return MatchConstantInt("LEVEL_3_MAX_CHANCES_HALF");
  if (ratio > MatchConstantFloat("POSSESSION_LEVEL_2")) return MatchConstantInt("LEVEL_2_MAX_CHANCES_HALF");
  return MatchConstantInt("LEVEL_1_MAX_CHANCES_HALF");
}

std::vector<OwnedFootballerID> IdsOnThePitch(const Team& team) {
  std::vector<OwnedFootballerID> ids;
  for (const auto& player : team.PlayersOnThePitch()) ids.push_back(player->OwnedFootballerID());
  return ids;
}

GameResult::ByMember<float>& EnergiesOf(GameResult& result, bool is_player_team, bool is_2nd_half) {
  if (is_player_team) return is_2nd_half ? result.playerTeamSecondHalfEnergys : result.playerTeamFirstHalfEnergys;
  return is_2nd_half ? result.opposingTeamSecondHalfEnergys : result.opposingTeamFirstHalfEnergys;
}

// Calls `visit(member, is_player_team, slot)` for everybody on both teams' pitch and bench.
template <class Visit>
void ForEachMember(const MatchSimulation& match, Visit visit) {
  // The user's side comes first, then the slots in rising order. Visitors that draw random numbers
  // depend on this order, so changing it changes the match.
  for (const bool is_player_team : {true, false}) {
    const Ref<Team>& team = is_player_team ? match.m_PlayerTeam : match.m_OpposingTeam;
    if (!team) continue;
    const auto members = team->Members();
    for (int slot = 0; slot < GameResult::kMemberSlots; ++slot) {
      if (members[slot]) visit(*members[slot], is_player_team, slot);
    }
  }
}

}  // namespace

void MatchSimulation::ResetMatch() {
  m_GameResult->ResetThemAll();
  m_Chances = {};
  m_PlayerEvaluationGrading = {};
  // Only a second half fills these, so a rematch's first report would carry the last match's.
  m_sendParam_ExpData.reset();
  m_sendParam_HelperResultData.reset();
  // A first half that the server refused has left its marks on the teams.
  ForEachMember(*this, [](Player& member, bool, int) {
    member.ResetEnergy();
    member.DeleteEvaluationLog();
    member.mScore = 0;
  });
}

void MatchSimulation::PlayHalf() {
  std::optional<Team::HalfTime> half_time;
  if (m_Is2ndHalf) {
    // These still hold the first half's ids, because BeginHalf replaces them only afterwards.
    half_time = {m_GameResult->playerTeamScore, m_GameResult->opposingTeamScore, PreviousHalfPlayerOwnedFootballerIDs,
                 PreviousHalfOpponentOwnedFootballerIDs};
  }
  m_PlayerTeam->ApplyPassiveSkills(m_OpposingTeam, half_time);
  m_PlayerTeam->SumTheTotal();
  m_OpposingTeam->SumTheTotal();
  SetUpChances();
  BeginHalf();
  ComputeHalf();
}

void MatchSimulation::SetUpChances() {
  for (int index = 0; index < CHANCE_TIMES; ++index) {
    // New objects for each half: whoever still holds the last half's chances keeps them unchanged.
    const auto chance = m_Chances[index] = std::make_shared<FinishPattern>();
    chance->m_ChanceIndex = index;
    chance->m_PlayerTeam = m_PlayerTeam;
    chance->m_OpposingTeam = m_OpposingTeam;
  }
}

void MatchSimulation::BeginHalf() {
  if (mIsHalfGame) {
    // A half game counts as a second half from here on: minutes get HALF_MINUTES added and
    // energies go to the second-half arrays.
    m_Is2ndHalf = true;
    m_GameResult->playerTeamScore = 0;
    m_GameResult->opposingTeamScore = m_GameResult->opposingTeamScoreInCutScenes = kHalfGameDeficit;
  }
  // Ids stay with the footballers at half time, so that the first half's records still name the right ones.
  m_PlayerTeam->SetupMemberID(false, !m_Is2ndHalf);
  m_OpposingTeam->SetupMemberID(true, !m_Is2ndHalf);
  PreviousHalfPlayerOwnedFootballerIDs = IdsOnThePitch(*m_PlayerTeam);
  PreviousHalfOpponentOwnedFootballerIDs = IdsOnThePitch(*m_OpposingTeam);
}

void MatchSimulation::ComputeHalf() {
  divideChances();
  resetRatings();
  for (int index = 0; index < CHANCE_TIMES; ++index) calculateTheResult(index);
  // Runs before saving, so that the stored first-half energies include the half-time recovery.
  calcMatchMemberEnergy(m_Is2ndHalf);
  saveMatchMemberEnergy(m_Is2ndHalf);
  ReportHalf();
}

int MatchSimulation::UsersChancesOfHalf() const {
  if (mIsHalfGame) return kHalfGameChances;
  const int opposing_power = PossessionPower(*m_OpposingTeam);
  const int own_power = PossessionPower(*m_PlayerTeam);
  const int total = own_power + opposing_power;
  // Own power 300 against 200 gives 0.6. With no power on either side the ratio is taken as 0
  // instead of dividing by 0.
  const int chances = ChancesForPossession(total == 0 ? 0 : static_cast<float>(own_power) / static_cast<float>(total));
  // The user gets at least one chance. The table's numbers have to stay within CHANCE_TIMES, as
  // divideChances leaves the rest to the opponent.
  return chances == 0 ? 1 : chances;
}

void MatchSimulation::divideChances() {
  int own = UsersChancesOfHalf();
  int opposing = CHANCE_TIMES - own;
  m_PlayerEvaluationGrading.mPlayerChanceNum += own;
  for (const auto& chance : m_Chances) {
    // Drawn even when one side has no chances left, so that each half makes the same number of
    // draws here.
    const bool wins_ball = GameRandom::Value() < 0.5f;
    // The two counts add up to the chances still to be given out. Once one reaches 0 the roll no
    // longer matters: with 2 and 1 left, a lost roll makes the last two the user's.
    chance->m_IsPlayerTeamOffence = own > 0 && (wins_ball || opposing == 0);
    --(chance->m_IsPlayerTeamOffence ? own : opposing);
    chance->m_TheGoalKeeperID = chance->DefenseTeam()->GetGoalKeeperMemberID();
  }
}

void MatchSimulation::resetRatings() {
  ForEachMember(*this, [&](Player& member, bool, int slot) {
    // Players who already have a log are passed over, so in the second half only those without one
    // are marked, and as non-starters.
    if (slot < kPitchSlots && !member.IsCreatedEvaluationLog()) member.IsStartingMember(!m_Is2ndHalf);
  });
}

void MatchSimulation::calculateTheResult(int chance_index) {
  constexpr int kMinutes = HALF_MINUTES / CHANCE_TIMES;
  FinishPattern& chance = *m_Chances.at(chance_index);
  // Each chance has its own window, so minutes rise with the index. With 45 minutes and 5 chances,
  // index 1 draws from 9 to 17. The first window starts at 0, which is lifted to 1.
  const int minute = std::max(GameRandom::Range(kMinutes * chance_index, kMinutes * (chance_index + 1)), 1);
  chance.m_WhenItHappend = m_Is2ndHalf ? minute + HALF_MINUTES : minute;
  if (!m_Is2ndHalf) {
    m_PlayerTeam->SaveParametersAndTacticalPointsInFirstHalf();
    m_OpposingTeam->SaveParametersAndTacticalPointsInFirstHalf();
  }
  chance.m_FinishPatternID = DrawPattern(chance);
  // Applied after the draw, so that the roll is used up either way. It holds for each of the
  // user's chances until their first goal.
  if (mIsEmitShotAndGoal && chance.m_IsPlayerTeamOffence && m_GameResult->playerTeamScore == 0) {
    chance.m_FinishPatternID = static_cast<int>(FinishPatternsData::FinishPatternId::CtoC_Counter);
  }
  chance.Resolve(*this);

  ChanceResultLog& log = chance.m_ChanceResultLog;
  m_GameResult->playerStats.SkillCountUp(log.m_UseSkill, log.m_UseSkillIntercept, m_PlayerTeam);
  m_GameResult->opposingStats.SkillCountUp(log.m_UseSkill, log.m_UseSkillIntercept, m_OpposingTeam);
  log.LogUpdate(chance);
  log.AddGroup1Players(chance);
}

// The attacking formation's liking for each pattern, adjusted by the defending one. Without any, the first pattern.
int MatchSimulation::DrawPattern(const FinishPattern& chance) const {
  const auto attack = FormationDataManager::Get(chance.OffenseTeam()->mFormationID);
  const auto defence = FormationDataManager::Get(chance.DefenseTeam()->mFormationID);
  if (!attack) return 0;
  const int least = MatchConstantInt("SCENE_SELECT_PROB_MIN");
  auto weights = attack->offense_priority;
  for (size_t i = 0; i < weights.size(); ++i) {
    // A weight of 0 stays 0, so its pattern is not drawn; the others fall no lower than the
    // minimum. Weights 30, 0, 10 with adjustments -5, 20, -20 and a minimum of 5 become 25, 0, 5.
    if (weights[i] != 0) weights[i] = std::max(weights[i] + (defence ? defence->defense_adjustment[i] : 0), least);
  }
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  const int roll = GameRandom::Range(1, std::max(weights.back(), 0) + 1);
  // Finds the first running sum that reaches the roll. With sums 25, 25, 30, a roll of 1 to 25
  // gives pattern 0 and 26 to 30 gives pattern 2.
  return static_cast<int>(std::ranges::find_if(weights, [&](int sum) { return sum >= roll; }) - weights.begin());
}

// Nobody who played the first half starts the second quite fresh.
void MatchSimulation::calcMatchMemberEnergy(bool is_2nd_half) {
  if (is_2nd_half) return;
  const float least_loss = MatchConstantFloat("SUB_STAMINA_HALFTIME_MIN");
  const float most_loss = MatchConstantFloat("SUB_STAMINA_HALFTIME_MAX");
  const float least_gain = MatchConstantFloat("ADD_STAMINA_HALFTIME_MIN");
  const float most_gain = MatchConstantFloat("ADD_STAMINA_HALFTIME_MAX");
  ForEachMember(*this, [&](Player& member, bool, int slot) {
    if (slot >= kPitchSlots) return;
    member.mEnergy = std::min(member.mEnergy + GameRandom::Range(least_gain, most_gain), member.mMaxEnergy);
    // Only those lifted to the maximum lose some again: with a maximum of 100, 95 plus 10 is cut
    // to 100 and a loss of 3 leaves 97, while 80 plus 10 stays 90. The exact comparison works
    // because min returns mMaxEnergy itself.
    if (member.mEnergy == member.mMaxEnergy) member.mEnergy -= GameRandom::Range(least_loss, most_loss);
  });
}

void MatchSimulation::saveMatchMemberEnergy(bool is_2nd_half) {
  ForEachMember(*this, [&](const Player& member, bool is_player_team, int slot) {
    EnergiesOf(*m_GameResult, is_player_team, is_2nd_half)[slot] = member.mEnergy;
  });
}

void MatchSimulation::setupMatchMemberEnergy(bool is_2nd_half) {
  GameResult& result = *m_GameResult;
  // Reads back what saveMatchMemberEnergy stored, matched by slot, so the members must still be in
  // the same order.
  ForEachMember(*this, [&](Player& member, bool is_player_team, int slot) {
    member.mEnergy = EnergiesOf(result, is_player_team, is_2nd_half)[slot];
    member.mRatingOnThePlay = (is_player_team ? result.playerTeamRatings : result.opposingTeamRatings)[slot];
  });
}

void MatchSimulation::removePlayersEvaluationLog() {
  // Only the user's side is cleared here, while ResetMatch clears both.
  if (!m_PlayerTeam) return;
  for (const auto& member : AllMembers(*m_PlayerTeam)) member->DeleteEvaluationLog();
}
