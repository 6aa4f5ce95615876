/*
 * Holds what the kinds of chance share: who plays which role, how members are found, and how
 * goals, shots and skills are recorded. Resolve drives a chance from start to end, with
 * CalculateCutSceneResult deciding the outcome between the setup and the logging. Roles are
 * reached through a table of member pointers, so that code can set, read, clear or move them by
 * number. The match itself is attached only while Resolve runs, and whatever goes through
 * GameResult() depends on that.
 */
#include "match/engine/finish_pattern.h"

#include <algorithm>
#include <array>

#include "masterdata/tables/skill_tables.h"
#include "match/engine/game_result.h"
#include "match/engine/match_constants.h"
#include "match/engine/match_simulation.h"
#include "model/field_player.h"
#include "model/goal_keeper.h"
#include "model/team.h"
#include "platform/base/text.h"

namespace {

using FP = FinishPattern;

// Indexed by attack step. Steps 8 to 10 have no skills, and neither do the entries at the two
// ends.
constexpr std::array<FP::SkillEmitStep, FP::AS_MAX + 1> m_OffenseSkillEmitStepsByAttackStep = {FP::None,
                                                                                               FP::EmitStep_Offense1,
                                                                                               FP::EmitStep_Offense2,
                                                                                               FP::EmitStep_Offense3,
                                                                                               FP::EmitStep_Offense4,
                                                                                               FP::EmitStep_Offense5,
                                                                                               FP::EmitStep_Offense6,
                                                                                               FP::EmitStep_Offense7,
                                                                                               FP::None,
                                                                                               FP::None,
                                                                                               FP::None,
                                                                                               FP::EmitStep_Offense11,
                                                                                               FP::EmitStep_Offense12,
                                                                                               FP::EmitStep_Offense13,
                                                                                               FP::None};

// Searches the table backwards, from a skill's step to the attack step. It gives 0 when there is
// no match; asked for None, it gives the first step without skills instead.
int FirstStepWith(int emit_step, int (*emit_step_of)(int)) {
  for (int step = FP::AS_01; step < FP::AS_MAX; ++step) {
    if (emit_step_of(step) == emit_step) return step;
  }
  return 0;
}

// Where a role's member id is kept, in open play and for the scene of a foul.
struct PlayerRoleDesc {
  // A null pointer means that the role is not kept for that scene.
  int FP::* player = nullptr;
  int FP::* player_in_foul = nullptr;
  bool IsOffense = false;
};

// The index is the number of the PlayerRole, so the rows must stay in the order of that enum. A
// role without a second pointer is lost when a foul moves the cast aside.
constexpr std::array<PlayerRoleDesc, FP::kRoles> m_playerRolesAccessor = {{
    {},
    {&FP::m_TheGoalKeeperID, nullptr, false},
    {&FP::m_InitiatorID, &FP::m_InitiatorInFoulSceneID, true},
    {&FP::m_InitiatorOpponentID, &FP::m_InitiatorOpponentInFoulSceneID, false},
    {&FP::m_LastPasserID, &FP::m_LastPasserInFoulSceneID, true},
    {&FP::m_LastPasserOpponentID, &FP::m_LastPasserOpponentInFoulSceneID, false},
    {&FP::m_ShooterID, &FP::m_ShooterInFoulSceneID, true},
    {&FP::m_ShooterOpponentID, &FP::m_ShooterOpponentInFoulSceneID, false},
    {&FP::m_SecondFreeKickerID, nullptr, true},
    {&FP::m_OtherAttackerAID, &FP::m_OtherAttackerAInFoulSceneID, true},
    {&FP::m_OtherOpponentAID, &FP::m_OtherOpponentAInFoulSceneID, false},
    {&FP::m_OtherAttackerBID, nullptr, true},
    {&FP::m_OtherOpponentBID, nullptr, false},
    {&FP::m_OtherAttackerCID, nullptr, true},
    {&FP::m_OtherOpponentCID, nullptr, false},
    {&FP::m_OtherAttackerDID, nullptr, true},
    {&FP::m_OtherOpponentDID, nullptr, false},
}};

// An unknown role is like Dummy, which keeps nothing.
const PlayerRoleDesc& DescOf(FP::PlayerRole role) {
  // The cast turns a negative role into a huge index, so the one comparison below catches both
  // ends.
  const auto index = static_cast<size_t>(role);
  return m_playerRolesAccessor[index < m_playerRolesAccessor.size() ? index : 0];
}

template <class T>
Ref<T> PartOf(const Ref<Node>& object) {
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

// A step outside the table throws std::out_of_range.
int FinishPattern::OffenseSkillEmitStep(int attack_step) { return m_OffenseSkillEmitStepsByAttackStep.at(attack_step); }

int FinishPattern::DefenseSkillEmitStep(int attack_step) {
  const int offense = OffenseSkillEmitStep(attack_step);
  // Relies on each defence step following its offence step directly in the enum. None is kept as
  // it is, since one more would name a real step.
  return offense == None ? None : offense + 1;
}

int FinishPattern::GetAttackStepFromOffenseSkillEmitStep(int emit_step) {
  return FirstStepWith(emit_step, OffenseSkillEmitStep);
}

int FinishPattern::GetAttackStepFromDefenseSkillEmitStep(int emit_step) {
  return FirstStepWith(emit_step, DefenseSkillEmitStep);
}

// The order matters: the outcome must be decided before it is copied into the log, and the skill
// logs need the state that the scenes leave behind. ChanceResultLog::LogUpdate is not called here
// and must come afterwards, as it counts what is gathered in this method.
void FinishPattern::Resolve(MatchSimulation& match) {
  init(match);
  CalculateCutSceneResult();
  m_ChanceResultLog.m_Result = m_LevelOfSuccess;
  m_ChanceResultLog.m_PKResult = m_Result_PK;
  m_ChanceResultLog.m_IndirectResult = m_Result_IndirectFK;
  CreateEmitSkillLog();
  AddEmitSkillLogUnbreakable();
  // From here on GameResult() has no match to read, so Goal and the count methods must not be
  // called any more.
  m_TheGame = nullptr;
}

void FinishPattern::init(MatchSimulation& match) {
  m_TheGame = &match;
  m_randomAdjuster = MatchConstantFloat("PLAY_RANDOM_FACTOR");
  m_playerSelectRandomFactor = MatchConstantFloat("PLAYER_SELECT_RANDOM_FACTOR");
  const auto mental = MatchConstantDataManager::GetConstantData("MENTAL_TOUGHNESS_RATIO");
  // A missing constant gives a ratio of 0.
  m_mentalToughnessRatio = mental ? mental->floatValue : 0;
}

GameResult& FinishPattern::GameResult() const { return *m_TheGame->m_GameResult; }

// Gives the first row of the step whose role belongs to the side asked for. A step out of range or
// without such a row gives null.
auto FinishPattern::GetPlayerSelection(int attack_step, bool is_offensive_team) const -> Selection {
  if (attack_step < 0 || attack_step >= kAttackSteps) return nullptr;
  for (const Selection& row : m_PlayerSelections[attack_step]) {
    if (row && isOffencePlayerSelection(*row) == is_offensive_team) return row;
  }
  return nullptr;
}

void FinishPattern::ResetReverseFlag() {
  const auto pattern = FinishPatternsDataManager::Get(m_FinishPatternID);
  // A pattern that is not in the table counts as not reversed.
  m_ReverseFlag = pattern && pattern->reverser_flag != 0;
}

void FinishPattern::setPlayerRole(PlayerRole role, int member_id) {
  // Roles that keep nothing, such as Dummy, are ignored without an error.
  if (const auto field = DescOf(role).player) this->*field = member_id;
}

void FinishPattern::setPlayerRoleInFoul(PlayerRole role, int member_id) {
  if (const auto field = DescOf(role).player_in_foul) this->*field = member_id;
}

int FinishPattern::GetPlayerRoleID(PlayerRole role) const {
  const auto field = DescOf(role).player;
  // 0 stands both for a role that keeps nothing and for one not cast yet.
  return field ? this->*field : 0;
}

// Dummy and unknown roles count as defence, because that is the default of their row.
bool FinishPattern::isOffencePlayerSelection(const Row& row) { return DescOf(PlayerRole(row.player_role)).IsOffense; }

// An empty position always counts as taken.
bool FinishPattern::isSelected(int member_id) const {
  // Looks at the roles of open play only. Members moved aside by setPlayerObjectsForFoulScene can
  // therefore be chosen again. The Dummy row is the one that always matches 0.
  return std::ranges::any_of(m_playerRolesAccessor, [&](const PlayerRoleDesc& role) {
    return member_id == (role.player ? this->*role.player : 0);
  });
}

void FinishPattern::setPlayerObjectsForFoulScene() {
  // Starts behind the goalkeeper, who therefore keeps his role through the foul. Each id has to be
  // copied before it is cleared, and the cleared roles are then free for the set piece.
  for (int number = static_cast<int>(PlayerRole::Initiator); number < kRoles; ++number) {
    const PlayerRole role{number};
    setPlayerRoleInFoul(role, GetPlayerRoleID(role));
    setPlayerRole(role, 0);
  }
}

Ref<Node> FinishPattern::GetPlayerObject(int member_id) const {
  // 0 means nobody, so the teams are not searched for it.
  if (member_id == 0) return nullptr;
  const Ref<Node> own = m_PlayerTeam ? m_PlayerTeam->SearchPlayerObject(member_id) : nullptr;
  // The user's team comes first; the other is searched only when the member is not found there.
  // Either team may be missing.
  return own || !m_OpposingTeam ? own : m_OpposingTeam->SearchPlayerObject(member_id);
}

Ref<Player> FinishPattern::GetPlayerData(int member_id) const { return PartOf<Player>(GetPlayerObject(member_id)); }

// Null both for an unknown member and for one who has no such part.
Ref<FieldPlayer> FinishPattern::GetFieldPlayerData(int member_id) const {
  return PartOf<FieldPlayer>(GetPlayerObject(member_id));
}

Ref<GoalKeeper> FinishPattern::GetGoalKeeperData(int member_id) const {
  return PartOf<GoalKeeper>(GetPlayerObject(member_id));
}

// False for a type out of range and for a scene that has been given no players yet.
bool FinishPattern::IsExistMobPlayerArray(CutSceneType type) const {
  const auto index = static_cast<size_t>(type);
  return index < m_mobPlayers.size() && m_mobPlayers[index];
}

void FinishPattern::SetMobPlayerMemberID(CutSceneType type, int role, const Ref<Node>& player) {
  const auto index = static_cast<size_t>(type);
  if (index >= m_mobPlayers.size()) return;
  // The scene's array is made when its first player is set, which is also what makes
  // IsExistMobPlayerArray true.
  if (!m_mobPlayers[index]) m_mobPlayers[index].emplace();
  m_mobPlayers[index]->at(role) = player;
}

Ref<Node> FinishPattern::GetMobPlayerMemberObject(CutSceneType type, int role) const {
  // The check comes first because an array that was never made must not be read.
  return IsExistMobPlayerArray(type) ? m_mobPlayers[static_cast<size_t>(type)]->at(role) : nullptr;
}

void FinishPattern::Goal(int member_id) {
  const Ref<Player> scorer = GetPlayerData(member_id);
  // An id that finds nobody changes neither the score nor the skills.
  if (!scorer) return;
  // A beaten keeper's skill is not shown.
  if (m_isKeeperUnbreakable) ClearSkill(Unbreakable);
  reducePlayerEnergy(scorer);
  ++scorer->mScore;
  // The scorer's own tally and the match's list of goals are kept apart, so both have to be
  // updated for each goal.
  GameResult().AddGoal(m_IsPlayerTeamOffence, m_WhenItHappend, member_id, scorer->m_OwnedFootballerID);
}

// Counts for the side that attacks in this chance, as countUpSetplay does.
void FinishPattern::countUpShot() { ++GameResult().StatsOf(m_IsPlayerTeamOffence).mShootCount; }

void FinishPattern::countUpSetplay() { ++GameResult().StatsOf(m_IsPlayerTeamOffence).mSetPlayCount; }

// Covers the steps from `first_step` up to but not including `end_step`. A member may be added
// more than once, which LogUpdate later reduces to one.
void FinishPattern::createEmitSkillLog(int first_step, int end_step) {
  ChanceResultLog& log = m_ChanceResultLog;
  for (int step = first_step; step < end_step; ++step) {
    const Duel duel = CastOf(step);
    if (const Emitter& skill = m_SkillEmitData[OffenseSkillEmitStep(step)]; skill && duel.attacker) {
      // After an interception, the skill that won the ball opens the new attack.
      if (skill->prop_intercept == 1) {
        // Holds a single member, so a later interception in the range replaces an earlier one. The
        // member is not put into m_UseSkill for this skill and so gets only the count for
        // intercepting.
        log.m_UseSkillIntercept = duel.attacker->mMemberID;
      } else {
        log.m_UseSkill.push_back(duel.attacker->mMemberID);
      }
    }
    // The defender's skill is looked up on its own, so both sides of a duel can be logged for the
    // same step.
    if (m_SkillEmitData[DefenseSkillEmitStep(step)] && duel.defender)
      log.m_UseSkill.push_back(duel.defender->mMemberID);
  }
}

// A foul has already logged or dropped the skills of the open play.
void FinishPattern::CreateEmitSkillLog() {
  if (m_isFouled) {
    // The steps from AS_11 up to the one before AS_MAX, which are those played after the foul.
    createEmitSkillLog(AS_11, AS_MAX);
  } else {
    createRootSceneEmitSkillLog();
  }
}

// Must run after the outcome is known: Goal clears this skill when the keeper is beaten, and the
// keeper is then not logged as having used it.
void FinishPattern::AddEmitSkillLogUnbreakable() {
  if (m_SkillEmitData[Unbreakable]) m_ChanceResultLog.m_UseSkill.push_back(m_TheGoalKeeperID);
}
