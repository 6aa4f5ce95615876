#pragma once

#include <cstdint>
#include <vector>

#include "match/engine/player_evaluation_log.h"
#include "platform/base/enum.h"

class FinishPattern;

// Known as FinishPattern::Result.
ENUM(ChanceResult, InitiateFailed, AssistFailed, KeeperCaughtLastPass, ShotFailed, ShotSaved, Goaled, Fouled, Offside);

// Who took part in one chance, by member id, and how it ended. A "group" is everybody who was a candidate for a role.
struct ChanceResultLog {
  using Members = std::vector<int>;

  // Adds this chance to the members' evaluation logs. Once, when the results have been copied in.
  void LogUpdate(const FinishPattern& chance);
  // Adds a whole team to its group, where a role was cast from all of it. After LogUpdate, so that it counts nothing.
  void AddGroup1Players(const FinishPattern& chance);

  ChanceResult m_Result{};
  ChanceResult m_PKResult{};
  ChanceResult m_IndirectResult{};
  int m_Shooter = 0;
  int m_ShooterPK = 0;
  int m_LastPasser = 0;
  Members m_OffencePlayer;
  Members m_GroupOffencePlayer;
  Members m_outOfOffence;
  int m_GK = 0;
  int m_GKPK = 0;
  int m_ShooterOpponent = 0;
  Members m_DefencePlayer;
  Members m_GroupDefencePlayer;
  Members m_OutOfDefence;

  // The move that a foul stopped.
  int m_FKFoul = 0;
  int m_PKFoul = 0;
  int m_ShooterBeforeFoul = 0;
  int m_LastPassBeforeFoul = 0;
  Members m_OffencePlayerInFoul;
  Members m_DefencePlayerInFoul;
  Members m_OutOfOffenceInFoul;
  Members m_OutOfDefenceInFoul;
  Members m_GroupOffencePlayerInFoul;
  Members m_GroupDefencePlayerInFoul;

  Members m_UseSkill;
  int m_UseSkillIntercept = 0;
  bool m_IsFouledIndirect = false;
  bool m_IsAddAllAttacker = false;
  bool m_IsAddAllDefender = false;

 private:
  static void countUp(const FinishPattern& chance, int member_id, PlayerEvaluationLog::Log kind);
  static void countUpList(const FinishPattern& chance, const Members& members, PlayerEvaluationLog::Log kind);
  void CountFoul(const FinishPattern& chance);
  void CountOutcome(const FinishPattern& chance) const;
};
