/*
 * Turns the cast and the outcome of one chance into counts in the evaluation logs of the members
 * who took part. LogUpdate first works out who was a candidate but had no part, then counts the
 * foul scene, the outcome and the skills used. Each count ends in countUp, which looks the member
 * up through the chance. An id of 0 finds nobody there, so roles that were not cast need no check
 * of their own.
 */
#include "match/engine/chance_result_log.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "match/engine/finish_pattern.h"
#include "model/player.h"
#include "model/team.h"

namespace {

using Log = PlayerEvaluationLog::Log;
using Members = ChanceResultLog::Members;

// What each part in a shot is counted as.
struct ShotKinds {
  ChanceResult result;
  Log shooter, last_passer, offence, out_of_offence;
  // Empty for a shot that failed, which counts nothing for the keeper.
  std::optional<Log> keeper;
  Log marker, defence, out_of_defence;
};

// Results without a row here, such as Offside, give no counts for the roles of open play.
constexpr ShotKinds kShotKinds[] = {
    {ChanceResult::ShotFailed, Log::SHOT_FAILED_SHOOTER, Log::SHOT_FAILED_LAST_PASS, Log::SHOT_FAILED_OFFENCE_PLAYER,
     Log::SHOT_FAILED_OUT_OF_OFFENCE, std::nullopt, Log::SHOT_FAILED_SHOOTER_OPPONENT, Log::SHOT_FAILED_DEFENCE_PLAYER,
     Log::SHOT_FAILED_OUT_OF_DEFENCE},
    {ChanceResult::ShotSaved, Log::SHOT_SAVED_SHOOTER, Log::SHOT_SAVED_LAST_PASS, Log::SHOT_SAVED_OFFENCE_PLAYER,
     Log::SHOT_SAVED_OUT_OF_OFFENCE, Log::SHOT_SAVED_GK, Log::SHOT_SAVED_SHOOTER_OPPONENT,
     Log::SHOT_SAVED_DEFENCE_PLAYER, Log::SHOT_SAVED_OUT_OF_DEFENCE},
    {ChanceResult::Goaled, Log::GOAL_SHOOTER, Log::GOAL_LAST_PASS, Log::GOAL_OFFENCE_PLAYER, Log::GOAL_OUT_OF_OFFENCE,
     Log::GOAL_GK, Log::GOAL_SHOOTER_OPPONENT, Log::GOAL_DEFENCE_PLAYER, Log::GOAL_OUT_OF_DEFENCE},
};

// The distinct members of a group, in order, who are neither among the named nor among the involved.
Members Bystanders(const Members& group, std::initializer_list<int> named, const Members& involved) {
  // A group of 4, 7, 7, 9 with 7 named and 9 involved leaves 4. The check against `rest` is what
  // removes duplicates.
  Members rest;
  for (const int id : group) {
    if (!std::ranges::count(named, id) && !std::ranges::count(involved, id) && !std::ranges::count(rest, id)) {
      rest.push_back(id);
    }
  }
  return rest;
}

Members Distinct(const Members& members) { return Bystanders(members, {}, {}); }

void AddFieldPlayers(Members& group, const Team& team) {
  for (const int id : team.GetFieldPlayersMemberIDs()) group.push_back(id);
  // Members who were in the group already keep their place and are not listed twice.
  group = Distinct(group);
}

}  // namespace

void ChanceResultLog::LogUpdate(const FinishPattern& chance) {
  // Both lists must be ready before CountOutcome, which counts them.
  m_outOfOffence = Bystanders(m_GroupOffencePlayer, {m_Shooter, m_ShooterPK, m_LastPasser}, m_OffencePlayer);
  m_OutOfDefence = Bystanders(m_GroupDefencePlayer, {m_ShooterOpponent, m_GK, m_GKPK}, m_DefencePlayer);
  CountFoul(chance);
  // From here on the result of the indirect free kick stands in for that of the chance.
  // CountOutcome must run after this, or it would take the branch for a penalty when the chance
  // had ended as Fouled.
  if (m_IsFouledIndirect) m_Result = m_IndirectResult;
  CountOutcome(chance);
  // A member who used skills in several steps is counted once for the chance.
  m_UseSkill = Distinct(m_UseSkill);
  countUpList(chance, m_UseSkill, Log::SKILL_COMMON);
  // Kept apart from the list above, so one member can get both counts.
  countUp(chance, m_UseSkillIntercept, Log::SKILL_INTERCEPT);
}

// Runs for every chance. Without a foul the ids are 0 and the lists empty, so it adds nothing.
void ChanceResultLog::CountFoul(const FinishPattern& chance) {
  m_OutOfOffenceInFoul =
      Bystanders(m_GroupOffencePlayerInFoul, {m_ShooterBeforeFoul, m_LastPassBeforeFoul}, m_OffencePlayerInFoul);
  // Whoever committed the foul is named here, so as not to be counted as a bystander too.
  m_OutOfDefenceInFoul = Bystanders(m_GroupDefencePlayerInFoul, {m_FKFoul, m_PKFoul}, m_DefencePlayerInFoul);
  countUpList(chance, m_OutOfOffenceInFoul, Log::FOULED_OUT_OF_OFFENCE);
  countUpList(chance, m_OutOfDefenceInFoul, Log::FOULED_OUT_OF_DEFENCE);
  countUp(chance, m_ShooterBeforeFoul, Log::FOULED_SHOOTER);
  countUp(chance, m_LastPassBeforeFoul, Log::FOULED_LAST_PASS);
  countUp(chance, m_FKFoul, Log::FOULED_FK);
  countUp(chance, m_PKFoul, Log::FOULED_PK);
}

void ChanceResultLog::CountOutcome(const FinishPattern& chance) const {
  if (m_Result == ChanceResult::Fouled) {
    // Any penalty result but Goaled is counted with the saved kinds, ShotFailed included.
    const bool scored = m_PKResult == ChanceResult::Goaled;
    countUp(chance, m_ShooterPK, scored ? Log::GOAL_SHOOTER_PK : Log::SHOT_SAVED_SHOOTER_PK);
    countUp(chance, m_GKPK, scored ? Log::GOAL_GKPK : Log::SHOT_SAVED_GKPK);
    return;
  }
  const ShotKinds* kinds = std::ranges::find(kShotKinds, m_Result, &ShotKinds::result);
  if (kinds == std::end(kShotKinds)) return;
  countUp(chance, m_Shooter, kinds->shooter);
  countUp(chance, m_LastPasser, kinds->last_passer);
  countUpList(chance, m_OffencePlayer, kinds->offence);
  countUpList(chance, m_outOfOffence, kinds->out_of_offence);
  if (kinds->keeper) countUp(chance, m_GK, *kinds->keeper);
  countUp(chance, m_ShooterOpponent, kinds->marker);
  countUpList(chance, m_DefencePlayer, kinds->defence);
  countUpList(chance, m_OutOfDefence, kinds->out_of_defence);
}

void ChanceResultLog::AddGroup1Players(const FinishPattern& chance) {
  // The bystander lists were made in LogUpdate and are not made again, so members added here do
  // not appear in them.
  if (m_IsAddAllAttacker) AddFieldPlayers(m_GroupOffencePlayer, *chance.OffenseTeam());
  if (m_IsAddAllDefender) AddFieldPlayers(m_GroupDefencePlayer, *chance.DefenseTeam());
}

void ChanceResultLog::countUp(const FinishPattern& chance, int member_id, Log kind) {
  const Ref<Player> member = chance.GetPlayerData(member_id);
  if (!member) return;
  // The log is created at a member's first count, so members without any count get none from here.
  if (!member->IsCreatedEvaluationLog()) member->CreateEvaluationLog();
  member->AddLogCount(kind, 1);
}

void ChanceResultLog::countUpList(const FinishPattern& chance, const Members& members, Log kind) {
  for (const int id : members) countUp(chance, id, kind);
}
