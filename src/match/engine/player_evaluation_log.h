/*
 * Counts a footballer's part in the events of a match and notes whether he started. One backup of
 * both can be taken and put back. The counts are later turned into his rating by
 * PlayerEvaluationGrading.
 */
#pragma once

#include <array>

#include "platform/base/enum.h"

// How often a footballer took part in each kind of event. He has a log from the moment he enters the match.
struct PlayerEvaluationLog {
  // The order is bound to the grading table, where an event's id is its position here plus 1.
  // Inserting or moving an entry would shift the grades of those after it.
  MEMBER_ENUM(Log, GOAL_SHOOTER, GOAL_SHOOTER_PK, GOAL_LAST_PASS, GOAL_OFFENCE_PLAYER, GOAL_OUT_OF_OFFENCE, GOAL_GK,
              GOAL_GKPK, GOAL_SHOOTER_OPPONENT, GOAL_DEFENCE_PLAYER, GOAL_OUT_OF_DEFENCE, SHOT_FAILED_SHOOTER,
              SHOT_FAILED_LAST_PASS, SHOT_FAILED_OFFENCE_PLAYER, SHOT_FAILED_OUT_OF_OFFENCE,
              SHOT_FAILED_SHOOTER_OPPONENT, SHOT_FAILED_DEFENCE_PLAYER, SHOT_FAILED_OUT_OF_DEFENCE, SHOT_SAVED_SHOOTER,
              SHOT_SAVED_SHOOTER_PK, SHOT_SAVED_LAST_PASS, SHOT_SAVED_OFFENCE_PLAYER, SHOT_SAVED_OUT_OF_OFFENCE,
              SHOT_SAVED_GK, SHOT_SAVED_GKPK, SHOT_SAVED_SHOOTER_OPPONENT, SHOT_SAVED_DEFENCE_PLAYER,
              SHOT_SAVED_OUT_OF_DEFENCE, FOULED_SHOOTER, FOULED_LAST_PASS, FOULED_OFFENCE_PLAYER, FOULED_OUT_OF_OFFENCE,
              FOULED_FK, FOULED_PK, FOULED_DEFENCE_PLAYER, FOULED_OUT_OF_DEFENCE, SKILL_COMMON, SKILL_INTERCEPT, MAX);
  using Counts = std::array<int, static_cast<int>(Log::MAX)>;

  // Keeps a single state: a second call overwrites the first.
  void SetBackUp() {
    m_backupCount = mCount;
    m_backupIsStartingMember = mIsStartingMember;
    mHasBackUp = true;
  }
  // Without a backup the log stays as it is. The backup survives a restore, so it can be put back
  // again.
  void RestoreBackUp() {
    if (!mHasBackUp) return;
    mCount = m_backupCount;
    mIsStartingMember = m_backupIsStartingMember;
  }

  Counts mCount{};
  bool mIsStartingMember = false;
  bool mHasBackUp = false;

 private:
  Counts m_backupCount{};
  bool m_backupIsStartingMember = false;
};
