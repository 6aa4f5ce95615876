/*
 * A plain record of a match member's ids, energy, evaluation log and first-half abilities. One
 * type serves field players and keepers alike, and the constructor used decides which fields are
 * filled. It does not note which kind it came from, and unused fields read 0.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/ref.h"

// Declarations are enough here, since the members are only named through Ref, shared_ptr and
// references. The source file includes the full player types.
class FieldPlayer;
class GoalKeeper;
class Player;
struct PlayerEvaluationLog;

// What a match member carries over when his team is built anew at half time.
struct PlayerGameBackUpData {
  PlayerGameBackUpData() = default;
  // Explicit, so a player reference never turns into a record unnoticed.
  explicit PlayerGameBackUpData(const Ref<FieldPlayer>& player);
  explicit PlayerGameBackUpData(const Ref<GoalKeeper>& keeper);

  int64_t m_OwnedFootballerID = 0;
  int m_PcFootballerID = 0;
  int m_NpcFootballerID = 0;
  int mMemberID = 0;
  float mEnergy = 0;
  std::shared_ptr<PlayerEvaluationLog> m_EvaluationLog;  // Shared with the member, not copied.

  int mShotPowerFirstHalf = 0;
  int mShotAccuracyFirstHalf = 0;
  int mHeaderFirstHalf = 0;
  int mAgilityFirstHalf = 0;
  int mAssistFirstHalf = 0;
  int mVisionFirstHalf = 0;
  int mControlFirstHalf = 0;
  int mDefenseFirstHalf = 0;
  int mTackleFirstHalf = 0;
  int mSpeedFirstHalf = 0;
  int mToughnessFirstHalf = 0;
  int mStaminaFirstHalf = 0;
  int mShotBonusFirstHalf = 0;
  int mShotAccuracyBonusFirstHalf = 0;
  int mHeaderBonusFirstHalf = 0;
  int mAgilityBonusFirstHalf = 0;
  int mAssistBonusFirstHalf = 0;
  int mVisionBonusFirstHalf = 0;
  int mControlBonusFirstHalf = 0;
  int mDefenseBonusFirstHalf = 0;
  int mTackleBonusFirstHalf = 0;
  int mSpeedBonusFirstHalf = 0;
  int mToughnessBonusFirstHalf = 0;
  int mStaminaBonusFirstHalf = 0;

  // A keeper's toughness is kept in the fields above.
  int mJumpFirstHalf = 0;
  int mSavingFirstHalf = 0;
  int mPositioningFisrtHalf = 0;
  int mReactionFisrtHalf = 0;
  int mCoarchingFisrtHalf = 0;
  int mJumpBonusFirstHalf = 0;
  int mSavingBonusFirstHalf = 0;
  int mPositioningBonusFisrtHalf = 0;
  int mReactionBonusFisrtHalf = 0;
  int mCoarchingBonusFisrtHalf = 0;

 private:
  // The part common to both constructors. It expects a real player, so they check for null first.
  void TakeIdentity(const Player& player);
};
